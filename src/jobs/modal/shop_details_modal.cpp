/*
 * Lets the player fill a job's places with characters and start it. Open wraps the caller's
 * actions and runs OpenProc, which shows the dialog and has Set build one JoinCharacterIcon per
 * place. The places in joinCharacters hold the choice: a tap opens the character selection,
 * OnCharacterChosen writes the answer back, and UpdateJobsStatus derives the member count, the
 * total and the start button from them. StartJobsProc sends the places to the server and either
 * reports a refusal or plays the start presentation. Every way out goes through Close, whose flags
 * say who runs closeAction and whether the blur fades.
 */
#include "jobs/modal/shop_details_modal.h"

#include "content/images/general_image_manager.h"
#include "content/images/resources_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/jobs/job_data_manager.h"
#include "home/entry.h"
#include "jobs/dir/dir_manager.h"
#include "jobs/live_instance.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/member/member_list_ui.h"
#include "jobs/modal/select_character_modal.h"
#include "jobs/scene_jobs.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneJOBS::UI::Modal::ShopDetail {
namespace {

using CharacterSelect::OptionSelectCharacter;
using CharacterSelect::SelectCharacterModal;
using Data::JobDataManager;
using Localize::LocalizeManager;
using MemberList::MemberListUI;
using OrbisUtil::ResourcesManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

bool IsBusy(int chara_id) {
  // Busy covers a finished job not yet collected as well as a running one, the same lookup the
  // selection icons use.
  return static_cast<bool>(JobDataManager::GetJobBySetCharaID(chara_id, true, true));
}

void EnableMemberButtons(bool enabled) {
  if (const auto list = MemberListUI::Instance()) list->SetEnableIconButton(enabled);
}

}  // namespace

COMPONENT(JoinCharacterIcon)
COMPONENT(ShopDetailsModal)

void JoinCharacterIcon::Awake() {
  UIBase::Awake();
  SetButtonListener(buttonCharaChange, {this, [this] {
                                          SePlayer::PlaySE(SeId::DecideSmall);
                                          buttonAction();
                                          if (animator) animator->SetBool("Highlighted", true);
                                        }});
}

void JoinCharacterIcon::SetIsLock(bool value) {
  isLock = value;
  SetActive(iconDisabled, value);
}

void JoinCharacterIcon::SetIsBonus(bool value) {
  isBonus = value;
  // An empty place shows no bonus effect whatever the flag says. This reads charaID, so UpdateView
  // sets the id first.
  SetActive(particleL, isBonus && charaID != 0);
}

void JoinCharacterIcon::Initialize(bool is_lock, int chara_id, bool is_bonus) {
  // The lock has to be set first: UpdateView reads it and empties a locked place, so character 5
  // given to a locked place ends as 0.
  SetIsLock(is_lock);
  UpdateView(chara_id, is_bonus);
}

void JoinCharacterIcon::UpdateView(int chara_id, bool is_bonus) {
  charaID = isLock ? 0 : chara_id;
  LoadIcon();
  SetIsBonus(is_bonus);
}

void JoinCharacterIcon::LoadIcon() {
  const bool empty = charaID == 0;
  SetActive(iconCharaNone, empty);
  SetActive(iconCharaLittle, !empty);
  if (!empty && iconCharaLittle) {
    OrbisUtil::GeneralImageManager::Load(
        fmt::format("LittleCharaIcon/icon_chara_little_ch{:03}", charaID), iconCharaLittle);
  }
  if (!iconChange) return;
  // An empty place offers a plus, an occupied one the change icon.
  empty ? ResourcesManager::LoadPlusIcon(iconChange, nullptr)
        : ResourcesManager::LoadChangeIcon(iconChange, nullptr);
}

Ref<ShopDetailsModal> ShopDetailsModal::Instance() { return LiveInstance<ShopDetailsModal>::Get(); }

void ShopDetailsModal::Awake() {
  UIBase::Awake();
  SetButtonListener(buttonClose, {this, [this] {
                                    SePlayer::PlaySE(SeId::Cancel);
                                    Close(true, true);
                                  }});
}

void ShopDetailsModal::OnDestroy() {
  LiveInstance<ShopDetailsModal>::Release(this);
  UIBase::OnDestroy();
}

void ShopDetailsModal::OnBackKey() {
  SePlayer::PlaySE(SeId::Cancel);
  Close(true, true);
}

