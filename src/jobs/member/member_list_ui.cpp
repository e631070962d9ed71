/*
 * Builds the icons of the work slots and keeps them in step with the slots and their jobs. The
 * list makes icons for slots that have a master row, leaving out VIP slots unless the held shop
 * list says the player subscribes. An icon stores its column number and reads slot and job from
 * JobDataManager whenever it updates. Changes made to a single icon by character id touch the
 * display alone and last until its next update.
 */
#include "jobs/member/member_list_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/jobs/job_data_manager.h"
#include "jobs/live_instance.h"
#include "jobs/map/character_icon.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/scene_jobs.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneJOBS::UI::MemberList {
namespace {

using Data::JobDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// The shop list held from this run says the player subscribes.
bool ShopListSaysVip() {
  // With no shop list held, the player counts as not subscribing.
  const auto list = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  return list && list->IsVip();
}

}  // namespace

COMPONENT(MemberIcon)
COMPONENT(MemberListUI)

void MemberIcon::Awake() {
  UIBase::Awake();
  SetButtonListener(buttonChara, {this, [this] {
                                    SePlayer::PlaySE(SeId::DecideSmall);
                                    buttonActionChara();
                                  }});
}

void MemberIcon::Initialize(int no, bool skip_check_open) {
  columnNo = no;
  skipCheckOpen = skip_check_open;
  UpdateInfo();
}

Shared<Data::JobColumnData> MemberIcon::ColumnData() const {
  return JobDataManager::GetColumn(columnNo);
}

bool MemberIcon::IsVip() const {
  const auto slot = ColumnData();
  return slot && slot->IsVip();
}

// The order of the three setters matters: SetIsFinished needs isOpen, and SetCharaID draws the
// face from isFinished. For character 12 with an ended job still in progress on an open slot,
// isFinished becomes true first, and the face is then set up as 12, not working. Without a slot
// the icon keeps its last state.
void MemberIcon::UpdateInfo() {
  const auto slot = ColumnData();
  if (!slot) return;
  const auto job = JobDataManager::GetJobBySetCharaID(slot->SetCharaID(), true, true);
  bool ended = false;
  if (job) {
    jobID = job->JobID();
    ended = job->IsEnd();
  }
  SetIsOpen(skipCheckOpen || slot->IsOpen());
  SetIsFinished(ended);
  SetCharaID(job && job->IsProgress(true) ? slot->SetCharaID() : 0);
}

void MemberIcon::SetIsOpen(bool value) {
  isOpen = value;
  if (iconCharacter) SetActive(iconCharacter->gameObject(), value);
  SetActive(iconLock, !value);
}

void MemberIcon::SetIsFinished(bool value) {
  // A locked slot is never finished, whatever the caller passes.
  isFinished = value && isOpen;
  if (iconCharacter) iconCharacter->SetIsWorking(!isFinished);
  SetActive(iconFinish, isFinished);
}

void MemberIcon::SetCharaID(int value) {
  charaID = value;
  if (iconCharacter) iconCharacter->Initialize(charaID, !isFinished);
  SetActive(iconNone, charaID == 0);
  // An empty slot cannot stay finished. UpdateInfo relies on this when an ended job no longer
  // counts as in progress: the mark it has just set is cleared here.
  if (charaID == 0) SetIsFinished(false);
}

Ref<MemberListUI> MemberListUI::Instance() { return LiveInstance<MemberListUI>::Get(); }

void MemberListUI::Awake() {
  UIBase::Awake();
  LiveInstance<MemberListUI>::Claim(this);
}

void MemberListUI::OnDestroy() {
  LiveInstance<MemberListUI>::Release(this);
  UIBase::OnDestroy();
}

void MemberListUI::Initialize() {
  // Clearing first lets Initialize run again without doubling the icons. VIP slots are chosen only
  // while building, so a change of subscription shows after another Initialize, not after
  // UpdateInfo.
  ClearMemberIcons();
  CreateMemberIcons();
  SetText(textTitle, LocalizeManager::Get("JOBS_AVALIABLE_JOBCHARACTER_TITLE"));
  SetText(textVipTitle, LocalizeManager::Get("JOBS_AVALIABLE_JOBCHARACTER_VIP_ORDER"));
  const bool vip = ShopListSaysVip();
  SetActive(rectBase, vip);
  SetActive(rectBase2, !vip);
  if (!vip) SetActive(textVipTitle, false);
}

void MemberListUI::ClearMemberIcons() {
  for (auto* list : {&membarIcons, &vipMemberIcons}) {
    for (const auto& icon : *list) {
      if (icon) Destroy(icon->gameObject());
    }
    list->clear();
  }
}

void MemberListUI::CreateMemberIcons() {
  if (!iconTemplate) return;
  const bool vip = ShopListSaysVip();
  for (const auto& slot : JobDataManager::JobColmunDatas()) {
    if (!slot->MasterColmun() || (slot->IsVip() && !vip)) continue;
    const Ref<Transform> parent = slot->IsVip() ? layoutVipMember : layoutMember;
    if (!parent) continue;
    const Ref<MemberIcon> icon = Instantiate(iconTemplate, parent);
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    icon->gameObject()->name = fmt::format("Slot{}", slot->ColumnNo());
    icon->Initialize(slot->ColumnNo(), false);
    // The press passes on a weak reference, which locks to null once the icon is gone;
    // OnPressMemberIcon returns on that.
    icon->buttonActionChara = {
        this, [this, weak = Weak<MemberIcon>(icon)] { OnPressMemberIcon(weak.Lock()); }};
    // The app is prepared again on every return, also under an open details dialog: an icon made
    // then takes the buttons' held state, or it would scroll the map under the dialog.
    icon->SetButtonInteractable(enableIconButton);
    membarIcons.push_back(icon);
  }
}

void MemberListUI::UpdateInfo() {
  for (const auto& slot : JobDataManager::JobColmunDatas()) {
    if (!slot->MasterColmun()) continue;
    for (const auto& icon : membarIcons) {
      if (icon && icon->ColumnNo() == slot->ColumnNo()) icon->UpdateInfo();
    }
  }
}

Ref<MemberIcon> MemberListUI::FindByChara(int chara_id) const {
  for (const auto* list : {&membarIcons, &vipMemberIcons}) {
    for (const auto& icon : *list) {
      if (icon && icon->CharaID() == chara_id) return icon;
    }
  }
  return nullptr;
}

// Called by a bubble whose countdown has just ended, so the icon turns to finished without the job
// data being read again. A character with no icon is ignored.
void MemberListUI::SetFinishJobCharacter(int chara_id) {
  if (const auto icon = FindByChara(chara_id)) icon->SetIsFinished(true);
}

void MemberListUI::RemoveJobCharacter(int chara_id) {
  // Id 0 empties the icon and takes its finished mark away. The job id stays behind, but a press
  // stops at the zero character id before using it.
  if (const auto icon = FindByChara(chara_id)) icon->SetCharaID(0);
}

void MemberListUI::SetEnableIconButton(bool value) {
  enableIconButton = value;
  for (const auto* list : {&membarIcons, &vipMemberIcons}) {
    for (const auto& icon : *list) {
      if (icon) icon->SetButtonInteractable(value);
    }
  }
}

void MemberListUI::OnPressMemberIcon(Ref<MemberIcon> icon) {
  if (!icon) return;
  // Locked slots are answered first: a VIP one opens the VIP dialog, another shows a toast with
  // the level it needs. An open slot with nobody in it does nothing, and one at work scrolls the
  // map to its job if that job has a mark.
  if (!icon->IsOpen()) {
    if (icon->IsVip()) {
      if (const auto scene = SceneJOBS::Instance()) scene->OpenVipModal();
      return;
    }
    const auto slot = icon->ColumnData();
    if (slot && slot->MasterColmun()) {
      Common::ToastCommonManager::SetToastCommon(
          Format(LocalizeManager::Get("JOBS_AVALIABLE_JOBCHARACTER_UNLOCK_TERMS"),
                 slot->MasterColmun()->need_lv));
    }
    return;
  }
  if (icon->CharaID() == 0) return;
  const auto map = MapViewManager::Instance();
  if (!map) return;
  if (const auto mark = map->GetShopByJobID(icon->JobID())) map->MoveScrollByShop(mark, true);
}

}  // namespace TAVRO::SceneJOBS::UI::MemberList
