/*
 * Opens and closes the glow-stick choice dialog, from making it out of its template to destroying
 * it. OpenForSlot records the character, blocks taps and starts CreateSupportItemSelectModal on
 * the component that sits on the open preparation dialog. That coroutine builds the dialog, gives
 * it two closing callbacks and plays its opening. Both callbacks end in Close, where the setItem
 * flag decides whether the owner's closeEvent runs before the dialog is destroyed.
 */
#include "battle_prep/support/support_item_select_modal_setting.h"

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/support/support_item_info.h"
#include "battle_prep/support/support_item_select_modal_ui.h"
#include "battle_prep/widgets/header_back_key.h"
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "quest/map/modal_control.h"
#include "quest/ui/quest_sound_system.h"
#include "quest/ui/quest_ui.h"

namespace TAVRO::SceneQuest::UI {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

COMPONENT(SceneQuest::UI::SupportItemSelectModalSetting)

namespace {

bool InQuestLessonStep() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Quest,
                                               Tutorial::TutorialStep::TeamEdit2);
}

}  // namespace

void SupportItemSelectModalSetting::OpenForSlot(int setToCharaNum, int charaId,
                                                Action<> closeEvent) {
  const Ref<BattlePrepareModalUI> dialog = BattlePrepareModalSetting::Dialog();
  const Ref<SupportItemSelectModalSetting> owner =
      dialog ? dialog->GetComponent<SupportItemSelectModalSetting>() : nullptr;
  if (!owner) return;
  // The character is recorded before the coroutine starts, because the dialog's Initialize reads
  // it back to choose which glow sticks to list.
  SupportItemInfo::SupportItemInfo::SelectCharaID(charaId);
  BattlePrepareModalSetting::SetIsOpenCyalumeSelectModal(true);
  BattlePrepareModalSetting::SetActiveBlockTap(true);
  // Started on the owner, since a static method has no component of its own to run a coroutine.
  owner->StartCoroutine(owner->CreateSupportItemSelectModal(setToCharaNum, std::move(closeEvent)));
}

Step SupportItemSelectModalSetting::CreateSupportItemSelectModal(int setToCharaNum,
                                                                 Action<> onClose) {
  if (!supportItemSelectModalTemplate) co_return;
  if (onClose) closeEvent = std::move(onClose);
  const Ref<GameObject> place = GameObject::Find("SupportItemSelectModalParent");
  // Made under the serialized parent, then moved below the scene object of that name if there is
  // one; otherwise it stays where it was made.
  const Ref<GameObject> made =
      Instantiate(supportItemSelectModalTemplate, supportItemSelectModalParent);
  if (made && place) made->transform()->SetParent(place->transform());
  supportItemSelectModalUI = made ? made->GetComponent<SupportItemSelectModalUI>() : nullptr;
  if (!supportItemSelectModalUI) co_return;
  made->SetActive(true);
  // The header's back action is set only while the quest scene is loaded. DestroyModal removes it
  // by the same key under the same condition, so the two must change together.
  if (OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest))
    QuestUI::SetOnBackButton(HeaderBackKey(),
                             {this, &SupportItemSelectModalSetting::CloseSupportItemSelectModal});
  supportItemSelectModalUI->Initialize(
      {this, &SupportItemSelectModalSetting::CloseSupportItemSelectModalAndSetItem},
      {this, &SupportItemSelectModalSetting::CloseSupportItemSelectModal}, setToCharaNum);
  made->transform()->SetAsLastSibling();
  modalControl = made->GetComponent<ModalControl::ModalControl>();
  QuestSoundSystem::PlaySE(SeId::ShowPopup);
  if (modalControl) co_await modalControl->In();
  // Set only after the opening has been awaited, so this step doesn't report the dialog as open
  // while it is still coming in.
  if (InQuestLessonStep()) BattlePrepareModalSetting::IsOpenSupportItemSelectModal(true);
}

int SupportItemSelectModalSetting::HeaderBackKey() const { return HeaderBackKeyOf(gameObject()); }

// The back key still acts while UI input is off: pressed while the dialog closes, it would close it
// a second time and run the owner's action twice.
void SupportItemSelectModalSetting::CloseSupportItemSelectModalAndSetItem() {
  if (!isClosing) StartCoroutine(Close(true));
}

void SupportItemSelectModalSetting::CloseSupportItemSelectModal() {
  if (!isClosing) StartCoroutine(Close(false));
}

void SupportItemSelectModalSetting::SetItemAndDestroyModal() {
  // The callback runs while the dialog still exists, so it has to come before DestroyModal clears
  // the reference tested here.
  if (supportItemSelectModalUI && closeEvent) closeEvent();
  DestroyModal();
}

void SupportItemSelectModalSetting::DestroyModal() {
  BattlePrepareModalSetting::SetActiveBlockTap(false);
  if (OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest))
    QuestUI::RemoveOnBackButton(HeaderBackKey());
  if (supportItemSelectModalUI) Destroy(supportItemSelectModalUI->gameObject());
  supportItemSelectModalUI = nullptr;
  modalControl = nullptr;
}

Step SupportItemSelectModalSetting::Close(bool setItem) {
  isClosing = true;
  // Input stays off through the closing animation and the removal, so a tap can't reach a cell of
  // a dialog on its way out.
  EventSystemInstance::SetEnabled(false);
  // Without its control the dialog goes at once.
  if (modalControl) {
    SePlayer::PlaySE(SeId::ShowPopup);
    co_await modalControl->FinishNotDestroy();
  }
  if (setItem)
    SetItemAndDestroyModal();
  else
    DestroyModal();
  EventSystemInstance::SetEnabled(true);
  if (InQuestLessonStep()) BattlePrepareModalSetting::IsSetSupportItem(true);
  BattlePrepareModalSetting::SetIsOpenCyalumeSelectModal(false);
  // Released last: until then both closing callbacks return without starting another Close.
  isClosing = false;
}

}  // namespace TAVRO::SceneQuest::UI