void ShopDetailsModal::Initialize() {
  LiveInstance<ShopDetailsModal>::Claim(this);
  SetText(textButtonStart, LocalizeManager::Get("JOBS_MODAL_JOBSSETTING_BUTTON_START"));
  SetButtonListener(buttonStart, {this, &ShopDetailsModal::OnPressStart});
  const std::pair<OptionalRef<Text>&, std::pair<const char*, bool>> captions[] = {
      {textCharaTitle, {"JOBS_MODAL_JOBSSETTING_CHARACTER_TITLE", true}},
      {textWorkTimeTitle, {"JOBS_MODAL_JOBSSETTING_TIME_JOBS", false}},
      {textRewardTitle, {"JOBS_MODAL_JOBSSETTING_TITLE_DAILY_SALARY", false}},
      {textNumTitle, {"JOBS_MODAL_JOBSSETTING_TITLE_TOLL", false}},
      {textTotalRewardTitle, {"JOBS_MODAL_JOBSSETTING_TITLE_REWARD_TOTAL", false}},
      {textJobCountTitle, {"JOBS_MODAL_JOBSSETTING_JOBCOUNT_TITLE", false}}};
  for (auto& [text, key] : captions) SetText(text, LocalizeManager::Get(key.first, key.second));
}

void ShopDetailsModal::Open(int job_id, Action<> open_action, Action<> close_action) {
  // What opening switches off, the member buttons and the launcher, closeAction switches on again
  // before the caller's own action runs.
  openAction = {this, [open_action] {
                  EnableMemberButtons(false);
                  Home::SetLauncherEnable(false);
                  open_action();
                }};
  closeAction = {this, [this, close_action] {
                   EnableMemberButtons(true);
                   Home::SetLauncherEnable(true);
                   close_action();
                   ResetStatus();
                 }};
  // On the scene manager's host, which outlives the bubble that was tapped.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(OpenProc(job_id));
}

Step ShopDetailsModal::OpenProc(int job_id) {
  const Ref<ShopDetailsModal> self = this;
  const auto job = JobDataManager::GetJob(job_id);
  if (!job) co_return;
  currentJob = job;
  // Both early returns come before openAction, so an opening that fails leaves the member buttons
  // and the launcher usable.
  if (!animInOut) co_return;
  openAction();
  EventSystemInstance::SetEnabled(false);
  if (const auto scene = SceneJOBS::Instance()) scene->PlayFadeInBlurCamera3D(nullptr);
  gameObject()->SetActive(true);
  Set(job);
  const Ref<Animation> anim = animInOut;
  anim->Play("Shop_Details_In");
  SePlayer::PlaySE(SeId::menu045);
  co_await While([anim] { return anim && anim->IsPlaying("Shop_Details_In"); });
  // Done even when the dialog is gone by now, since input is shared and would otherwise stay off;
  // only the back action needs the dialog alive.
  EventSystemInstance::SetEnabled(true);
  if (self) BackButtonManager::SetBackAction(BackKeyAction());
}

void ShopDetailsModal::ClearJoinCharacter() {
  for (auto it = joinCharacters.rbegin(); it != joinCharacters.rend(); ++it) {
    if (*it) Destroy((*it)->gameObject());
  }
  joinCharacters.clear();
}

