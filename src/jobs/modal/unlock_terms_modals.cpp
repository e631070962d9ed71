/*
 * Fills and runs the dialog that lists the jobs a locked job depends on, and handles a second
 * dialog whose button leads to a quest. Opening the first rebuilds its entries from the given
 * rows, blurs the scene, disables the launcher and plays the entrance. A tap on an entry scrolls
 * the map to that job and passes its id back to the dialog, which hands over to the job details.
 * Each dialog claims its live instance in Initialize and releases it on destruction.
 */
#include "jobs/modal/unlock_terms_modals.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "data/jobs/job_data_manager.h"
#include "data/quests/scene_option.h"
#include "home/entry.h"
#include "jobs/live_instance.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/modal/shop_details_modal.h"
#include "jobs/scene_jobs.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneJOBS::UI::Modal::UnlockTerms {
namespace {

using Data::JobDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// The first chapter and mode of a quest, where its map opens.
constexpr int kFirstChapter = 1, kFirstMode = 1;

}  // namespace

COMPONENT(TermsShopUI)
COMPONENT(UnlockTermsByJobsModal)
COMPONENT(UnlockTermsByScenarioModal)

void TermsShopUI::Initialize(Shared<NeedJob> row) {
  // Stored before the checks because the button handler tests this field later. Without a row, a
  // job or its master data the entry stays as the template made it.
  needJobInfo = row;
  if (!row) return;
  const auto job = JobDataManager::GetJob(row->job_id);
  const auto master = job ? job->MasterJob() : nullptr;
  if (!master) return;
  gameObject()->name = fmt::format("Need{}", row->job_id);
  ShopMark::ShopIconGenerator::GenerateIcon(iconShop, master->job_code);
  SetText(textShopName, master->job_title);
  const int done = job->JobCount();
  // Reaching the count is enough: with a need of 3, a count of 2 shows the counter, while 3 or 4
  // shows the finished mark.
  const bool met = done >= row->need_count;
  SetActive(iconWorkCount, !met);
  SetActive(iconWorkFinish, met);
  if (!met) {
    SetText(textWorkCount, Format(LocalizeManager::Get("JOBS_MODAL_LOCK_JOBPOINT_NEEDED_JOBSCOUNT"),
                                  done, row->need_count));
  } else {
    SetActive(buttonShop, false);
    // The tint is a setting of the dialog, not of the entry; with no live dialog the icon keeps
    // its own colour.
    if (const auto dialog = UnlockTermsByJobsModal::Instance())
      SetColor(iconShop, dialog->CompletedJobMarkColor());
    SetText(textWorkFinish, LocalizeManager::Get("JOBS_MODAL_LOCK_JOBPOINT_COMPLATED"));
  }
  SetButtonListener(buttonShop, {this, &TermsShopUI::OnPressJobButton});
  SetText(textWorking, LocalizeManager::Get("JOBS_MODAL_LOCK_JOBPOINT_BUTTON_PLAY_JOBS"));
}

// Needs the map, the row, the mark and the job, and does nothing if one is absent. A job that is
// not open yet gives only a toast, and the list stays up.
void TermsShopUI::OnPressJobButton() {
  const auto map = MapViewManager::Instance();
  if (!map || !needJobInfo) return;
  const auto mark = map->GetShopByJobID(needJobInfo->job_id);
  const auto job = JobDataManager::GetJob(needJobInfo->job_id);
  if (!mark || !job) return;
  if (!job->IsOpen()) {
    const auto master = job->MasterJob();
    Common::ToastCommonManager::SetToastCommon(
        Format(LocalizeManager::Get("JOBS_MODAL_LOCK_JOBPOINT_NOT_UNLOCK"),
               master ? master->job_title : ""));
    return;
  }
  map->MoveScrollByShop(mark, true);
  buttonShopAction(needJobInfo->job_id);
}

Ref<UnlockTermsByJobsModal> UnlockTermsByJobsModal::Instance() {
  return LiveInstance<UnlockTermsByJobsModal>::Get();
}

void UnlockTermsByJobsModal::Initialize() {
  LiveInstance<UnlockTermsByJobsModal>::Claim(this);
  // Both buttons share the back key's path, so all three ways out play the cancel sound and undo
  // the blur.
  for (const auto& button : {buttonClose, buttonCloseAutoSide}) {
    SetButtonListener(button, {this, &UnlockTermsByJobsModal::OnBackKey});
  }
  SetText(textClose, LocalizeManager::Get("JOBS_MODAL_LOCK_JOBPOINT_BUTTON_CLOSE"));
  SetText(textTitle, LocalizeManager::Get("JOBS_MODAL_LOCK_JOBPOINT_TITLE"));
}

void UnlockTermsByJobsModal::OnDestroy() {
  LiveInstance<UnlockTermsByJobsModal>::Release(this);
  UIBase::OnDestroy();
}

void UnlockTermsByJobsModal::OnBackKey() {
  SePlayer::PlaySE(SeId::Cancel);
  Close(true);
}

// Destroys the whole game object of each entry, not just its component. Entries already gone are
// skipped.
void UnlockTermsByJobsModal::ClearJobIcon() {
  for (const auto& icon : termsIcons) {
    if (icon) Destroy(icon->gameObject());
  }
  termsIcons.clear();
}

