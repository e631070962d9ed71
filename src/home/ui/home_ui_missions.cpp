#include "home/ui/home_ui.h"
#include "missions/board/mission_ui.h"
#include "missions/entry.h"
#include "missions/mission_api_manager.h"
#include "missions/mission_data_controller.h"
#include "ui_common/loading/loading_manager.h"

// The mission board of page 1: the mission app's own board, fetched and built as the app does
// when it opens, and brought up to date as the app is when it comes back on top.
namespace TAVRO::SceneHome::UI {
namespace {

using Common::Loading::LoadingManager;
using SceneMission::MissionApiManager;
using Mission = SceneMission::SceneMission;

}  // namespace

// Made with the home, the board's several hundred objects would add some 8 ms to the first frame
// of every opening of the home (measured on the development build); made here, only a turn to the
// page pays it, once.
void HomeUI::CreateMissionBoard() {
  missionUI = Instantiate(templateMissionBoard, animationMissionPage->transform());
  ChangeCanvasCamera(missionUI->Canvas(), OrbisUtil::Layer::Modal);
}

Ref<Canvas> HomeUI::MissionCanvas() const { return missionUI ? missionUI->Canvas() : nullptr; }

void HomeUI::ShowMissionBoard() {
  Mission::SetOpenBoard(missionUI);
  // A build or refresh still running goes on, and the reopened page shows what it brings.
  if (missionBoardProc.IsRunning()) return;
  missionBoardProc = StartCoroutine(missionData ? RefreshMissionBoard() : BuildMissionBoard());
}

// The app opens over the loading overlay; here it covers the page while the missions come. The
// board shows it again by itself while a tab waits for its data.
Step HomeUI::BuildMissionBoard() {
  missionData = MakeShared<SceneMission::MissionDataController>();
  LoadingManager::SetSimpleLoading(true);
  co_await Mission::PrepareBoard(missionUI, missionData,
                                 {this, [this] { SetState(State::Page2); }});
  Mission::option().mission_id = 0;
  if (MissionApiManager::loadingOrderId().empty()) LoadingManager::SetSimpleLoading(false);
  StartMissionCheck();
}

Step HomeUI::RefreshMissionBoard() {
  co_await Mission::ResumeBoard(missionUI, missionData);
  StartMissionCheck();
}

void HomeUI::StartMissionCheck() {
  missionCheckProc.Stop();
  if (currentState == State::Page1)
    missionCheckProc = StartCoroutine(Mission::CheckProc(missionData, missionUI));
}

}  // namespace TAVRO::SceneHome::UI