void ShopDetailsModal::Set(Shared<Data::JobData> job) {
  ClearJoinCharacter();
  prevJobData = job;
  if (!job) return;
  const auto master = job->MasterJob();
  if (!master) return;
  // The number of free work slots decides how many places are open: with 2 free and room for 3
  // characters, places 1 and 2 open and place 3 is locked.
  const int free = JobDataManager::GetUnSetColumnsCount();
  std::vector<int> suggested = job->CharacterIDs();
  // Removing busy characters moves the rest forward. From {4, 7, 9} with 7 at work, {4, 9}
  // remains: place 1 gets 4, place 2 gets 9 and a third place stays empty.
  std::erase_if(suggested, IsBusy);
  for (int i = 0; i < master->max_character_count; ++i) {
    if (!placeTemplate || !rootCharacter) break;
    const Ref<JoinCharacterIcon> place = Instantiate(placeTemplate, rootCharacter);
    if (!place) continue;
    const int chara = i < static_cast<int>(suggested.size()) ? suggested[i] : 0;
    place->gameObject()->name = fmt::format("Place{}", i + 1);
    place->Initialize(i >= free, IsBusy(chara) ? 0 : chara, job->IsBonusByCharaID(chara));
    // The place stores this action itself, so it captures only a weak reference to the place; if
    // that has expired, OnClickCharaIcon does nothing.
    place->buttonAction = {
        this, [this, weak = Weak<JoinCharacterIcon>(place)] { OnClickCharaIcon(weak.Lock()); }};
    place->gameObject()->SetActive(true);
    joinCharacters.push_back(place);
  }
  SetText(textShopName, master->job_title);
  SetText(textJobCount, Format("{0:#,0}", job->JobCount()));
  ShopMark::ShopIconGenerator::GenerateIcon(iconShop, master->job_code);
  const int seconds = master->need_sec;
  // True from one full hour: 3600 seconds show as 1 hour, 3599 as 59 minutes, the rest being cut
  // off by the integer division.
  const bool hours = seconds > SecondsByOneHour - 1;
  SetText(textWorkTimes,
          std::to_string(hours ? seconds / SecondsByOneHour : seconds / SecondsByOneMinute));
  SetText(textWorkTimeNontation,
          LocalizeManager::Get(hours ? "JOBS_MODAL_JOBSSETTING_JOBTIME_Hour"
                                     : "JOBS_MODAL_JOBSSETTING_JOBTIME_MIN"));
  SetText(textShopInfo, master->detail);
  // Needed before UpdateJobsStatus below, which multiplies it by the number of members.
  dailySalary = job->RewardCoin();
  SetText(textRewards, Format(LocalizeManager::Get("JOBS_MODAL_JOBSSETTING_DAILY_SALARY"),
                              Format("{0:#,0}", dailySalary)));
  UpdateJobsStatus();
}

std::vector<int> ShopDetailsModal::GetJoinCharasID() const {
  std::vector<int> ids;
  for (const auto& place : joinCharacters) {
    // Empty and locked places both hold 0 and are left out, so the size of the result is the
    // member count.
    if (place && place->CharaID() != 0) ids.push_back(place->CharaID());
  }
  return ids;
}

void ShopDetailsModal::UpdateJobsStatus() {
  const int members = static_cast<int>(GetJoinCharasID().size());
  SetText(textNums,
          Format(LocalizeManager::Get("JOBS_MODAL_JOBSSETTING_TOLL"), Format("{0:#,0}", members)));
  // Two members at 500 each show 1,000; with no member the total is 0 and the start button is
  // disabled.
  SetText(textTotalRewards, Format("{0:#,0}", members * dailySalary));
  const bool ready = members >= 1;
  SetButtonInteractable(buttonStart, ready);
  if (animButtonStart) animButtonStart->SetEnabled(ready);
  SetActive(baseButtonStartDisabled, !ready);
  SetActive(filterButtonStartDisabled, !ready);
}

void ShopDetailsModal::OnClickCharaIcon(Ref<JoinCharacterIcon> place) {
  if (!place) return;
  if (place->IsLock()) {
    Common::ToastCommonManager::SetToastCommon(
        LocalizeManager::Get("JOBS_MODAL_JOBSSETTING_NOT_SET_CHARA"));
    return;
  }
  const auto select = SelectCharacterModal::Instance();
  if (!select || !currentJob) return;
  // Set anew at each tap, because the one selection dialog serves all places and its answer must
  // go to the place tapped last.
  select->buttonIconCharaAction = {this, [this, weak = Weak<JoinCharacterIcon>(place)](int id) {
                                     OnCharacterChosen(weak.Lock(), id);
                                   }};
  OptionSelectCharacter option{.selectedID = place->CharaID(), .jobID = currentJob->JobID()};
  for (const auto& other : joinCharacters) {
    // The tapped place is left out, since its character already goes in as selectedID; empty
    // places have nothing to mark.
    if (!other || other == place || other->CharaID() == 0) continue;
    if (!Data::Contains(option.othersSelectedIDs, other->CharaID()))
      option.othersSelectedIDs.push_back(other->CharaID());
  }
  // This dialog is the host, so the selection's countdowns run on it while it stays open beneath.
  select->Open(this, option);
}

void ShopDetailsModal::OnCharacterChosen(Ref<JoinCharacterIcon> tapped, int chara_id) {
  const bool bonus = currentJob && currentJob->IsBonusByCharaID(chara_id);
  for (const auto& place : joinCharacters) {
    if (!place) continue;
    if (place == tapped) {
      // Choosing the character already in the tapped place takes him out. With places 4, 7 and
      // empty, choosing 4 for the first gives empty, 7, empty.
      const bool again = place->CharaID() == chara_id;
      place->UpdateView(again ? 0 : chara_id, again ? false : bonus);
    } else if (place->CharaID() == chara_id) {
      // Keeps a character in one place at most: with 4, 7 and empty, choosing 7 for the first
      // place gives 7, empty, empty.
      place->UpdateView(0, false);
    }
  }
  UpdateJobsStatus();
}

void ShopDetailsModal::OnPressStart() {
  if (GetJoinCharasID().empty()) {
    Common::ToastCommonManager::SetToastCommon(
        LocalizeManager::Get("JOBS_MODAL_JOBSSETTING_NOT_SETTING_CHARA"));
  } else {
    StartCoroutine(StartJobsProc());
  }
  SePlayer::PlaySE(SeId::DecideSmall);
}

// A refused start (a busy character, a slot taken meanwhile) plays no presentation: the server's
// refusal passes the request layer silently, so the start presentation would show a job begun that
// never started. The player is told instead, and the dialog closes over the blur's fade.
Step ShopDetailsModal::StartJobsProc() {
  const Ref<ShopDetailsModal> self = this;
  // Notices are held back during the request and the start presentation; the refusal branch and
  // the presentation's end each let them through again.
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  std::vector<int> ids;
  // Unlike GetJoinCharasID this keeps the positions: 4, empty, 9 is sent as {4, 0, 9}.
  for (const auto& place : joinCharacters) ids.push_back(place ? place->CharaID() : 0);
  // Read before the request, so the map mark refreshed afterwards belongs to the job that was
  // sent.
  const int jobId = currentJob ? currentJob->JobID() : 0;
  const bool started = co_await SceneJOBS::CallJobSetApi(ids, jobId, true);
  if (!self) co_return;
  // Refreshed after a refusal too, as the slots may have changed from what the screen showed.
  if (const auto list = MemberListUI::Instance()) list->UpdateInfo();
  if (const auto map = MapViewManager::Instance()) {
    if (const auto mark = map->GetShopByJobID(jobId)) mark->UpdateInfo(false);
  }
  if (!started) {
    TAVRO::Modal::ModalManager::Open1ButtonM(
        LocalizeManager::Get("JOBS_MODAL_JOBSSETTING_FAILED_TITLE"),
        LocalizeManager::Get("JOBS_MODAL_JOBSSETTING_FAILED"),
        LocalizeManager::Get("JOBS_MODAL_JOBSSETTING_FAILED_BUTTON"), {}, true);
    NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
    Close(true, true);
    co_return;
  }
  if (const auto dir = Dir::DirManager::Instance()) {
    dir->OpenDirStart({this, [this] {
                         NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
                         // On a successful start closeAction waits for the end of the
                         // presentation, so the member buttons and the launcher stay off while it
                         // plays.
                         closeAction();
                       }});
  }
  // Neither end events nor blur fade: the first is left to the presentation's callback above, and
  // the blur stays behind it.
  Close(false, false);
}

void ShopDetailsModal::Close(bool is_play_endevents, bool is_out_blur) {
  StartCoroutine(CloseProc(is_play_endevents, is_out_blur));
}

Step ShopDetailsModal::CloseProc(bool is_play_endevents, bool is_out_blur) {
  if (!animInOut) co_return;
  if (is_out_blur) {
    if (const auto scene = SceneJOBS::Instance()) scene->PlayFadeOutBlurCamera3D(nullptr);
  }
  const Ref<Animation> anim = animInOut;
  anim->Play("Shop_Details_Out");
  // Taps are held only when this closing also runs the end events; otherwise input is left as it
  // is.
  if (is_play_endevents) EventSystemInstance::SetEnabled(false);
  co_await While([anim] { return anim && anim->IsPlaying("Shop_Details_Out"); });
  if (is_play_endevents) {
    EventSystemInstance::SetEnabled(true);
    closeAction();
  }
  // Hidden after closeAction, because these steps run on the dialog and hiding it ends them.
  gameObject()->SetActive(false);
}

void ShopDetailsModal::ResetStatus() {
  // Undoes the look UpdateJobsStatus gives a start button without members. currentJob is kept and
  // replaced by the next opening.
  if (animButtonStart) animButtonStart->SetEnabled(true);
  SetColor(iconButtonStart, Color::White());
  openAction = nullptr;
  closeAction = nullptr;
  prevJobData = nullptr;
}

}  // namespace TAVRO::SceneJOBS::UI::Modal::ShopDetail