Ref<TermsShopUI> UnlockTermsByJobsModal::CreateJobIcon(Shared<NeedJob> row) {
  if (!entryTemplate || !rootTerms) return nullptr;
  const Ref<TermsShopUI> icon = Instantiate(entryTemplate, rootTerms);
  if (!icon) return nullptr;
  icon->Initialize(row);
  icon->buttonShopAction = {this, &UnlockTermsByJobsModal::OnEntry};
  // Only a copy that was really made is recorded, and this list is what ClearJobIcon later
  // destroys.
  termsIcons.push_back(icon);
  return icon;
}

void UnlockTermsByJobsModal::Open(Ref<Component> host, Array<Shared<NeedJob>> rows) {
  if (!host) return;
  // CloseProc switches this dialog's own object off, so the opening has to run on an object that
  // is still active.
  host->StartCoroutine(OpenProc(std::move(rows)));
}

Step UnlockTermsByJobsModal::OpenProc(Array<Shared<NeedJob>> rows) {
  // Without this the entries of the previous opening would stand beside the new ones.
  ClearJobIcon();
  for (const auto& row : rows) CreateJobIcon(row);
  gameObject()->SetActive(true);
  if (const auto scene = SceneJOBS::Instance()) scene->PlayFadeInBlurCamera3D(nullptr);
  Home::SetLauncherEnable(false);
  co_await PlayWithTapsHeld(animWid, "Wid_In");
  // Set only after the entrance has ended, so the back key does not get this dialog's close action
  // halfway through.
  BackButtonManager::SetBackAction(BackKeyAction());
}

// An unknown job closes the list and undoes the blur; a job in progress gives a toast and leaves
// the list open.
void UnlockTermsByJobsModal::OnEntry(int job_id) {
  const auto job = JobDataManager::GetJob(job_id);
  if (!job) {
    Close(true);
    return;
  }
  if (job->IsProgress(true)) {
    Common::ToastCommonManager::SetToastCommon(
        LocalizeManager::Get("JOBS_MODAL_LOCK_JOBPOINT_SETUP_JOB"));
    return;
  }
  if (const auto details = ShopDetail::ShopDetailsModal::Instance())
    details->Open(job_id, nullptr, nullptr);
  // False keeps the blur on and the launcher disabled for the details dialog that takes over.
  Close(false);
}

void UnlockTermsByJobsModal::Close(bool is_play_blur) { StartCoroutine(CloseProc(is_play_blur)); }

Step UnlockTermsByJobsModal::CloseProc(bool is_play_blur) {
  // Nothing changes for two frames, so the handler that asked for the close has returned by then.
  co_await NextFrame();
  co_await NextFrame();
  if (is_play_blur) {
    if (const auto scene = SceneJOBS::Instance()) scene->PlayFadeOutBlurCamera3D(nullptr);
    Home::SetLauncherEnable(true);
  }
  if (animWid) {
    const Ref<Animation> anim = animWid;
    // Input is held only on a full close. During a handover this coroutine leaves it alone, and so
    // cannot switch it back on in the middle of the next dialog's opening.
    if (is_play_blur) EventSystemInstance::SetEnabled(false);
    anim->Play("Wid_Out");
    // The lambda tests its own reference on each check, so the wait also ends if the animation is
    // destroyed.
    co_await While([anim] { return anim && anim->IsPlaying("Wid_Out"); });
    if (is_play_blur) EventSystemInstance::SetEnabled(true);
  }
  // Comes last, as switching the object off earlier would cut the exit animation short.
  gameObject()->SetActive(false);
}

Ref<UnlockTermsByScenarioModal> UnlockTermsByScenarioModal::Instance() {
  return LiveInstance<UnlockTermsByScenarioModal>::Get();
}

void UnlockTermsByScenarioModal::Awake() {
  UIBase::Awake();
  SetButtonListener(buttonClose, {this, &UnlockTermsByScenarioModal::Close});
  SetButtonListener(buttonScenario, {this, &UnlockTermsByScenarioModal::OnPressScenarioButton});
}

void UnlockTermsByScenarioModal::Initialize() {
  LiveInstance<UnlockTermsByScenarioModal>::Claim(this);
}

void UnlockTermsByScenarioModal::OnDestroy() {
  LiveInstance<UnlockTermsByScenarioModal>::Release(this);
  UIBase::OnDestroy();
}

void UnlockTermsByScenarioModal::ClearInfo() {
  SetText(textTitle, "");
  // With no quest held, a tap on the scenario button does nothing.
  transitionQuest = nullptr;
}

void UnlockTermsByScenarioModal::Open(Ref<Component> host, Array<Shared<NeedScenaro>> rows) {
  if (!host) return;
  ClearInfo();
  Set(std::move(rows));
}

void UnlockTermsByScenarioModal::OnPressScenarioButton() {
  if (!transitionQuest) return;
  // The load below names only the scene, so the quest has to be in the shared option before it
  // starts.
  SceneQuest::Option().SetBootInfo(transitionQuest->quest_code, kFirstChapter, kFirstMode, 0, true);
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneQuest, -1, nullptr,
                                                SceneHome::App::LoadOption::None, nullptr);
}

}  // namespace TAVRO::SceneJOBS::UI::Modal::UnlockTerms
