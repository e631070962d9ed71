/*
 * Hosts the battle preparation dialog and gives other screens static access to it.
 * CreateBattlePrepareModal finds or makes the host, whose Create coroutine builds the dialog,
 * plays its opening animation and passes it to the player or to a lesson through StartFollowUp.
 * Static calls meant for the dialog go through OpenDialog and have no effect, or return null or
 * false, when none is open. Closing asks the dialog's PrevMenu first; if that agrees, CloseModal
 * plays the closing animation and OnFinishClose tears the dialog down. The support item and card
 * info flags and the card info close event belong to the host instead.
 */
#include "battle_prep/entry.h"

#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/widgets/header_back_key.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "data/quests/part_code.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/entry.h"
#include "quest/map/modal_control.h"
#include "quest/ui/quest_sound_system.h"
#include "quest/ui/quest_ui.h"

namespace TAVRO::SceneQuest::UI {

using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

namespace {

// Avoids Host() on purpose of its callers' needs: asking about the dialog must not create a host.
Ref<BattlePrepareModalUI> OpenDialog() {
  return BattlePrepareModalSetting::IsExistInstance()
             ? BattlePrepareModalSetting::Instance()->Dialog()
             : nullptr;
}

}  // namespace

Ref<BattlePrepareModalSetting> BattlePrepareModalSetting::Host() {
  // The templates go with the assets of the scene that loaded them: a host that outlived them is
  // made again, unless its dialog is open.
  if (IsExistInstance() && !Instance()->newBattlePrepareModalTemplate && !Dialog())
    DestroySingleton();
  if (IsExistInstance()) return Instance();
  // A scene may carry the host; otherwise it comes from its own template and lives on.
  if (const Ref<GameObject> prefab = Resources::Load<GameObject>(kHostPath)) {
    const Ref<GameObject> host = Instantiate(prefab);
    SetDestroyOnLoad(host);
  }
  return Instance();
}

Ref<BattlePrepareModalUI> BattlePrepareModalSetting::Dialog() {
  if (!IsExistInstance()) return nullptr;
  const Ref<BattlePrepareModalUI> dialog = Instance()->battlePrepareModalUI;
  // The test turns a reference whose object is gone into a plain null.
  return dialog ? dialog : nullptr;
}

Step BattlePrepareModalSetting::CreateBattlePrepareModal(int partID) {
  const Ref<BattlePrepareModalSetting> host = Host();
  // The coroutine belongs to the host, but the caller waits for it, and so resumes only once the
  // dialog has opened or Create has given up.
  co_await host->StartCoroutine(host->Create(partID));
}

Step BattlePrepareModalSetting::Create(int partID) {
  // One dialog at a time: a second would take the first's place here and leave the first on
  // screen with no way to close it.
  if (!battlePrepareModalTemplate || Dialog()) co_return;
  // Input stays off while the dialog loads and animates in; GiveToPlayer turns it on again, unless
  // a lesson takes over.
  EventSystemInstance::SetEnabled(false);
  const Ref<GameObject> made =
      newBattlePrepareModalTemplate
          ? Instantiate(newBattlePrepareModalTemplate, battlePrepareModalParent)
          : nullptr;
  modalControl = made ? made->GetComponent<ModalControl::ModalControl>() : nullptr;
  battlePrepareModalUI = made ? made->GetComponent<BattlePrepareModalUI>() : nullptr;
  if (!battlePrepareModalUI) co_return;
  QuestUI::SetActiveLauncher(true);
  QuestUI::SetAlphaAdModalButtonUI(false);
  // A local reference, because battlePrepareModalUI can be set to null by OnFinishClose during the
  // waits below.
  const Ref<BattlePrepareModalUI> dialog = battlePrepareModalUI;
  co_await dialog->Initialize(partID, nullptr);
  // The dialog existed before the wait, so this catches one destroyed while it was initialising;
  // the check after the animation does the same.
  if (!dialog) co_return;
  // Started without waiting, so the texture loading does not hold up the opening animation.
  StartCoroutine(dialog->LoadAndCacheCyalumeTexture());
  QuestSoundSystem::PlaySE(SeId::ShowPopup);
  dialog->PlayAnimation(BattlePrepareModalUI::AnimationType::BattlePrepareModal_01_In);
  while (dialog && dialog->IsPlayingAnimation()) co_await NextFrame();
  if (!dialog) co_return;
  dialog->PrepareBattleScene();
  StartFollowUp(partID);
}

void BattlePrepareModalSetting::StartFollowUp(int partID) {
  // The two first-run lessons give the dialog to the player themselves, without the back key.
  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::TeamEdit1)) {
    StartCoroutine(Tutorial23_16());
    return;
  }
  if (TutorialManager::IsTutorial(TutorialType::Quest, TutorialStep::TeamEdit2)) {
    StartCoroutine(Tutorial23_21());
    return;
  }
  const Ref<BattlePrepareModalUI> dialog = battlePrepareModalUI;
  // Battle types below 1 skip the two battle lessons, whatever the tutorial state.
  if (dialog->BattleType() < 1) {
    GiveToPlayer();
    return;
  }
  const std::string questCode =
      Quest::PartCode::QuestCode(Data::MasterQuestDataManager::GetPartCode(partID));
  // The quest code decides which lesson can run: a part of quest "001" can start only BattleSin,
  // and a part of "002" only BattleType. At most one of the two flags is therefore true.
  const bool sinLesson = questCode == "001" &&
                         TutorialManager::IsTutorial(TutorialType::BattleSin, TutorialStep::Start);
  const bool typeLesson = questCode != "001" && TutorialManager::IsTutorial(
                                                    TutorialType::BattleType, TutorialStep::Start);
  if (!sinLesson && !typeLesson) {
    GiveToPlayer();
    return;
  }
  // Here the back key is set as in GiveToPlayer, but turning input on is left out because the
  // lesson starts first.
  BackButtonManager::SetBackAction({this, &BattlePrepareModalSetting::CloseFromBackKey});
  StartCoroutine(
      Tutorial_BattleType(sinLesson ? TutorialType::BattleSin : TutorialType::BattleType));
}

