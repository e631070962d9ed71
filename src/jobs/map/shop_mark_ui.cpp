#include "jobs/map/shop_mark_ui.h"

#include <charconv>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/jobs/job_data_manager.h"
#include "home/entry.h"
#include "jobs/dir/dir_manager.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/out_side_shop_info.h"
#include "jobs/map/shop_info_ui.h"
#include "jobs/member/member_list_ui.h"
#include "jobs/modal/shop_details_modal.h"
#include "jobs/modal/unlock_terms_modals.h"
#include "jobs/scene_jobs.h"
#include "net/master/master_quest_data_manager.h"
#include "scenario/manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneJOBS::UI::ShopMark {
namespace {

using Data::JobDataManager;
using Localize::LocalizeManager;
using OutSideShop::OutSideShopInfoManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// The toast area, hidden while a job is collected, and the launcher button as it was.
void RestoreToastsAndLauncher(bool launcherWasShown) {
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  Home::SetLauncherEnable(launcherWasShown);
}

}  // namespace

COMPONENT(ShopMarkUI)

void ShopIconGenerator::GenerateIcon(const Ref<RawImage>& image, const std::string& job_code) {
  int number = 0;
  const char* end = job_code.data() + job_code.size();
  const auto [parsed, error] = std::from_chars(job_code.data(), end, number);
  if (!image || job_code.empty() || error != std::errc() || parsed != end) return;
  OrbisUtil::GeneralImageManager::Load(Format(PathFormat, number), image);
}

void ShopMarkUI::Awake() {
  UIBase::Awake();
  if (shopInfo) shopInfo->buttonHukidasiAction = {this, &ShopMarkUI::OnPressShopInfo};
}

Shared<Data::JobData> ShopMarkUI::Job() const { return JobDataManager::GetJob(JobID()); }

void ShopMarkUI::Initialize(Shared<MasterJob> row) {
  if (!row) return;
  jobData = row;
  gameObject()->name = fmt::format("Shop{}", row->job_id);
  UpdateInfo(false);
}

void ShopMarkUI::UpdateInfo(bool /*is_unlocked*/) {
  const auto job = Job();
  if (!job) return;
  isOpen = job->IsOpen();
  SetActive(rootLock, !isOpen);
  SetActive(rootUnLock, isOpen);
  if (!isOpen) {
    SetButtonListener(buttonLock, {this, [this] {
                                     SePlayer::PlaySE(SeId::DecideBig);
                                     OpenLockInfoModal();
                                   }});
  }
  if (!shopInfo) return;
  shopInfo->Initialize(job, this);
  shopInfo->inOutScreenInfoAction = {this, &ShopMarkUI::SetActiveOutSideInfo};
}

void ShopMarkUI::OnPressShopInfo() {
  if (!shopInfo) return;
  switch (shopInfo->Status()) {
    case ShopInfoUI::ShopStatus::Wait:
      SePlayer::PlaySE(SeId::DecideBig);
      OpenSettingModal();
      break;
    case ShopInfoUI::ShopStatus::Working:
      SePlayer::PlaySE(SeId::DecideBig);
      break;
    case ShopInfoUI::ShopStatus::EndWork:
      SePlayer::PlaySE(SeId::DecideSmall);
      StartCoroutine(EndJobsProc());
      break;
    default:
      break;
  }
}

void ShopMarkUI::OpenSettingModal() {
  if (const auto details = Modal::ShopDetail::ShopDetailsModal::Instance())
    details->Open(JobID(), nullptr, nullptr);
}

void ShopMarkUI::OpenLockInfoModal() {
  if (!jobData) return;
  if (!jobData->need_job.empty()) {
    if (const auto terms = Modal::UnlockTerms::UnlockTermsByJobsModal::Instance())
      terms->Open(this, jobData->need_job);
    return;
  }
  const auto job = Job();
  if (!job) return;
  const auto accesses = job->Accesses();
  if (accesses.empty() || !accesses.front()) return;
  Common::ToastCommonManager::SetToastCommon(
      Format(LocalizeManager::Get("JOBS_LOCK_JOBPOINT_TOAST"),
             Data::MasterQuestDataManager::GetPartName(accesses.front()->id)));
}

