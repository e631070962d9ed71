/*
 * Runs the mission app's life cycle: loading the data, filling the board, pausing, resuming and
 * leaving. Opening goes through Prepare, which fetches the missions and then fills the board;
 * Resume fetches again and reloads it. Both end by starting a watcher that refreshes missions
 * counting paid spending. Leaving first marks the app inactive and then waits for running claims,
 * so their answers arrive while the board still exists. Shared statics hold the live scene, its
 * active flag and a board opened outside the app, which lets claims and dialogs work from either
 * place.
 */
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/time/game_timer.h"
#include "data/items/item_data_manager.h"
#include "data/service/target_access_manager.h"
#include "engine/base/format.h"
#include "home/entry.h"
#include "missions/board/mission_ui.h"
#include "missions/entry.h"
#include "missions/mission_api_manager.h"
#include "missions/mission_data_controller.h"
#include "missions/mission_types.h"
#include "missions/scene/mission_header_view_controller.h"
#include "net/api/mission.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using SceneHome::App::AppSceneManager;
using SceneHome::App::LoadOption;

struct SceneStatics {
  Ref<SceneMission> instance;
  bool isActive = false;
  // A board shown without the mission app. It counts as active only while its object is visible in
  // the hierarchy.
  Ref<MissionUI> openBoard;
};
SceneStatics& Statics() { return Global<SceneStatics>(); }

}  // namespace

COMPONENT(SceneMission)

Ref<SceneMission> SceneMission::Instance() { return Statics().instance; }
// Claims ask this before showing results or calling back into a board. Either source is enough:
// the app being on top, or the separately opened board being visible.
bool SceneMission::IsActive() {
  const Ref<MissionUI>& board = Statics().openBoard;
  return Statics().isActive || (board && board->gameObject()->activeInHierarchy());
}

void SceneMission::SetOpenBoard(Ref<MissionUI> board) { Statics().openBoard = std::move(board); }

void SceneMission::Awake() {
  AppSceneBase::Awake();
  missionData = MakeShared<MissionDataController>();
  isOpenVipModalFirst = false;
  // The newest scene to wake takes over, even if an older one has not been destroyed yet.
  Statics().instance = this;
}

// Only the live board's end counts: a board destroyed after a newer one woke would otherwise
// silence the newer one's claims.
void SceneMission::OnDestroy() {
  if (Statics().instance.get() == this) {
    Statics().instance = nullptr;
    Statics().isActive = false;
  }
  AppSceneBase::OnDestroy();
}

Shared<SceneHome::RestoreSceneStateBase> SceneMission::RestoreState() {
  auto state = MakeShared<RestoreSceneStateMission>();
  // Keeps the mission in view, which Restore puts back into the start options so the board opens
  // on it again.
  state->missionId = missionUI->GetNowMissionId();
  return state;
}

Step SceneMission::Prepare() {
  const Ref<SceneMission> self = this;
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_MISSION_API"));
  // Set before loading begins, so a claim made as soon as the board appears already counts as
  // active.
  Statics().isActive = true;
  headerUI->Init({this, &SceneMission::ReturnHome}, {this, &SceneMission::ReturnApp});
  Home::SetLauncherEnable(true);
  co_await NextFrame();

  co_await PrepareBoard(missionUI, missionData, {this, &SceneMission::ReturnHome});
  headerUI->Init({this, &SceneMission::ReturnHome}, {this, &SceneMission::ReturnApp});
  // Cleared once the board has used it; otherwise the next opening would jump to the same mission.
  option().mission_id = 0;
  StartCheckProc();
  LoadingManager::AddProgressCount();
}

Step SceneMission::PrepareBoard(Ref<MissionUI> board, Shared<MissionDataController> data,
                                Action<> returnHome) {
  auto& start = option();
  // Copied before the first wait, so a change to the shared options during the request does not
  // alter where the board opens.
  const int missionId = start.mission_id;
  co_await MissionApiManager::GetMissionData(data, nullptr, start.bForceGetMissionTabList,
                                             start.bForceGetMissionList);
  // The force flags serve one fetch. Left set, they would make every later opening fetch again.
  start.bForceGetMissionTabList = false;
  start.bForceGetMissionList = false;
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_MISSION_UI"));
  // Sent without waiting. HowToGetCard later waits for this request before it reads the answer.
  Data::TargetAccessManager::Send(Network::SceneType::Mission, 0);
  co_await board->Init(data, std::move(returnHome), missionId);
}

// Hands the saved mission to the normal opening path through the options and forces a fresh tab
// list. A state of another type leaves the mission already in the options untouched.
Step SceneMission::Restore(Shared<SceneHome::RestoreSceneStateBase> state) {
  Statics().isActive = true;
  if (const auto restored = state.As<RestoreSceneStateMission>())
    option().mission_id = restored->missionId;
  option().bForceGetMissionTabList = true;
  co_await Prepare();
  co_await AppSceneBase::Restore(state);
}

Step SceneMission::Resume() {
  const Ref<SceneMission> self = this;
  Statics().isActive = true;
  headerUI->Reset();
  SetRootsShown(true);
  co_await ResumeBoard(missionUI, missionData);
  // Reads and clears the flag in one go, so the dialog reopens once and not on every later return.
  if (std::exchange(isOpenVipModalFirst, false)) OpenVipModal();
  co_await AppSceneBase::Resume();
  StartCheckProc();
}