// Ends the input block that Create began and lets the back key close the dialog.
void BattlePrepareModalSetting::GiveToPlayer() {
  EventSystemInstance::SetEnabled(true);
  BackButtonManager::SetBackAction({this, &BattlePrepareModalSetting::CloseFromBackKey});
}

void BattlePrepareModalSetting::CloseFromBackKey() {
  const Ref<BattlePrepareModalUI> dialog = OpenDialog();
  if (!dialog) return;
  // Read before the close call, which runs the dialog's PrevMenu and may change the state.
  const bool onPage2 = dialog->CurrentState() == BattlePrepareModalUI::State::Page2;
  CloseBattlePrepareModal();
  // After a press on page 2 the action is set again, so that the next press arrives here too.
  if (onPage2)
    BackButtonManager::SetBackAction({this, &BattlePrepareModalSetting::CloseFromBackKey});
}

void BattlePrepareModalSetting::CloseBattlePrepareModal() {
  const Ref<BattlePrepareModalUI> dialog = OpenDialog();
  // PrevMenu is more than a query: it handles the step back itself, and a false result keeps the
  // dialog open with input untouched.
  if (!dialog || !dialog->PrevMenu()) return;
  EventSystemInstance::SetEnabled(false);
  // Runs on the host, since the dialog is destroyed before the coroutine ends.
  Instance()->StartCoroutine(Instance()->CloseModal());
}

Step BattlePrepareModalSetting::CloseModal() {
  const Ref<BattlePrepareModalUI> dialog = battlePrepareModalUI;
  if (dialog) dialog->PlayAnimation(BattlePrepareModalUI::AnimationType::BattlePrepareModal_01_Out);
  while (dialog && dialog->IsPlayingAnimation()) co_await NextFrame();
  // The wait above also ends if the dialog disappears during its animation; OnFinishClose checks
  // the field again, so it can be called in either case.
  OnFinishClose();
  EventSystemInstance::SetEnabled(true);
}

void BattlePrepareModalSetting::OnFinishClose() {
  // On a repeated call the field is already null, so only the launcher is set active again.
  if (battlePrepareModalUI) {
    QuestUI::SetActiveUI(QuestUINumber::BACK_APP, true);
    QuestUI::SetActiveUI(QuestUINumber::BACK_SCREEN, false);
    Quest::QuestUI::InitAllSetCyalumesInfo();
    QuestUI::RemoveOnBackButton(HeaderBackKeyOf(gameObject()));
    Destroy(battlePrepareModalUI->gameObject());
    // Cleared at once, so that Dialog() and the one-dialog check in Create do not depend on when
    // Destroy takes effect.
    battlePrepareModalUI = nullptr;
  }
  QuestUI::SetActiveLauncher(true);
}

bool BattlePrepareModalSetting::IsExistBattlePrepareModal() {
  return static_cast<bool>(OpenDialog());
}

void BattlePrepareModalSetting::SetActiveBlockTap(bool active) {
  if (const auto dialog = OpenDialog()) dialog->SetActiveBlockTap(active);
}

