#pragma once

#include <vector>

#include "net/records/week_quest.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::SceneWeekQuest::Header {
class HeaderViewController;
}

namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal {

class OrderObj;
class UnlockCondition;
class CharaNameTab;

/// The orders of one place: a tab per quest named after its character, the chosen quest's order,
/// rewards and weekly AP cost, the place's name and stars, and for a locked place the two
/// conditions that open it. Start hands the chosen quest back; the map starts the game.
class ModalQuestOrder : public Modal::ModalBase {
 public:
  using Week = Network::Response::WeekQuestMap::Week;
  using Location = Week::Location;
  using WeekQuest = Location::WeekQuest;

  static constexpr int Hard5_15PartId = 20105015;
  static constexpr int Hard10_14PartId = 20110014;

  /// The week's row of that difficulty is cleared; a missing row is not.
  static bool IsLevelCleared(const Week& week, int difficultyType);
  /// The player has cleared that main quest part.
  static bool IsPartCleared(int partId);

  Action<Shared<WeekQuest>> OnStart;
  Action<> OnShortage;

  using Modal::ModalBase::Open;
  Step Open(Shared<Week> week, Shared<Location> location, int itemId,
            Ref<Header::HeaderViewController> header);
  void CloseImmediate();
  Step Close() override;
  void OnTapStart();
  void OnClose();

  const Shared<WeekQuest>& CurrentSelectOrder() const { return currentSelectOrder; }
  const std::vector<Ref<CharaNameTab>>& Tabs() const { return tabs; }
  bool IsUnlock() const { return bUnlock; }

 private:
  void CreateTabs(int selectedIndex);
  void SetLock();
  void OnChangeOrder(const Shared<WeekQuest>& quest);
  void ShowBackApp();

  Ref<GameObject> tabPrefab;
  OptionalRef<Sprite> spriteConditionBg_English;
  OptionalRef<Sprite> spriteConditionBg_Japanese;
  OptionalRef<Text> textDifficulty;
  std::vector<Ref<GameObject>> goDifficultyStars;
  OptionalRef<Text> textPlace;
  Ref<Transform> toggleGroupCharaNameRoot;
  Ref<OrderObj> orderObj;
  OptionalRef<Button> buttonStart;
  OptionalRef<Text> textTicketNum;
  OptionalRef<GameObject> goStartHide;
  OptionalRef<GameObject> goOpenSet;
  OptionalRef<Image> imageConditionBase;
  std::vector<Ref<UnlockCondition>> conditions;
  OptionalRef<Button> buttonBack;
  OptionalRef<Animation> animRoot;
  OptionalRef<GameObject> goSheepSuya;
  std::vector<Ref<GameObject>> goTensions;
  OptionalRef<GameObject> goGrayout;
  FIELDS(ModalQuestOrder, tabPrefab, spriteConditionBg_English, spriteConditionBg_Japanese,
         textDifficulty, goDifficultyStars, textPlace, toggleGroupCharaNameRoot, orderObj,
         buttonStart, textTicketNum, goStartHide, goOpenSet, imageConditionBase, conditions,
         buttonBack, animRoot, goSheepSuya, goTensions, goGrayout)

  Shared<Week> week;
  Shared<Location> location;
  Shared<WeekQuest> currentSelectOrder;
  Ref<Header::HeaderViewController> header;
  bool bUnlock = false;
  std::vector<Ref<CharaNameTab>> tabs;
};

}  // namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal
