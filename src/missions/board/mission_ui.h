#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "missions/mission_data_controller.h"

class SafeAreaBounds;

namespace TAVRO::SceneMission {

class MissionTabUI;
class MissionScreenUIBase;
class MissionScreenUILimitedUI;

/// The mission board: the strip of tabs and, beside it, the screen of the selected tab's mission
/// kind. It opens on a requested mission or on the default tab, keeps the badges, arrows and tap
/// block up to date, waits visibly while a tab's data are fetched again, and removes tabs that
/// have nothing left.
class MissionUI : public UIBase {
 public:
  /// Builds the board; `missionId` 0 opens the default tab.
  Step Init(Shared<MissionDataController> missionData, Action<> returnHomeAct, int missionId);
  /// Select action of a mission tab: its default mission; `viewAction` once its screen shows.
  void MissionListView(int tabId, Action<> viewAction);
  void MissionListViewByMissionID(int tabId, int missionID);
  /// Select action of the time-limited tab: its window instead of a screen.
  void ViewLimited();
  /// Rebuilds every screen and removes the tabs left without missions.
  void Reload();
  void DestroyTab(int tabId);
  void Resume();
  void ReloadEventType(int eventType);
  int GetNowMissionId() const;
  void TabBadge();
  void BlockTap(bool isStop);
  void ScrollCheck();

  const std::vector<Ref<MissionTabUI>>& Tabs() const { return tabUIs; }
  /// The tab being shown; -999 is the time-limited one.
  int ShownTabId() const { return shownTabId; }
  Ref<MissionScreenUIBase> ScreenOf(int missionType) const;
  Ref<SafeAreaBounds> SafeArea() const {
    return safeArea ? Ref<SafeAreaBounds>(safeArea) : nullptr;
  }
  Ref<Canvas> Canvas() const { return canvasSelf ? Ref<engine::Canvas>(canvasSelf) : nullptr; }

 private:
  Step MissionTabCreate();
  Step MissionTutorial();
  Step ScreenLoad(int tabId, Action<> viewAction);
  Step ScreenLoadByMissionID(int tabId, int missionID);
  /// Waits while the tab's data are missing or being fetched again; false once another tab is
  /// shown.
  Step WaitForTabData(int tabId, Shared<bool> stillShown);
  Step TexPreLoad(int tabID, Ref<MissionScreenUIBase> screen, Action<> action);
  Step TabBadgeProc();
  Step ViewLimitedProc();
  void ShowScreen(int tabId, Ref<MissionScreenUIBase> screen, Action<> viewAction);
  void HideScreens();
  void StartScreenLoad(Step step);
  Shared<Network::Response::MissionTab::List> TabEntry(int tabId) const;

  OptionalRef<SafeAreaBounds> safeArea;
  OptionalRef<MissionTabUI> missionDailyTab;
  OptionalRef<MissionTabUI> missionContinuousTab;
  OptionalRef<MissionTabUI> missionCharaTab;
  OptionalRef<MissionTabUI> missionLimitedTimeTab;
  Ref<ToggleGroup> toggleGroup;
  std::vector<OptionalRef<MissionScreenUIBase>> missionListUIs;
  OptionalRef<MissionScreenUILimitedUI> timeMission;
  OptionalRef<ScrollRect> scroll;
  OptionalRef<engine::Canvas> canvasSelf;
  OptionalRef<Transform> toggleRect;
  OptionalRef<GameObject> arrowTop;
  OptionalRef<GameObject> arrowBottom;
  Ref<MissionTabUI> eventTabPrefab;
  FIELDS(MissionUI, safeArea, missionDailyTab, missionContinuousTab, missionCharaTab,
         missionLimitedTimeTab, toggleGroup, missionListUIs, timeMission, scroll, canvasSelf,
         toggleRect, arrowTop, arrowBottom, eventTabPrefab)

  Shared<MissionDataController> missionData;
  std::vector<Ref<MissionTabUI>> tabUIs;
  Action<> returnHomeAct;
  int missionId = 0;
  int shownTabId = 0;
  Coroutine coScreenLoad;
  Coroutine coTabBadge;
};

}  // namespace TAVRO::SceneMission
