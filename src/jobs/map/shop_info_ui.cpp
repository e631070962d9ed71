/*
 * Takes the bubble over a shop through its waiting, working and finished states. Initialize clears
 * the previous countdown and faces, then hands a job in progress to Set or shows the waiting
 * state. Set starts a coroutine on the host that, frame by frame, compares the stored end time
 * with the game clock and checks whether the transparent probe is visible. The end of the job is
 * handled once, guarded by isEndWorking, and passed on to the member list and the edge rows.
 */
#include "jobs/map/shop_info_ui.h"

#include "content/images/resources_manager.h"
#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "jobs/map/character_icon.h"
#include "jobs/map/jobs_timer_text_generator.h"
#include "jobs/map/out_side_shop_info.h"
#include "jobs/member/member_list_ui.h"

namespace TAVRO::SceneJOBS::UI::ShopMark {
namespace {

using OrbisUtil::ResourcesManager;

}  // namespace

COMPONENT(ShopInfoUI)

void ShopInfoUI::Awake() {
  UIBase::Awake();
  isFinishWork = false;
  isEndWorking = false;
  SetButtonListener(buttonHukidasi, {this, [this] { buttonHukidasiAction(); }});
  SetActive(textTimerUnit, false);
}

void ShopInfoUI::OnDestroy() {
  StopTimeCountProc();
  UIBase::OnDestroy();
}

void ShopInfoUI::SetStatus(ShopStatus value) {
  status = value;
  UpdateView();
}

void ShopInfoUI::UpdateView() {
  // Invalid (-1) has no picture to load. The other values are cast straight to the call-out type,
  // Working as 1 for example, so the numbers of the two enums must stay in step.
  if (status != ShopStatus::Wait && status != ShopStatus::Working && status != ShopStatus::EndWork)
    return;
  if (!iconHukidasi) return;
  // The probe takes the bubble's picture, so it is set again once the picture is in.
  ResourcesManager::LoadCallOutIcon(iconHukidasi,
                                    static_cast<ResourcesManager::CallOutType>(ToInt(status)),
                                    {this, &ShopInfoUI::AddHukidasiRenderer});
  AddHukidasiRenderer();
}

void ShopInfoUI::AddHukidasiRenderer() {
  if (!iconHukidasi || !rectHukdasi || !iconHukidasiOutSide || !rectHukidasiOutSide) return;
  // The probe is added once and reused; later calls refresh its picture and size.
  if (!rendererHukidasiOutside)
    rendererHukidasiOutside = iconHukidasiOutSide->AddComponent<SpriteRenderer>();
  rendererHukidasiOutside->drawMode = SpriteDrawMode::Sliced;
  rendererHukidasiOutside->sprite = iconHukidasi->sprite;
  rendererHukidasiOutside->size = rectHukidasiOutSide->rect().size();
  rendererHukidasiOutside->color = Color(0, 0, 0, 0);
}

void ShopInfoUI::SetIsFinishWork(bool value) {
  isFinishWork = value;
  SetActive(iconFinish, value);
  for (const auto& face : characterIcons) {
    if (face) face->SetIsWorking(!value);
  }
  const Color colour = value ? colorTimerFinishedWork : colorTimerWorking;
  SetColor(textJobTimes, colour);
  SetColor(textTimerUnit, colour);
  SetColor(iconTimer, colour);
}

std::vector<int> ShopInfoUI::CharaIDs() const {
  std::vector<int> ids;
  for (const auto& face : characterIcons) {
    // Id 0 means nobody. Passed on, it would match the first empty slot when the member list
    // searches by character.
    if (face && face->CharaID() != 0) ids.push_back(face->CharaID());
  }
  return ids;
}

void ShopInfoUI::DestroyFaces() {
  for (const auto& face : characterIcons) {
    if (face) Destroy(face->gameObject());
  }
  characterIcons.clear();
}

// The unit text is left out on purpose of this switch: GenerateText is given it during the count,
// and callers hide it themselves.
void ShopInfoUI::ShowCountdown(bool shown) {
  SetActive(textJobTimes, shown);
  SetActive(iconTimer, shown);
}

void ShopInfoUI::Initialize(Shared<Data::JobData> job, Ref<Component> host) {
  StopTimeCountProc();
  DestroyFaces();
  if (job && job->MasterJob()) ShopName(job->MasterJob()->job_title);
  if (job && job->IsProgress(true)) {
    Set(job, host);
    return;
  }
  SetIsFinishWork(false);
  isEndWorking = false;
  ShowCountdown(false);
  SetActive(textTimerUnit, false);
  SetStatus(ShopStatus::Wait);
}

// Expects the old faces and countdown to be gone, as Initialize sees to: faces are appended here,
// and the coroutine handle is overwritten without a stop.
void ShopInfoUI::Set(Shared<Data::JobData> job, Ref<Component> host) {
  if (!job || !job->Data || job->Characters().IsNull()) return;
  for (const int id : job->CharacterIDs()) {
    if (!faceTemplate || !rootCharacter) break;
    const Ref<CharacterIcon> face = Instantiate(faceTemplate, rootCharacter);
    if (!face) continue;
    face->gameObject()->SetActive(true);
    face->Initialize(id, true);
    characterIcons.push_back(face);
  }
  endTime = job->EndTime();
  SetIsFinishWork(false);
  isEndWorking = false;
  ShowCountdown(true);
  // Where the bubble stands now is the starting point: only later changes are told.
  if (rendererHukidasiOutside) isOutSideInfo = !rendererHukidasiOutside->isVisible();
  SetStatus(ShopStatus::Working);
  if (host) {
    timeCountHost = host;
    timeCountProc = host->StartCoroutine(TimeCountProc());
  }
}

Step ShopInfoUI::TimeCountProc() {
  const Ref<ShopInfoUI> self = this;
  // The loop does not stop when the job ends, because a finished bubble must still report leaving
  // and entering the screen. It ends with StopTimeCountProc or once the bubble itself is gone.
  while (self) {
    CountFrame();
    co_await NextFrame();
  }
}

void ShopInfoUI::CountFrame() {
  UpdateRimitTime();
  if (!rendererHukidasiOutside) return;
  const bool visible = rendererHukidasiOutside->isVisible();
  // The two flags are opposites while nothing changes, so equality means a crossing. On screen
  // isOutSideInfo is false; when visible turns false they match, the flag becomes true and the
  // listener is told true, once.
  if (visible == isOutSideInfo) {
    isOutSideInfo = !visible;
    inOutScreenInfoAction(isOutSideInfo);
  }
}

void ShopInfoUI::UpdateRimitTime() {
  // Measured afresh from the fixed end time, so uneven frames add no drift. With 0.4 seconds left
  // the count goes on; at 0, or at -3600 for a job that ended an hour ago, the code below finishes
  // it.
  const TimeSpan remaining = endTime - App::GameTimer::Now();
  if (remaining.TotalSeconds() > 0) {
    JobsTimerTextGenerator::GenerateText(remaining, textJobTimes, textTimerUnit);
    return;
  }
  if (isEndWorking) return;
  SetText(textJobTimes, Localize::LocalizeManager::Get("JOBS_JOBSINFO_FINISHED_JOBS"));
  // A job that ended while the app was away still has the days unit of its last count beside it.
  SetActive(textTimerUnit, false);
  SetIsFinishWork(true);
  SetStatus(ShopStatus::EndWork);
  const auto list = MemberList::MemberListUI::Instance();
  const auto edges = OutSideShop::OutSideShopInfoManager::Instance();
  for (const int id : CharaIDs()) {
    if (list) list->SetFinishJobCharacter(id);
    if (edges) edges->ChangeWorkingStatus(id, false);
  }
  endPartTimeAction();
  // Set last, so IsEndWorking still reads false while endPartTimeAction runs. From the next frame
  // on it keeps the ending from being repeated.
  isEndWorking = true;
}

void ShopInfoUI::Reset() {
  StopTimeCountProc();
  DestroyFaces();
  SetIsFinishWork(false);
  isEndWorking = false;
  ShowCountdown(false);
  SetActive(textTimerUnit, false);
  SetStatus(ShopStatus::Wait);
}

Step ShopInfoUI::PlayAnimAttention() {
  if (!animAttention) co_return;
  const Ref<Animation> anim = animAttention;
  anim->SetEnabled(true);
  if (anim->isPlaying()) anim->Stop();
  anim->Play("Hukidasi_Attention");
  co_await While([anim] { return anim && anim->IsPlaying("Hukidasi_Attention"); });
  // The animation may have been destroyed during the wait, which also ends the wait, hence the
  // second check.
  if (anim) anim->SetEnabled(false);
}

void ShopInfoUI::StopTimeCountProc() {
  timeCountProc.Stop();
  timeCountProc = nullptr;
  timeCountHost = nullptr;
}

}  // namespace TAVRO::SceneJOBS::UI::ShopMark
