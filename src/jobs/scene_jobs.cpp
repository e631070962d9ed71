/*
 * Runs the jobs screen from the list request to the unlocks that follow a result. Prepare and
 * Resume share one setup, which fetches the list, applies local openings and then initializes the
 * header, the UI and the map. Intro plays a tutorial if one is due and then a pending result;
 * closing that result leads to the unlock scrolls and finally to the caller's end action. Toasts,
 * launcher, taps and input are switched off along the way, and the step that ends each stretch
 * gives them back.
 */
#include "jobs/scene_jobs.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/service/user_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"
#include "jobs/entry.h"
#include "jobs/live_instance.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/modal/job_result_modal.h"
#include "jobs/ui/header_view_manager.h"
#include "jobs/ui/jobs_ui.h"
#include "net/api/job.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneJOBS {
namespace {

using Common::Loading::LoadingManager;
using Data::JobDataManager;
using Localize::LocalizeManager;
using Network::ResponseCache;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using UI::MapViewManager;
using UI::Modal::Result::JobResultModal;

/// How long the map takes to scroll to a job it unlocks.
constexpr float kUnlockScrollSeconds = 0.7f;

// Kept outside the scene object because the flag is set before the scene opens.
struct SceneStatics {
  bool isFromMission = false;
};

/// The launcher button is hidden while a result shows and comes back as it was.
Action<> ShowToastsAndLauncher(bool launcherWasShown) {
  // Captures the launcher state by value and is bound to no owner, so it needs nothing from the
  // scene when it runs.
  return {kNoOwner, [launcherWasShown] {
            NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
            Home::SetLauncherEnable(launcherWasShown);
          }};
}

}  // namespace

COMPONENT(SceneJOBS)

Ref<SceneJOBS> SceneJOBS::Instance() { return LiveInstance<SceneJOBS>::Get(); }
bool& SceneJOBS::IsFromMission() { return Global<SceneStatics>().isFromMission; }

void MarkOpenedFromMission() { SceneJOBS::IsFromMission() = true; }

void SceneJOBS::Awake() {
  AppSceneBase::Awake();
  LiveInstance<SceneJOBS>::Claim(this);
  isOpenVipModalFirst = false;
  // The 3D blur belongs to this screen's dialogs and presentations alone.
  if (blurCamera3D) blurCamera3D->RemoveInstanceList();
}

void SceneJOBS::OnDestroy() {
  LiveInstance<SceneJOBS>::Release(this);
  AppSceneBase::OnDestroy();
}

Step SceneJOBS::Prepare() { co_await InitializeProc(); }

Step SceneJOBS::Resume() {
  const Ref<SceneJOBS> self = this;
  co_await InitializeProc();
  // The scene may be destroyed during the wait, so self is tested before the member is read. The
  // exchange clears the flag first, so one trip to the shop reopens the dialog once.
  if (self && std::exchange(isOpenVipModalFirst, false)) OpenVipModal();
}

Step SceneJOBS::InitializeProc() {
  const Ref<SceneJOBS> self = this;
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_JOB_API"));
  co_await CallGetJobListApi(false);
  if (!self) co_return;
  // ApplyLocalOpenings reads the user without a test, so this check is its precondition. It runs
  // before the UI and the map are initialized, so they start with the openings in place.
  if (ResponseCache::MetaGetData() && Data::UserManager::GetCurrentUser()) ApplyLocalOpenings();
  LoadingManager::AddProgressCount();
  if (header) {
    header->Initialize();
    header->OnPressHomeButton = {this, [this] { SetReturnHome(); }};
    header->OnPressBackAppButton = {this, [this] { SetReturnPrevApp(); }};
  }
  if (jobsUI) jobsUI->Initialize();
  if (mapViewManager) mapViewManager->Initialize();
}