// The toast area is hidden for the collection and shown again on every way out but a story's,
// also when the reply brings no result or there is no presentation to run: after a story the
// app opens again and shows the result, and the toast area with it.
Step ShopMarkUI::EndJobsProc() {
  const Ref<ShopMarkUI> self = this;
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  co_await SceneJOBS::CallJobResultApi(JobID(), true);
  const auto result = JobDataManager::CurrentResult();
  if (!self || !result) {
    if (self) ResetShopInfo();
    NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
    co_return;
  }
  const auto dir = Dir::DirManager::Instance();
  if (!dir) {
    NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
    co_return;
  }
  const bool launcherWasShown = Home::IsLauncherEnabled();
  Home::SetLauncherEnable(false);
  dir->OpenDirFinish(
      {this,
       [this, result, launcherWasShown] { AfterFinishPresentation(result, launcherWasShown); }},
      false, result->ScenarioID() != 0);
}

// A story that cannot be played (no master row for it) would leave the app with input off and
// nothing on screen: the result is shown here instead.
void ShopMarkUI::AfterFinishPresentation(Shared<Data::JobResultData> result,
                                         bool launcherWasShown) {
  if (result->ScenarioID() != 0) {
    JobDataManager::SaveNewOpenJobs();
    EventSystemInstance::SetEnabled(false);
    const std::string code = jobData ? jobData->job_code : "";
    if (Adv::Manager::PlayFromJob(result->ScenarioID(), SceneId::SceneJOBS, code)) return;
    EventSystemInstance::SetEnabled(true);
  }
  ShowResult(launcherWasShown);
}

void ShopMarkUI::ShowResult(bool launcherWasShown) {
  if (const auto list = MemberList::MemberListUI::Instance()) list->UpdateInfo();
  ResetShopInfo();
  if (const auto scene = SceneJOBS::Instance())
    scene->PlayResult(
        {kNoOwner, [launcherWasShown] { RestoreToastsAndLauncher(launcherWasShown); }});
}

void ShopMarkUI::SetActiveOutSideInfo(bool isOutSide) {
  const auto edges = OutSideShopInfoManager::Instance();
  if (!shopInfo || !edges) return;
  if (!isOutSide) {
    for (const int id : shopInfo->CharaIDs()) edges->UnRegistInfo(id);
    return;
  }
  const auto map = MapViewManager::Instance();
  const Ref<Transform> bubble = shopInfo->RectHukidasi();
  if (!map || !bubble) return;
  // The side is told from the view's middle rather than the world's origin, which need not lie
  // there: from the origin a bubble that left by one edge could have its faces put at the other.
  const bool right = bubble->position().x > map->ViewCentreX();
  for (const int id : shopInfo->CharaIDs()) {
    edges->RegistInfo(id, right ? OutSideShopInfoManager::CreatePoint::Right
                                : OutSideShopInfoManager::CreatePoint::Left);
  }
}

Step ShopMarkUI::PlayUnlockAnim() {
  if (!animUnLock) co_return;
  const Ref<Animation> anim = animUnLock;
  anim->SetEnabled(true);
  if (anim->isPlaying()) anim->Stop();
  anim->Play("Lock_Open");
  co_await While([anim] { return anim && anim->IsPlaying("Lock_Open"); });
  if (anim) anim->SetEnabled(false);
}

void ShopMarkUI::PlayScrollAnim() {
  if (shopInfo) shopInfo->StartCoroutine(shopInfo->PlayAnimAttention());
}

void ShopMarkUI::ResetShopInfo() {
  if (shopInfo) shopInfo->Reset();
}

void ShopMarkUI::StopJobTimeCount() {
  if (shopInfo) shopInfo->StopTimeCountProc();
}

}  // namespace TAVRO::SceneJOBS::UI::ShopMark
