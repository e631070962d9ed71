/*
 * Gives the map's panels their shared behaviour: set-up, the test whether a part is open, the
 * clips and the dialogs that tell why it is closed. The builder names and places a copy before it
 * calls Initialize, as the label is taken from the object's name. For a part locked by items the
 * dialog's buttons lead to CloseModal or to PartUnlock, which sends the request, marks the
 * progress row and then closes the dialog too. modalCommon and prevRenderTypeByOpenModal carry the
 * state from opening to closing.
 */
#include "quest/map/coma/base_coma.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "net/api/quest.h"
#include "net/master/battle_stage_data_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/clip_playback.h"
#include "quest/ui/next_open_require_modal_setting.h"
#include "quest/ui/part_unlock_modal_ui.h"
#include "quest/ui/quest_sound_system.h"
#include "quest/ui/quest_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_common.h"

namespace TAVRO::SceneQuest::Coma {

COMPONENT(CardInfoButtonUI)

namespace {

using Common::Loading::LoadingManager;
using Data::QuestClearDataManager;
using Localize::LocalizeManager;
using SceneHome::UI::PhoneUIManager;

}  // namespace

void BaseComa::Initialize(PartType type, int id, MapType map, const Ref<Texture>& picture) {
  if (picture) SetTexture(comaImage.get(), picture);
  comaType = type;
  myID = id;
  mapType = map;
  SetButtonListener(comaButton.get(), {this, &BaseComa::OnButton});
  // The names "back" and "next" give an empty label; any other name, such as "3", is shown as it
  // is.
  if (textStageNum) {
    const std::string& name = gameObject()->name;
    SetText(textStageNum.get(), name == "back" || name == "next" ? "" : name);
  }
  PlayUnlockAnim(true);
  SetDropCardInfo();
}

void BaseComa::SetDropCardInfo() { SetActive(cardInfoUI.get(), false); }

void BaseComa::setOutLineColor(Color color) {
  // An outline colour with alpha 0 counts as no colour, and the panel keeps the one its template
  // has.
  if (color.a == 0) return;
  for (const Ref<Outline>& outline : {outline1.get(), outline2.get()})
    if (outline) outline->effectColor = color;
}

// Stars are counted for the map type that ComaDataManager holds at the moment of the call, so the
// answer can differ after a switch. ChangeActiveMapType therefore sets the type before it
// refreshes the locks.
bool BaseComa::CheckPartOpenRequirement() const {
  const auto part = QuestSystem::GetPartMasterData(myID);
  if (!part) return false;
  if (part->IsUnlockItem()) {
    // A missing progress row counts as not unlocked, so the part stays closed.
    const auto row = QuestClearDataManager::GetPartClearInfo(myID);
    return row && row->is_item_unlock != 0;
  }
  return part->IsHaveNeedStar(QuestClearDataManager::GetAllGetStar(
      ComaDataManager::QuestCode(), ComaDataManager::ChapterNum(),
      ToInt(ComaDataManager::MapTypeInfo())));
}

bool BaseComa::IsWaitingToOpen() const {
  const Array<int>& waiting = Option().notOpenPartIDs;
  return waiting.Any([&](int id) { return id == myID; });
}

// With `isNotOpenCheck` a part that still waits for its lock to open is passed over; without it
// that test is skipped. A part with no progress row counts as never played and gets the clip.
void BaseComa::PlayUnlockAnim(bool isNotOpenCheck) {
  if (isNotOpenCheck && IsWaitingToOpen()) return;
  if (!CheckPartOpenRequirement() || IsChapterPanel(comaType) || !anim) return;
  const auto row = QuestClearDataManager::GetNowModeClearInfo(myID);
  if (row && row->is_play) return;
  anim->SetEnabled(true);
  anim->Play(kUnlockClip);
}

void BaseComa::SetEnableRankSMark(bool enable) { SetActive(imageRankS.get(), enable); }

bool BaseComa::IsExistPartInMasterBattleStageData(int partID) {
  return static_cast<bool>(Data::BattleStageDataManager::Get(partID));
}

// The name is taken by value because a coroutine can outlive its caller's string; a reference
// could then dangle.
Step BaseComa::PlayAnim(std::string animName) { co_await UI::PlayClipToEnd(anim.get(), animName); }

Step BaseComa::PlayOpenAnim() { co_await PlayAnim(std::string(kAddClip)); }
Step BaseComa::PlayLockOpenAnim() { co_await PlayAnim(std::string(kLockOpenClip)); }

void BaseComa::OnButton() { UI::QuestSoundSystem::PlaySE(SeId::Select); }

void BaseComa::RunTutorialTapEvent() {
  if (tapEvent_tutorial) tapEvent_tutorial();
}

// No star count applies here, so the dialog gets false and two zeros, where a star lock passes
// true and its counts.
Step BaseComa::CreateNotExistPartModal() {
  co_await UI::NextOpenRequireModalSetting::CreateNextOpenRequireModal(
      fmt::format(fmt::runtime(LocalizeManager::Get("QUEST_NEXT_OPEN_REQUIRE_NOT_EXIST_PART")),
                  myID),
      false, 0, 0);
}

// The lock's kind picks the dialog. A part locked by items gets the one that can unlock it; one
// with a need_star of 30 gets the text with 30 filled in and the gauge from the present count to
// 30.
Step BaseComa::CreateNextOpenRequireModal() {
  const auto part = QuestSystem::GetPartMasterData(myID);
  if (!part) co_return;
  if (part->IsUnlockItem()) {
    co_await CreatePartUnlockModal(LocalizeManager::Get("QUEST_PART_UNLOCK_MODAL_TEXT"), myID,
                                   part->unlock_item);
    co_return;
  }
  co_await UI::NextOpenRequireModalSetting::CreateNextOpenRequireModal(
      fmt::format(fmt::runtime(LocalizeManager::Get("QUEST_NEXT_OPEN_REQUIRE_MODAL_PART_TEXT")),
                  part->need_star),
      true, QuestSystem::GetNowGetResultNum(), part->need_star);
}

Step BaseComa::CreatePartUnlockModal(std::string requireText, int partID,
                                     Array<Shared<Network::Response::ItemCount>> unlockItem) {
  // Both early exits come before the phone frame is touched, so a dialog that cannot be made
  // leaves nothing to restore.
  if (!partUnlockModalTemplate) co_return;
  const Ref<GameObject> dialog = Instantiate(partUnlockModalTemplate.get());
  if (!dialog) co_return;
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance()) {
    // The phone frame's mode is noted before it is overwritten; CloseModal puts it back from this
    // field.
    prevRenderTypeByOpenModal = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  UI::QuestSoundSystem::PlaySE(SeId::ShowPopup);
  partUnlockModalUI = dialog->GetComponent<UI::PartUnlockModalUI>();
  if (partUnlockModalUI)
    partUnlockModalUI->Initialize({this, [this] { StartCoroutine(CloseModal()); }}, requireText,
                                  unlockItem);
  modalCommon = dialog->GetComponent<Modal::ModalCommon>();
  if (modalCommon) {
    // The dialog is to stay up until CloseModal calls Finish, since PartUnlock still waits for the
    // server's answer behind it.
    modalCommon->IsAutoFinish = false;
    modalCommon->Init2Button(LocalizeManager::Get("QUEST_PART_UNLOCK_MODAL_TITLE"), requireText,
                             LocalizeManager::Get("QUEST_PART_UNLOCK_MODAL_CANCEL"),
                             {this, [this] { StartCoroutine(CloseModal()); }},
                             LocalizeManager::Get("QUEST_PART_UNLOCK_MODAL_CONF_BUTTON"),
                             {this, [this, partID] { StartCoroutine(PartUnlock(partID)); }}, true,
                             true, false);
  }
}

// Input is off while the dialog closes, so a second tap cannot start another closing. With no
// dialog held, only input is switched off and on again.
Step BaseComa::CloseModal() {
  EventSystemInstance::SetEnabled(false);
  // A local reference keeps hold of the frame, as the callback below clears the member while
  // Finish is still being awaited.
  if (const Ref<Modal::ModalCommon> frame = modalCommon) {
    if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance())
      phone->SetCurrentRenderType(
          static_cast<PhoneUIManager::RenderType>(prevRenderTypeByOpenModal));
    // The frame destroys the dialog at its end; then the panel forgets it.
    co_await frame->Finish({this, [this] {
                              modalCommon = nullptr;
                              partUnlockModalUI = nullptr;
                            }});
  }
  EventSystemInstance::SetEnabled(true);
}

