#pragma once

#include "missions/screens/mission_screen_ui_base.h"

namespace TAVRO::SceneMission {

class MissionListItemUIBase;

/// A charge mission's orders (paid currency bought or spent) as a list of the standard rows, each
/// with the template that fits its number of rewards.
class MissionScreenToChargeListUI : public MissionScreenUIBase {
 public:
  void Init(Shared<MissionDataController> missionData, int tabId, int missionId,
            Action<> tabBadgeAct, Action<> returnHomeAct) override;
  void CreateView() override;
  void GetAfterReload() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawHeader();
  void StartTimeCheck();

  OptionalRef<Text> periodText;
  OptionalRef<Text> getPeriodText;
  OptionalRef<Text> eventEndText;
  OptionalRef<RawImage> banner;
  OptionalRef<GameObject> endMark;
  Ref<MissionListItemUIBase> panelPrefab_oneItem;
  Ref<MissionListItemUIBase> panelPrefab_twoItem;
  Ref<MissionListItemUIBase> panelPrefab;
  FIELDS(MissionScreenToChargeListUI, periodText, getPeriodText, eventEndText, banner, endMark,
         panelPrefab_oneItem, panelPrefab_twoItem, panelPrefab)

  int missionId = -1;
  Coroutine timeCheck;
};

/// How many rewards an order gives: its items, its card, its experience and its collections.
int RewardCount(const MissionDataController::MasterOrder& order);

}  // namespace TAVRO::SceneMission
