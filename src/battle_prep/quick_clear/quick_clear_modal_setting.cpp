/*
 * Opens the quick clear dialog of one part, closes it, and swaps it for the battle preparation,
 * all through one singleton host. Create and Close run as coroutines on the host: each turns input
 * off, plays the dialog's entrance or exit, and then gives input back or leaves that to the
 * preparation. The host keeps the dialog, its animation control and the part's ID between the two.
 * The static services reach the dialog through OpenDialog and do nothing when it returns null, so
 * callers need not check first.
 */
#include "battle_prep/quick_clear/quick_clear_modal_setting.h"

#include "battle_prep/entry.h"
#include "battle_prep/quick_clear/quick_clear_modal_ui.h"
#include "battle_prep/reset/reset_battle_count_modal_ui.h"
#include "battle_prep/widgets/header_back_key.h"
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "quest/map/modal_control.h"
#include "quest/ui/quest_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::QuickClearModalSetting)

using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

Ref<QuickClearModalUI> OpenDialog() {
  return QuickClearModalSetting::IsExistInstance() ? QuickClearModalSetting::Dialog() : nullptr;
}

}  // namespace

Ref<QuickClearModalSetting> QuickClearModalSetting::Host() {
  if (IsExistInstance()) return Instance();
  // A scene may carry the host; otherwise it comes from its own template and lives on.
  if (const Ref<GameObject> prefab = Resources::Load<GameObject>(kHostPath))
    SetDestroyOnLoad(Instantiate(prefab));
  return Instance();
}

Ref<QuickClearModalUI> QuickClearModalSetting::Dialog() {
  if (!IsExistInstance()) return nullptr;
  const Ref<QuickClearModalUI> dialog = Instance()->quickClearModalUI;
  return dialog ? dialog : nullptr;
}

// Create registers the back button under this key and DestroyDialog removes it under the same one,
// so both must take it from here.
int QuickClearModalSetting::BackId() const { return HeaderBackKeyOf(gameObject()); }

Step QuickClearModalSetting::CreateQuickClearModal(int partID) {
  const Ref<QuickClearModalSetting> host = Host();
  co_await host->StartCoroutine(host->Create(partID));
}

Step QuickClearModalSetting::Create(int part) {
  // This test comes before input is turned off, so leaving here needs no restore.
  if (!quickClearModalTemplate) co_return;
  EventSystemInstance::SetEnabled(false);
  partID = part;
  const Ref<GameObject> made = Instantiate(quickClearModalTemplate);
  quickClearModalUI = made ? made->GetComponent<QuickClearModalUI>() : nullptr;
  if (!quickClearModalUI) {
    // Input went off above, so a failed creation must turn it on again or the player could no
    // longer tap anything.
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  if (OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest))
    QuestUI::SetOnBackButton(BackId(), {this, &QuickClearModalSetting::CloseQuickClearModal});
  QuestUI::SetAlphaAdModalButtonUI(false);
  modalControl = made->GetComponent<ModalControl::ModalControl>();
  made->SetActive(true);
  // Both callbacks lead to Close on this host: the first with false, a plain close, the second
  // with true, which goes on to the battle preparation.
  quickClearModalUI->Initialize(partID, {this, &QuickClearModalSetting::CloseQuickClearModal},
                                {this, &QuickClearModalSetting::CloseQuickClearModal_NotAction});
  SePlayer::PlaySE(SeId::ShowPopup);
  if (modalControl) co_await modalControl->In();
  EventSystemInstance::SetEnabled(true);
}

bool QuickClearModalSetting::IsExistQuickClearModal() { return static_cast<bool>(OpenDialog()); }

void QuickClearModalSetting::SetActiveQuickClearModalUI(bool active) {
  if (const auto dialog = OpenDialog()) dialog->gameObject()->SetActive(active);
}

void QuickClearModalSetting::UpdateDropItemHaveCount() {
  if (const auto dialog = OpenDialog()) dialog->UpdateDropItemHaveCount();
}

void QuickClearModalSetting::SetClearButtonInfo() {
  if (const auto dialog = OpenDialog()) dialog->SetClearButtonInfo();
}

void QuickClearModalSetting::SetActiveAdModalButtonUI() {
  if (const auto dialog = OpenDialog()) dialog->SetActiveAdModalButtonUI();
}

void QuickClearModalSetting::SetInteractableAllDropItem(bool active) {
  if (const auto dialog = OpenDialog()) dialog->SetInteractableAllDropItem(active);
}

// The back key still acts while UI input is off: pressed while the dialog closes, it would close it
// a second time, and after the preparation button open the preparation twice.
void QuickClearModalSetting::CloseQuickClearModal() {
  if (!isClosing && quickClearModalUI) StartCoroutine(Close(false));
}

void QuickClearModalSetting::CloseQuickClearModal_NotAction() {
  if (!isClosing && quickClearModalUI) StartCoroutine(Close(true));
}

// A plain close also hides the advert buttons, refreshes the key item count and plays the select
// sound; the way to the preparation skips these three.
Step QuickClearModalSetting::Close(bool toPreparation) {
  if (!modalControl) co_return;
  // Set before the first wait, so a second close request during the exit animation is turned away.
  isClosing = true;
  if (!toPreparation) {
    QuestUI::SetActiveAllAdModalButtonUI(false);
    QuestUI::SetNowHaveKeyItemNum();
  }
  EventSystemInstance::SetEnabled(false);
  if (!toPreparation) SePlayer::PlaySE(SeId::Select);
  SePlayer::PlaySE(SeId::ShowPopup);
  co_await modalControl->FinishNotDestroy();
  // Runs after the exit has finished, because it destroys the object being animated and drops
  // modalControl.
  DestroyDialog();
  // The host outlives the dialog, so a flag left set would block closing the next one.
  isClosing = false;
  // The preparation's opening gives input back once it is ready.
  if (toPreparation) {
    // DestroyDialog leaves partID alone, so it still names the part that was just closed.
    co_await BattlePrepareModalSetting::CreateBattlePrepareModal(partID);
    co_return;
  }
  EventSystemInstance::SetEnabled(true);
}

// Clearing both references makes Dialog return null, which turns the static services into no-ops
// and lets a repeated call leave at once.
void QuickClearModalSetting::DestroyDialog() {
  if (!quickClearModalUI) return;
  if (OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest))
    QuestUI::RemoveOnBackButton(BackId());
  Destroy(quickClearModalUI->gameObject());
  quickClearModalUI = nullptr;
  modalControl = nullptr;
}

void SetActivePartModals(bool active) {
  QuickClearModalSetting::SetActiveQuickClearModalUI(active);
  ResetBattleCountModalSetting::SetActiveResetBattleCountModalUI(active);
}

bool IsExistQuickClearModal() { return QuickClearModalSetting::IsExistQuickClearModal(); }

void RefreshQuickClearModal() {
  QuickClearModalSetting::UpdateDropItemHaveCount();
  QuickClearModalSetting::SetClearButtonInfo();
  QuickClearModalSetting::SetActiveAdModalButtonUI();
}

// Ends the two hosts directly, without going through Close here.
void DestroyPartModals() {
  QuickClearModalSetting::DestroySingleton();
  ResetBattleCountModalSetting::DestroySingleton();
}

}  // namespace TAVRO::SceneQuest::UI