// A job whose first access names a cleared quest part, and a slot whose terms are met, open in the
// store alone: no request goes for them.
void SceneJOBS::ApplyLocalOpenings() {
  // Slots are judged by the times done over all jobs together, so the sum must be complete before
  // the slot loop.
  int total = 0;
  for (const auto& job : JobDataManager::JobDatas()) total += job->JobCount();
  for (const auto& job : JobDataManager::JobDatas()) {
    const auto accesses = job->Accesses();
    // Only the first access counts; a job with none, or with an empty first one, is left as it is.
    if (job->IsOpen() || accesses.empty() || !accesses.front()) continue;
    const auto part = Data::QuestClearDataManager::GetPartClearInfo(accesses.front()->id);
    if (part && part->is_clear != 0 && job->Data) job->Data->is_open = 1;
  }
  const auto user = Data::UserManager::GetCurrentUser();
  for (const auto& column : ResponseCache::Tables().GetJobColumns()) {
    if (!column) continue;
    // All terms must hold. A slot without VIP that needs level 10 and 20 jobs stays closed at
    // level 12 with 19 jobs done, and opens with 20. A failed term only skips the slot and never
    // closes one.
    if ((user->is_vip != 1 && column->is_vip == 1) || user->level < column->need_lv ||
        total < column->need_count)
      continue;
    const auto slot = JobDataManager::GetColumn(column->no);
    if (slot && slot->Data) slot->Data->is_open = 1;
  }
}

Step SceneJOBS::Intro() {
  const Ref<SceneJOBS> self = this;
  if (TutorialManager::IsTutorial(TutorialType::Job, TutorialStep::Start)) {
    NoticeWidManager::SetEnableNoticeToast(false);
    co_await TutorialManager::OpenModal(TutorialType::Job, TutorialStep::Start, nullptr, false,
                                        false);
    // Recorded after the dialog has ended, so a tutorial broken off before that is not marked as
    // finished.
    TutorialManager::SetTutorialStep(TutorialType::Job, TutorialStep::EndIntroTutorial, true);
    NoticeWidManager::SetEnableNoticeToast(true);
  }
  if (!self || !JobDataManager::CurrentResult()) co_return;
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  // Read before the launcher is hidden; afterwards it would always read as disabled and never come
  // back.
  const bool launcherWasShown = Home::IsLauncherEnabled();
  Home::SetLauncherEnable(false);
  PlayResult(ShowToastsAndLauncher(launcherWasShown));
}

Step SceneJOBS::Release() {
  // Cleared on leaving, so a later visit from elsewhere does not count as one from a mission.
  IsFromMission() = false;
  co_await AppSceneBase::Release();
}

Step SceneJOBS::InterrputBeforePrepare() {
  if (mapViewManager) mapViewManager->StopJobTimeCounters();
  co_return;
}

Step SceneJOBS::CallGetJobListApi(bool bAsync) {
  // A list request already queued is waited for instead of being sent twice. Otherwise a stored
  // reply ends the call, and only without one does a request go out.
  if (Network::NetworkManager::ExistQueue<Network::Api::InfoGetJobList>()) {
    co_await While(
        [] { return Network::NetworkManager::ExistQueue<Network::Api::InfoGetJobList>(); });
    co_return;
  }
  if (ResponseCache::Get<Network::Api::InfoGetJobList>()) co_return;
  co_await New<Network::Api::InfoGetJobList>()->Send(bAsync);
}

StepOf<bool> SceneJOBS::CallJobSetApi(std::vector<int> characters, int job_id,
                                      bool is_draw_loading) {
  // For {12, 0, 7} the request carries 12 and 7. The list is taken by value, so the caller's own
  // keeps its zeros.
  std::erase_if(characters, [](int id) { return id <= 0; });
  // Returns before the loading display goes up, so there is none to take down.
  if (characters.empty()) co_return false;
  if (is_draw_loading) LoadingManager::SetSimpleLoading(true, false, true, false);
  auto request = New<Network::Api::InfoSetJob>();
  request->post_data.job_id = job_id;
  for (const int id : characters) request->post_data.character.push_back({id});
  co_await request->Send(false);
  if (is_draw_loading) LoadingManager::SetSimpleLoading(false);
  co_return request->IsSuccess();
}

Step SceneJOBS::CallJobResultApi(int job_id, bool is_draw_loading) {
  if (is_draw_loading) LoadingManager::SetSimpleLoading(true, false, true, false);
  // Has to precede the request, because the reply may change the characters whose earlier state is
  // wanted here.
  JobDataManager::SetBeforeCharaData(job_id);
  auto request = New<Network::Api::InfoReceiveJob>();
  request->post_data.job_id = job_id;
  co_await request->Send(false);
  if (is_draw_loading) LoadingManager::SetSimpleLoading(false);
}

