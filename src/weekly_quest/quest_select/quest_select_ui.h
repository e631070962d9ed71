#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "net/records/week_quest.h"

namespace TAVRO::SceneWeekQuest::Header {
class HeaderViewController;
}

namespace TAVRO::SceneWeekQuest::QuestSelect {

class QuestPlaceObj;
namespace OrderModal {
class ModalQuestOrder;
}
namespace AttributeModal {
class ModalAttribute;
}

/// The weekly map: one weekday at a time, its label and attribute picture, and a pin per place.
/// Outside the all-quest window it shows the map's first week and its day arrows only toast;
/// inside it the arrows walk every week. It tells when the next update comes, counts down the
/// all-quest and boost windows, and presents difficulties newly unlocked.
class QuestSelectUI : public UIBase {
 public:
  using WeekQuestMap = Network::Response::WeekQuestMap;
  using Week = WeekQuestMap::Week;
  using Location = Week::Location;

  Action<Shared<Location>, int> OnStartGame;
  Action<> OnShortage;
  /// Set by the scene after its own presentation; from then on every day shown presents.
  bool IsEnableUnlockAnim = false;

  void Init(Shared<WeekQuestMap> map, int initWeekQuestId, Ref<Header::HeaderViewController> header,
            Ref<GameObject> orderModalPrefab, Ref<GameObject> attributeModalPrefab);
  void SetDay(const Shared<Week>& week);
  void OpenOrderModal(int weekQuestId, int itemId);
  void OnSelectPlace(Shared<Location> location, int itemId);
  Step PlayUnlock();
  void ResetLocationAnimation();
  void CloseOrderModal();
  void CloseAttributeModal();

  void ChangeDayLeft();
  void ChangeDayRight();
  void ToastAllQuest();
  void OnHelp();
  void OnAttribute();

  /// The week shown; none before a map.
  Shared<Week> CurrentWeek() const;
  int CurrentSelectIndex() const { return currentSelectIndex; }
  Ref<OrderModal::ModalQuestOrder> OpenOrder() const;
  Ref<AttributeModal::ModalAttribute> OpenAttribute() const;
  const std::vector<Ref<QuestPlaceObj>>& Pins() const { return placeObjs; }

 protected:
  void Awake() override;

 private:
  void SetAllQuest(bool flag);
  void ShowDayAt(int index);
  void CloseOpenDialogs();
  Step AllQuestCountdown();
  Step BoostCountdown();
  /// "n days" from two days on, else hours (past 23 if need be), minutes and seconds.
  static std::string RemainingText(TimeSpan remaining, std::string_view daysKey,
                                   std::string_view timesKey);

  std::vector<Ref<QuestPlaceObj>> placeObjs;
  OptionalRef<Text> textTimeExplanation;
  OptionalRef<Text> textDay;
  OptionalRef<Text> textAllQuestTime;
  OptionalRef<Text> textAllQuestExplanation;
  OptionalRef<Text> textBoostTime;
  OptionalRef<Button> buttonDayLeft;
  OptionalRef<Button> buttonDayRight;
  OptionalRef<GameObject> goDayLeftDisable;
  OptionalRef<GameObject> goDayRightDisable;
  OptionalRef<Button> buttonHelp;
  OptionalRef<Button> buttonAttribute;
  OptionalRef<Image> imageAttribute;
  std::vector<Ref<Sprite>> spriteAttributes;
  OptionalRef<Animation> allQuestAnimation;
  OptionalRef<Animator> allQuestLogo;
  std::vector<Ref<GameObject>> allQuestObjects;
  OptionalRef<GameObject> goBoostRoot;
  FIELDS(QuestSelectUI, placeObjs, textTimeExplanation, textDay, textAllQuestTime,
         textAllQuestExplanation, textBoostTime, buttonDayLeft, buttonDayRight, goDayLeftDisable,
         goDayRightDisable, buttonHelp, buttonAttribute, imageAttribute, spriteAttributes,
         allQuestAnimation, allQuestLogo, allQuestObjects, goBoostRoot)

  Shared<WeekQuestMap> map;
  Ref<Header::HeaderViewController> header;
  int currentSelectIndex = 0;
  Coroutine allQuestCountdown;
  Coroutine boostCountdown;
  Ref<GameObject> orderModalPrefab;
  Ref<GameObject> attributeModalPrefab;
  Weak<OrderModal::ModalQuestOrder> orderModal;
  Weak<AttributeModal::ModalAttribute> attributeModal;
};

}  // namespace TAVRO::SceneWeekQuest::QuestSelect
