#pragma once

#include <map>
#include <vector>

#include "core/ui/ui_base.h"
#include "net/records/account.h"

namespace TAVRO::Data {
class EventData;
}
namespace TAVRO::Common::Header {
class AP;
class HeaderCommon;
}  // namespace TAVRO::Common::Header
namespace TAVRO::Shop {
class ShopSupplyApController;
}

namespace TAVRO::SceneQuest::UI {

class AdModalButtonControlUI;
class BattleResultStarUI;
class DropItemUI;
class QuickClearResultModalSetting;
class SecretMapChallengeUI;

/// The quick clear of one part: its name, stars, drops and AP cost, the clear once and several
/// times over, and, on maps that limit plays, the plays left with their reset.
class QuickClearModalUI : public UIBase {
 public:
  /// The kinds of a stage's drop, as its reward rows give them.
  enum class DropItemType { NORMAL = 1, SPECIAL = 2 };
  /// Most clears the multi-clear button offers on a map without a play limit.
  static constexpr int kMaxClearsWithoutLimit = 5;
  /// Sent as the play limit by a dialog without a play counter.
  static constexpr int kNoChallengeCounter = -99;

  void Initialize(int partID, Action<> closeEvent, Action<> closeEvent_NotAction);
  void SetClearButtonInfo();
  void UpdateDropItemHaveCount();
  /// On a map that limits plays: chooses the advert to offer again and shows its button.
  void SetActiveAdModalButtonUI();
  void SetInteractableAllDropItem(bool active);
  void SetActiveBlockTap(bool active);
  void UpdateAPInfoByLevelUp();
  int EnableClearExecuteMaxNum() const { return enableClearExecuteMaxNum; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  /// Reports a boost of the event's hunt item that the clears earned.
  void EventTracking();
  int HeldAp() const;
  /// Plays left on a limited map, counting those bought; 0 without the part's progress.
  int PlaysLeft() const;
  bool HasPlayLimit() const;
  void SetHeader();
  void SetBattleDropItemInfo();
  void SetBattleMissionClearInfo();
  void SetPlayLimit();
  void InitAdModalButtonUI();
  void OnOnceClearButton();
  void OnMultipleClearButton();
  void OnBattlePrepareButton();
  void EndCheck();
  Step CheckBattleCountAndAP();
  Step CreateSupplyApModal(int haveAP);
  Step QuickClear(int clearCount);
  void OnResultClosed();

  OptionalRef<GameObject> blockTap;
  OptionalRef<ButtonExtention> backGroundButton;
  Ref<ButtonExtention> closeButton;
  OptionalRef<Text> closeButtonText;
  Ref<Text> stageName;
  Ref<Transform> missionClearInfo;
  OptionalRef<Text> dropItemText;
  OptionalRef<Transform> dropItemParent;
  OptionalRef<GameObject> dropItemTemplate;
  OptionalRef<Text> requireAPTitle;
  OptionalRef<Text> requireAPText;
  Ref<ButtonExtention> startButton_Once;
  OptionalRef<Text> startButtonText_Once;
  Ref<GameObject> multipleClear;
  Ref<ButtonExtention> startButton_Multiple;
  OptionalRef<Text> startButtonText_Multiple;
  OptionalRef<ButtonExtention> battlePrepareButton;
  OptionalRef<Text> battlePrepareButtonText;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::AP> ap;
  OptionalRef<Shop::ShopSupplyApController> supplyApController;
  OptionalRef<SecretMapChallengeUI> challenge;
  OptionalRef<AdModalButtonControlUI> adModalButtonUI;
  OptionalRef<QuickClearResultModalSetting> quickClearResultModalSetting;
  Ref<Canvas> canvas;
  FIELDS(QuickClearModalUI, canvas, blockTap, backGroundButton, closeButton, closeButtonText,
         stageName, missionClearInfo, dropItemText, dropItemParent, dropItemTemplate,
         requireAPTitle, requireAPText, startButton_Once, startButtonText_Once, multipleClear,
         startButton_Multiple, startButtonText_Multiple, battlePrepareButton,
         battlePrepareButtonText, headerCommon, ap, supplyApController, challenge, adModalButtonUI,
         quickClearResultModalSetting)

  std::map<int, Ref<BattleResultStarUI>> missionClearList;
  std::vector<Ref<DropItemUI>> normalDropItemList;
  std::vector<Ref<DropItemUI>> specialDropItemList;
  Shared<Data::EventData> eventData;
  Action<> closeEvent;
  Action<> closeEvent_NotAction;
  int partID = 0;
  int requireAP = 0;
  int enableClearExecuteMaxNum = 0;
  bool isRequireCheckPlayCount = false;
  bool isNowQuickClear = false;
};

}  // namespace TAVRO::SceneQuest::UI