void BattlePrepareModalSetting::ChangeWindow(int dir) {
  if (const auto dialog = OpenDialog()) dialog->ChangeWindow(dir);
}

Shared<Network::Response::Team::List> BattlePrepareModalSetting::GetRecommendedTeamData_origin() {
  const auto dialog = OpenDialog();
  // Callers must expect null, which is the answer whenever no dialog is open.
  return dialog ? dialog->RecommendedTeamData_origin() : nullptr;
}

bool BattlePrepareModalSetting::GetIsOpenCardInfoModal() {
  const auto dialog = OpenDialog();
  return dialog && dialog->IsOpenCardInfoModal();
}

void BattlePrepareModalSetting::SetIsOpenCardInfoModal(bool isOpen) {
  if (const auto dialog = OpenDialog()) dialog->SetIsOpenCardInfoModal(isOpen);
}

bool BattlePrepareModalSetting::GetIsOpenCyalumeSelectModal() {
  const auto dialog = OpenDialog();
  return dialog && dialog->IsOpenCyalumeSelectModal();
}

void BattlePrepareModalSetting::SetIsOpenCyalumeSelectModal(bool isOpen) {
  if (const auto dialog = OpenDialog()) dialog->SetIsOpenCyalumeSelectModal(isOpen);
}

bool BattlePrepareModalSetting::GetIsNowTeamChange() {
  const auto dialog = OpenDialog();
  // False can mean that no dialog is open as well as that no team change is running.
  return dialog && dialog->IsNowTeamChange();
}

void BattlePrepareModalSetting::SetIsNowTeamChange(bool isNow) {
  if (const auto dialog = OpenDialog()) dialog->SetIsNowTeamChange(isNow);
}

void BattlePrepareModalSetting::OnUnitSettingsButton(TeamEditCardType selectCardType,
                                                     int selectCardNum) {
  if (const auto dialog = OpenDialog()) dialog->OnUnitSettingsButton(selectCardType, selectCardNum);
}

void BattlePrepareModalSetting::UpdateDropItemHaveNum() {
  if (const auto dialog = OpenDialog()) dialog->UpdateDropItemHaveNum();
}

void BattlePrepareModalSetting::SetActiveAdModalButtonUI() {
  if (const auto dialog = OpenDialog()) dialog->SetActiveAdModalButtonUI();
}

void BattlePrepareModalSetting::GetCyalumeTex(Ref<Texture>& tex, const std::string& itemCode) {
  // Without an open dialog, tex keeps whatever the caller put in it.
  if (const auto dialog = OpenDialog()) dialog->GetCyalumeTex(tex, itemCode);
}

Shared<Data::TeamData> BattlePrepareModalSetting::GetNowTeamData() {
  const auto dialog = OpenDialog();
  return dialog ? dialog->GetNowTeamData() : nullptr;
}

void BattlePrepareModalSetting::IsOpenSupportItemSelectModal(bool value) {
  // This flag and the two below are host state: OnFinishClose does not reset them, so they carry
  // over to the next dialog on the same host. Without a host a write is dropped and a read gives
  // false.
  if (IsExistInstance()) Instance()->isOpenSupportItemSelectModal = value;
}
void BattlePrepareModalSetting::IsSetSupportItem(bool value) {
  if (IsExistInstance()) Instance()->isSetSupportItem = value;
}
void BattlePrepareModalSetting::IsCreateCardInfoModal(bool value) {
  if (IsExistInstance()) Instance()->isCreateCardInfoModal = value;
}
bool BattlePrepareModalSetting::IsOpenSupportItemSelectModal() {
  return IsExistInstance() && Instance()->isOpenSupportItemSelectModal;
}
bool BattlePrepareModalSetting::IsSetSupportItem() {
  return IsExistInstance() && Instance()->isSetSupportItem;
}
bool BattlePrepareModalSetting::IsCreateCardInfoModal() {
  return IsExistInstance() && Instance()->isCreateCardInfoModal;
}

void BattlePrepareModalSetting::SetCloseButtonEvent_CardInfoModal(Action<> event) {
  // Without a host the event is dropped rather than kept for a later one.
  if (IsExistInstance()) Instance()->closeButtonEvent_CardInfoModal = std::move(event);
}

Action<>& BattlePrepareModalSetting::CloseButtonEvent_CardInfoModal() {
  // Has to return a reference, so unlike the setter it goes through Host() and may create the
  // host. Do not store the result: Host() can destroy an old host and make a new one, and the
  // reference would go with it.
  return Host()->closeButtonEvent_CardInfoModal;
}

COMPONENT(SceneQuest::UI::BattlePrepareModalSetting)

}  // namespace TAVRO::SceneQuest::UI