Step SceneMission::ResumeBoard(Ref<MissionUI> board, Shared<MissionDataController> data) {
  // Forces the tab list but not the mission list, and passes the board's Reload as the callback.
  co_await MissionApiManager::GetMissionData(data, {board, &MissionUI::Reload}, true, false);
  board->Resume();
}

Step SceneMission::Interrput() {
  // Cleared before the wait, so a claim that finishes meanwhile does not start toasts over the app
  // being opened. The roots are hidden only after the claims have answered.
  Statics().isActive = false;
  co_await WaitForClaims();
  SetRootsShown(false);
  co_await AppSceneBase::Interrput();
  StopCheckProc();
}

Step SceneMission::Release() {
  Statics().isActive = false;
  co_await WaitForClaims();
  co_await AppSceneBase::Release();
  StopCheckProc();
}

// Returns at once when no claim is running. Otherwise it waits until the list of loading orders is
// empty and then one frame more, which gives the claims a chance to handle their answers before
// the board goes.
Step SceneMission::WaitForClaims() {
  if (MissionApiManager::loadingOrderId().empty()) co_return;
  while (!MissionApiManager::loadingOrderId().empty()) co_await NextFrame();
  co_await NextFrame();
}

void SceneMission::SetRootsShown(bool shown) {
  for (const auto& root : roots) SetActive(root, shown);
}

// The player has asked to leave: the board goes once every claim has answered.
void SceneMission::ReturnHome() {
  StartCoroutine(WaitApi({this, [this] { SetReturnHome(); }}));
}

void SceneMission::ReturnApp() {
  StartCoroutine(WaitApi({this, [this] { SetReturnPrevApp(); }}));
}

// Runs the action immediately when no claim is pending, without losing a frame; otherwise after
// the last claim plus one frame.
Step SceneMission::WaitApi(Action<> action) {
  if (!MissionApiManager::loadingOrderId().empty()) {
    while (!MissionApiManager::loadingOrderId().empty()) co_await NextFrame();
    co_await NextFrame();
  }
  action();
}

// Reopens the mission app on the remembered mission. The options must be filled before the load,
// because the opening scene reads them.
void SceneMission::BackMission() {
  auto& start = option();
  start.mission_id = start.back_mission_Id;
  start.bForceGetMissionTabList = true;
  AppSceneManager::LoadAppScene(SceneId::SceneMission, nullptr, LoadOption::RemoveAppScene);
}

void SceneMission::StartCheckProc() {
  // Prepare and Resume both start the watcher; stopping the old one first keeps it to one at a
  // time.
  StopCheckProc();
  checkProc = StartCoroutine(CheckProc(missionData, missionUI));
}

void SceneMission::StopCheckProc() {
  checkProc.Stop();
  checkProc = nullptr;
}

// Waits for the mission list, then ends at once if no mission counts paid spending. That is
// decided once per start, so the watcher must be restarted to notice such a mission added later.
Step SceneMission::CheckProc(Shared<MissionDataController> data, Ref<MissionUI> board) {
  while (!data->mission()) co_await NextFrame();
  const bool counted = std::ranges::any_of(*data->mission(), [](const auto& entry) {
    const auto master = entry->master_mission();
    return master && master->event_mission_type == kPaidSpent;
  });
  if (!counted) co_return;
  int total = Data::ItemDataManager::NoctaCardTotalCount();
  for (;;) {
    // Only a drop counts as spending: from 500 to 300 fetches the list and redraws the missions of
    // that type, while from 300 to 800 merely moves the baseline up.
    if (Data::ItemDataManager::NoctaCardTotalCount() < total) {
      co_await MissionApiManager::ListGet();
      if (const auto list = Network::ResponseCache::Get<Network::Api::InfoGetMissionList>())
        data->Set(list->mission, false);
      board->ReloadEventType(kPaidSpent);
    }
    total = Data::ItemDataManager::NoctaCardTotalCount();
    co_await NextFrame();
  }
}

void SceneMission::OpenHowToGetCardModal(int cardId) {
  // Run by the modal manager rather than by this scene; the dialog goes under the scene's own
  // modal root if it has one.
  Modal::ModalManager::StartCoroutineByInstance(
      HowToGetCard(cardId, transModalRoot ? Ref<Transform>(transModalRoot) : nullptr));
}

// The home's missions page shows a board while no mission app lives. Doing nothing without the
// app would leave that board's card go-buttons and VIP button dead under the player's finger, so
// the dialogs open over the home instead.
void SceneMission::OpenHowToGetCardFromBoard(int cardId) {
  if (const auto scene = Instance()) return scene->OpenHowToGetCardModal(cardId);
  Modal::ModalManager::StartCoroutineByInstance(HowToGetCard(cardId, nullptr));
}

Step SceneMission::HowToGetCard(int cardId, Ref<Transform> root) {
  // The answer may still be on its way when the player presses the button, so it is awaited before
  // Get reads it.
  co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Mission);
  co_await Modal::ModalManager::OpenHowToGetCard(
      cardId, Data::TargetAccessManager::Get(Network::SceneType::Mission), root, 0, false, nullptr);
}

void SceneMission::OpenVipModal() {
  // Moving from the dialog to the shop reopens it when the player comes back to the board.
  Shop::Vip::OpenVipModal({this, [this] { isOpenVipModalFirst = true; }});
}

// Over the home the dialog is opened without the reopening action: the home comes back from the
// shop on its own page, where no board waits to reopen it.
void SceneMission::OpenVipFromBoard() {
  if (const auto scene = Instance()) return scene->OpenVipModal();
  Shop::Vip::OpenVipModal();
}

}  // namespace TAVRO::SceneMission