// Input goes off before the request is sent, so a second tap on the button cannot send it again.
// The answer's status is read once and decides on the toast, the local row and the clip; the
// dialog closes in either case.
Step BaseComa::PartUnlock(int partID) {
  EventSystemInstance::SetEnabled(false);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  auto request = New<Network::Api::QuestOpenPart>();
  request->post_data.part_id = partID;
  co_await request->Send(false);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  // A refused unlock spends nothing: its toast and an opened lock would show the failure as a
  // success, so the lock stays shut and nothing is said.
  const bool unlocked = request->Status == Network::Status::Success;
  if (unlocked) {
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("QUEST_PART_UNLOCK_TORST"));
    // CheckPartOpenRequirement reads this row, so marking it here opens the part at once, without
    // fetching the progress again. If there is no row, nothing is marked.
    if (const auto row = QuestClearDataManager::GetPartClearInfo(partID)) row->is_item_unlock = 1;
    UI::QuestUI::SetNowHaveKeyItemNum();
  }
  co_await CloseModal();
  EventSystemInstance::SetEnabled(true);
  // The clip waits until the dialog is gone. The call is virtual: on a boss panel BattleComa also
  // swaps its lock objects afterwards.
  if (unlocked) co_await PlayLockOpenAnim();
}

}  // namespace TAVRO::SceneQuest::Coma
