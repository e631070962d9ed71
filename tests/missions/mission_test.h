#pragma once

#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/gacha_draws.h"
#include "gacha/entry.h"
#include "missions/board/mission_tab_ui.h"
#include "missions/board/mission_ui.h"
#include "missions/entry.h"
#include "missions/mission_api_manager.h"
#include "net/api/mission.h"
#include "net/response_cache.h"
#include "tests/home/home_test.h"
#include "ui_common/loading/loading_manager.h"

// The sample's daily mission (sample/missions/master/master_mission.json).
inline constexpr int kDropByTheTheatre = 100101;  // Done by the login; 500 coins.
inline constexpr int kDraw = 100102;              // A draw today; 10 AP.
inline constexpr int kCheckOnTheCast = 100103;    // Done by the login; a Moon Bun.
inline constexpr int kClearThreeParts = 100104;   // A veteran has cleared six; 1,200 coins.
inline constexpr int kOneDone = 100105;           // Achieved once one daily order is received.
inline constexpr int kTwoDone = 100106;           // Once two are.

/// The mission app against the local server, opened from the home by its icon.
class MissionTest : public HomeTest {
 protected:
  using SceneMission = TAVRO::SceneMission::SceneMission;
  using MissionApiManager = TAVRO::SceneMission::MissionApiManager;

  void TearDown() override {
    LeaveApps({"SceneMission", "SceneQuest"});
    HomeTest::TearDown();
  }

  static Ref<TAVRO::SceneMission::MissionUI> Board() {
    const auto scene = SceneMission::Instance();
    return scene ? scene->Board() : nullptr;
  }
  /// The board built, its overlay gone and the player's input back. Its screen may still be
  /// waiting for pictures then.
  void WaitForBoardUp() {
    driver.WaitUntil(
        [] {
          return Board() && !Board()->Tabs().empty() &&
                 !TAVRO::Common::Loading::LoadingManager::IsViewSimple() &&
                 !TAVRO::SceneHome::App::AppSceneManager::IsLoading() &&
                 EventSystemInstance::Enabled();
        },
        "the mission board");
  }
  /// The board up and the selected tab's screen shown: a screen appears only once its pictures
  /// have arrived, which may be after the board's own loading is over.
  void WaitForBoard() {
    WaitForBoardUp();
    driver.WaitUntil(
        [] {
          const int shown = Board()->ShownTabId();
          return shown == 0 || shown == TAVRO::SceneMission::MissionTabUI::kLimitedTimeTabId ||
                 Board()->GetNowMissionId() != 0;
        },
        "the mission board's screen");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }
  void OpenMissions(SampleAccount account = SampleAccount::Veteran()) {
    ReachAppList(account);
    TapMissionIcon();
    WaitForBoard();
  }
  /// The home's page with the mission icon.
  void ReachAppList(SampleAccount account = SampleAccount::Veteran()) {
    ReachHome(account);
    WaitForSilence();
    WaitForNetwork();
    ShowAppList();
    ShowAppPageOf("Icon_Todo");
  }
  /// A veteran who has drawn nothing today, so that the daily draw is still to do.
  void OpenMissionsWithoutDrawsToday() {
    OpenMissionsAfter(
        [](devserver::Call& call) { call.Get<devserver::GachaDraws>().history = {}; });
  }
  /// A veteran whose documents `change` rewrites before the game starts.
  void OpenMissionsAfter(const std::function<void(devserver::Call&)>& change) {
    ReachTitle();
    OnServer(change);
    driver.Tap("GameStart");
    WaitForHome();
    WaitForSilence();
    WaitForNetwork();
    ShowAppList();
    ShowAppPageOf("Icon_Todo");
    TapMissionIcon();
    WaitForBoard();
  }
  void TapMissionIcon() {
    server.ForgetReceived();
    driver.Tap("Icon_Todo");
  }
  /// The tabs below the fold of the strip: the event tabs and the time-limited one.
  void ScrollTabsDown() {
    driver.Drag("TabScroll", Vec2(0, 500));
    driver.Seconds(1);
  }
  /// Shows a tab by tapping it, and waits for its screen.
  void ShowTab(const std::string& tab, const std::string& screen) {
    driver.Tap(tab);
    driver.WaitFor(screen);
    WaitForNetwork();
    driver.Seconds(0.5f);
  }
  /// The status of an order in the cached mission list; -1 when it is not there.
  static int StatusOf(int orderId) {
    const auto list = TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::InfoGetMissionList>();
    for (const auto& mission : list->mission->list) {
      for (const auto& order : mission->order) {
        if (order->order_id == orderId) return order->mission_status;
      }
    }
    return -1;
  }
  static std::vector<int> ClaimedIds(const TestServer::Received& request) {
    const auto body = FromJson<TAVRO::Network::Api::InfoReceiveMission::PostData>(request.json);
    std::vector<int> ids;
    for (const auto& order : body->mission) ids.push_back(order.mission_order_id);
    return ids;
  }
};