void SceneJOBS::PlayResult(Action<> end_action) {
  StartCoroutine(PlayResultProc(std::move(end_action)));
}

Step SceneJOBS::PlayResultProc(Action<> end_action) {
  const auto result = JobDataManager::CurrentResult();
  const Ref<JobResultModal> modal = JobResultModal::Instance();
  if (!result || !modal) co_return;
  // Stays on while the result is open; AfterResult takes it off when the dialog closes.
  if (header) header->IsEnableTapBlocker(true);
  modal->Open(this, result);
  modal->SetClosedAction({this, [this, end_action] { AfterResult(end_action); }});
}

void SceneJOBS::AfterResult(Action<> end_action) {
  JobDataManager::ResetCurrentResult();
  // Copied, because the unlocks go on after this method has returned. The stored list is released
  // only once they are done, or at once when it is empty.
  const std::vector<int> opened = JobDataManager::NewOpenJobs();
  if (header) header->IsEnableTapBlocker(false);
  if (opened.empty()) {
    JobDataManager::ReleaseNewOpenJobs();
    end_action();
    return;
  }
  StartCoroutine(UnLockJobs(opened, {kNoOwner, [end_action] {
                                       JobDataManager::ReleaseNewOpenJobs();
                                       end_action();
                                     }}));
}

Step SceneJOBS::UnLockJobs(std::vector<int> unlock_jobs, Action<> end_action) {
  EventSystemInstance::SetEnabled(false);
  for (const int id : unlock_jobs) {
    // Looked up again on each pass, since the map may go away during a scroll. Leaving the loop
    // still runs the end action and restores input; an id without a mark is just skipped.
    const Ref<MapViewManager> map = MapViewManager::Instance();
    if (!map) break;
    if (const auto mark = map->GetShopByJobID(id))
      co_await map->UnlockShopProc(mark, kUnlockScrollSeconds);
  }
  // Runs while input is still off, so whatever it restores is in place before the player can tap.
  end_action();
  EventSystemInstance::SetEnabled(true);
}

// A fade that cannot play still runs its action: the start presentation turns input back on in
// it, and would leave the screen deaf to taps while another fade plays or the blur is missing.
void SceneJOBS::PlayFade(const Ref<CameraBlurEffect>& blur, BlurClips clips, bool in,
                         Action<> action) {
  // The action is handed on without a move, so this method still has it to run when the fade
  // refuses. A missing blur gives false by short circuit and takes the same path.
  const bool started = blur && (in ? blur->FadeIn(clips, action) : blur->FadeOut(clips, action));
  if (!started) action();
}

void SceneJOBS::PlayFadeInBlurCamera2D(Action<> action) {
  PlayFade(blurCamera2D, kBlur2DClips, true, std::move(action));
}
void SceneJOBS::PlayFadeOutBlurCamera2D(Action<> action) {
  PlayFade(blurCamera2D, kBlur2DClips, false, std::move(action));
}
void SceneJOBS::PlayFadeInBlurCamera3D(Action<> action) {
  PlayFade(blurCamera3D, kBlur3DClips, true, std::move(action));
}
void SceneJOBS::PlayFadeOutBlurCamera3D(Action<> action) {
  PlayFade(blurCamera3D, kBlur3DClips, false, std::move(action));
}

bool SceneJOBS::OpenVipModal() {
  // A dialog that cannot open reports its end at once.
  const auto closedAtOnce = std::make_shared<bool>(false);
  // The first action leaves a mark for Resume to open the dialog again. The second may run long
  // after this method has returned, so its flag is shared rather than a local captured by
  // reference.
  Shop::Vip::OpenVipModal({this, [this] { isOpenVipModalFirst = true; }},
                          {kNoOwner, [closedAtOnce] { *closedAtOnce = true; }});
  // Read straight after the call: true means no end has been reported so far, and a later end does
  // not alter the answer.
  return !*closedAtOnce;
}

}  // namespace TAVRO::SceneJOBS
