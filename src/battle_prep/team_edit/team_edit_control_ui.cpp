#include "battle_prep/team_edit/team_edit_control_ui.h"

#include "battle_prep/team_edit/card_list_ui.h"
#include "battle_prep/team_edit/name_edit_modal_ui.h"
#include "battle_prep/team_edit/team_edit_modal_ui.h"
#include "battle_prep/team_edit/team_ui.h"
#include "cards/entry.h"
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/teams/team_data_manager.h"
#include "home/entry.h"
#include "quest/api_manager.h"
#include "quest/map/modal_control.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

COMPONENT(SceneQuest::UI::TeamEdit::TeamEditControlUI)

using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

// By the scene each controller lives in. A controller wakes while its scene loads, before that
// scene becomes the active one: filed under the active scene's name it would sit under the scene
// it was opened from, and no lookup from its own scene would find it, so its team button would do
// nothing.
std::map<std::string, Weak<TeamEditControlUI>>& instanceList() {
  return Global<std::map<std::string, Weak<TeamEditControlUI>>>();
}

std::string SceneNameOf(const Ref<GameObject>& object) {
  const Ref<Transform> root = object->transform()->root();
  const Ref<Scene> scene = root ? root->gameObject()->scene() : nullptr;
  return scene ? scene->name() : "";
}

// A team as the server would store it: its name and its slots.
std::string Fingerprint(const Network::Response::Team::List& team) {
  std::string text = team.name;
  for (const auto& slot : team.chara_id_list) text += fmt::format(",{}", slot ? slot->id : -1);
  text += ";";
  for (const auto& slot : team.memory_id_list) text += fmt::format(",{}", slot ? slot->id : -1);
  return text;
}

}  // namespace

Ref<TeamEditControlUI> TeamEditControlUI::Instance() {
  const Ref<Scene> active = Scenes::Active();
  if (!active) return nullptr;
  const auto found = instanceList().find(active->name());
  return found != instanceList().end() ? found->second.Lock() : nullptr;
}

void TeamEditControlUI::Awake() {
  sceneName = SceneNameOf(gameObject());
  instanceList()[sceneName] = this;
}

void TeamEditControlUI::OnDestroy() {
  if (teamEditModalUI) teamEditModalUI->OnDestroyEvent();
  UnregisterFromLauncher();
  const auto found = instanceList().find(sceneName);
  if (found != instanceList().end() && found->second.Lock().get() == this)
    instanceList().erase(found);
  UIBase::OnDestroy();
}

Ref<TeamEditModalUI> TeamEditControlUI::OpenEditor() {
  const Ref<TeamEditControlUI> self = Instance();
  return self ? self->teamEditModalUI : nullptr;
}

Step OpenTeamEditor(Action<> toHomeEvent, int editTeamNo, int battleType, Action<> goTree) {
  constexpr int kNoCard = -1;
  const Ref<TeamEditControlUI> editor = TeamEditControlUI::Instance();
  if (!editor) co_return;
  co_await editor->CreateTeamEditModal(std::move(toHomeEvent), nullptr, false, editTeamNo,
                                       TeamEditCardType::NONE, kNoCard, battleType,
                                       std::move(goTree));
}

Step TeamEditControlUI::CreateTeamEditModal(Action<> toHomeEvent, Action<> onClose,
                                            bool isFromBattlePrepare, int editTeamNo,
                                            TeamEditCardType selectCardType, int selectCardNum,
                                            int battleType, Action<> goTree) {
  // One editor at a time: a second would take the first's place here and leave the first on
  // screen with no way to close it.
  if (!teamEdit_RootTemplate || !teamEdit_RootParent || teamEditModalUI) co_return;
  if (onClose) closeEvent = std::move(onClose);
  const Ref<GameObject> made = Instantiate(teamEdit_RootTemplate, teamEdit_RootParent);
  if (!made) co_return;
  teamEdit_modalBlur = made->GetComponent<::Common::Modal::ModalBlur>();
  teamEditModalUI = made->GetComponent<TeamEditModalUI>();
  // The bar stays usable over the editor (its blur is set not to hide it).
  Home::SetLauncherEnable(true);
  if (!teamEditModalUI) co_return;
  made->SetActive(true);
  SnapshotTeams();
  const bool leadsToTree = static_cast<bool>(goTree);
  teamEditModalUI->Initialize(
      isFromBattlePrepare, editTeamNo, {this, &TeamEditControlUI::CloseTeamEditModal},
      std::move(toHomeEvent), selectCardType, selectCardNum, battleType, std::move(goTree));
  // A card's tree opened from the editor hides it while it shows and brings it back after.
  if (leadsToTree) SceneContacts::EnhanceTreeOption::preModal().push_back(made);
  teamEdit_modalControl = made->GetComponent<ModalControl::ModalControl>();
  if (!teamEdit_modalControl) co_return;
  SePlayer::PlaySE(SeId::ShowPopup);
  co_await teamEdit_modalControl->In();
  if (Home::IsLauncherExist()) {
    launcherAction = {this, &TeamEditControlUI::ExecuteTeamEditAPI};
    Home::RegistOnLauncherPress(launcherAction, false, true);
  }
}

// An icon of the bar leaves the editor for another app without closing it: the edits so far
// reach the server all the same, or the next team record it sends would undo them.
void TeamEditControlUI::ExecuteTeamEditAPI() {
  SendChangedTeams();
  SnapshotTeams();
  UnregisterFromLauncher();
}

void TeamEditControlUI::UnregisterFromLauncher() {
  if (!launcherAction) return;
  Home::UnRegistOnLauncherPress(launcherAction);
  launcherAction = nullptr;
}

// A second call while the editor closes, or once it has gone, would run the caller's close action
// again: the preparation would redraw its page and take down a tap blocker that is not its own.
void TeamEditControlUI::CloseTeamEditModal() {
  if (isClosing || !teamEditModalUI) return;
  EventSystemInstance::SetEnabled(false);
  Home::SetLauncherEnable(false);
  if (closeEvent) closeEvent();
  StartCoroutine(Close());
}

Step TeamEditControlUI::Close() {
  isClosing = true;
  const Ref<TeamEditModalUI> dialog = teamEditModalUI;
  if (dialog) co_await dialog->PlayDecisionAnim();
  if (teamEdit_modalBlur) {
    SePlayer::PlaySE(SeId::ShowPopup);
    teamEdit_modalBlur->Close();
  }
  if (dialog && teamEdit_modalControl) co_await teamEdit_modalControl->FinishNotDestroy();
  SendChangedTeams();
  DestroyTeamEditModal();
  EventSystemInstance::SetEnabled(true);
  isClosing = false;
}

void TeamEditControlUI::DestroyTeamEditModal() {
  UnregisterFromLauncher();
  if (teamEditModalUI) Destroy(teamEditModalUI->gameObject());
  teamEditModalUI = nullptr;
  teamEdit_modalControl = nullptr;
  teamEdit_modalBlur = nullptr;
}

void TeamEditControlUI::SnapshotTeams() {
  teamsAtOpening.clear();
  for (const auto& team : Data::TeamDataManager::teamList())
    if (team && team->team) teamsAtOpening[team->team->no] = Fingerprint(*team->team);
}

// The editor changes the store at once. Told nothing, the server would send the old teams back
// with its next team record, which replaces the store, and the player's edits would be lost: so
// the player's own teams that changed are sent as the editor closes.
void TeamEditControlUI::SendChangedTeams() {
  ApiManager::Teams changed;
  for (const auto& team : Data::TeamDataManager::teamList()) {
    if (!team || !team->team) continue;
    const auto before = teamsAtOpening.find(team->team->no);
    if (before == teamsAtOpening.end() || before->second != Fingerprint(*team->team))
      changed.push_back(team->team);
  }
  teamsAtOpening.clear();
  if (!changed.empty())
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        ApiManager::QuestSetTeam(std::move(changed)));
}

// The name dialog.

Step TeamEditControlUI::CreateNameEditModal(std::string nowTeamName, Action<> okButtonEvent) {
  isEndNgWordCheck = false;
  if (!nameEdit_RootTemplate || !nameEdit_RootParent) co_return;
  prevPhoneRenderType = CurrentPhoneRenderType();
  SetPhoneRenderType(PhoneRenderType::TypeUI);
  const Ref<GameObject> made = Instantiate(nameEdit_RootTemplate, nameEdit_RootParent);
  nameEdit_modalControl = made->GetComponent<ModalControl::ModalControl>();
  nameEditModalUI = made->GetComponent<NameEditModalUI>();
  if (!nameEditModalUI) co_return;
  made->SetActive(true);
  nameEditModalUI->Initialize(std::move(nowTeamName), {this, [this] { CloseNameEditModal(); }},
                              {this, [this, okButtonEvent] { CloseNameEditModal(okButtonEvent); }});
}

void TeamEditControlUI::CloseNameEditModal() {
  if (!nameEditModalUI) return;
  EventSystemInstance::SetEnabled(false);
  if (nameEdit_modalBlur) nameEdit_modalBlur->Close();
  isEndNgWordCheck = true;
  StartCoroutine(FinishNameEditModal(nullptr));
}

void TeamEditControlUI::CloseNameEditModal(Action<> okButtonEvent) {
  if (!nameEditModalUI) return;
  SePlayer::PlaySE(SeId::DecideSmall);
  StartCoroutine(FinishNameEditModal(std::move(okButtonEvent)));
}

Step TeamEditControlUI::FinishNameEditModal(Action<> okButtonEvent) {
  if (okButtonEvent) okButtonEvent();
  while (!isEndNgWordCheck) co_await NextFrame();
  if (nameEdit_modalControl) {
    SePlayer::PlaySE(SeId::ShowPopup);
    co_await nameEdit_modalControl->FinishNotDestroy();
  }
  DestroyNameEditModal();
  SetActiveBlockTap(false);
  EventSystemInstance::SetEnabled(true);
  Home::SetLauncherEnable(true);
}

void TeamEditControlUI::DestroyNameEditModal() {
  if (nameEditModalUI) Destroy(nameEditModalUI->gameObject());
  nameEditModalUI = nullptr;
  nameEdit_modalControl = nullptr;
}

std::string TeamEditControlUI::GetEditedName() {
  const Ref<TeamEditControlUI> self = Instance();
  return self && self->nameEditModalUI ? self->nameEditModalUI->GetEditedName() : "";
}

void TeamEditControlUI::SetPrevPhoneRenderType() {
  if (const Ref<TeamEditControlUI> self = Instance()) SetPhoneRenderType(self->prevPhoneRenderType);
}

void TeamEditControlUI::IsEndNgWordCheck(bool value) {
  if (const Ref<TeamEditControlUI> self = Instance()) self->isEndNgWordCheck = value;
}

// Forwarding.

Shared<Data::TeamData> TeamEditControlUI::GetNowTeamData() {
  const auto editor = OpenEditor();
  return editor ? editor->NowEditTeam() : nullptr;
}

SettingsData TeamEditControlUI::GetSettingsDataFromTeam() {
  const auto editor = OpenEditor();
  return editor ? editor->GetSettingsDataFromTeam() : SettingsData{};
}

bool TeamEditControlUI::GetIsFromBattlePrepare() {
  const auto editor = OpenEditor();
  return editor && editor->IsFromBattlePrepare();
}

ChangeDisplayType TeamEditControlUI::GetNowChangeDisplayType() {
  const auto editor = OpenEditor();
  return editor ? editor->NowChangeDisplayType() : ChangeDisplayType::CARD_LEVEL;
}

bool TeamEditControlUI::GetIsNowTeamChange() {
  const auto editor = OpenEditor();
  return editor && editor->IsNowTeamChange();
}

void TeamEditControlUI::SetIsNowTeamChange(bool value) {
  if (const auto editor = OpenEditor()) editor->SetIsNowTeamChange(value);
}

void TeamEditControlUI::SetActiveBlockTap(bool active) {
  if (const auto editor = OpenEditor()) editor->SetActiveBlockTap(active);
}

void TeamEditControlUI::SetActiveSelectMark(int selectCardID) {
  if (const auto editor = OpenEditor()) editor->List()->SetActiveSelectMark(selectCardID);
}

void TeamEditControlUI::ChangeViewCardType(TeamEditCardType type) {
  if (const auto editor = OpenEditor()) editor->List()->ChangeViewCardType(type);
}

void TeamEditControlUI::SetActiveAllTeamMark() {
  if (const auto editor = OpenEditor()) editor->List()->SetActiveAllTeamMark();
}

void TeamEditControlUI::SetAllToggleOff() {
  if (const auto editor = OpenEditor()) editor->List()->SetAllToggleOff();
}

void TeamEditControlUI::SetAllEnabledAnimator_TeamCard() {
  if (const auto editor = OpenEditor()) editor->Team()->SetAllEnabledAnimator();
}

void TeamEditControlUI::SetAllEnabledAnimator_ListCard() {
  if (const auto editor = OpenEditor()) editor->List()->SetAllEnabledAnimator();
}

void TeamEditControlUI::UpdateTeamData() {
  if (const auto editor = OpenEditor()) {
    editor->Team()->SetAllTeamCardInfo();
    editor->Team()->UpdateAttributesValue();
  }
}

void TeamEditControlUI::ChangeWindow(int dir) {
  if (const auto editor = OpenEditor()) editor->Team()->ChangeWindow(dir);
}

void TeamEditControlUI::SetViewType(ChangeDisplayType type, bool useTeamDataSin) {
  if (const auto editor = OpenEditor()) editor->Team()->SetViewType(type, useTeamDataSin);
}

void TeamEditControlUI::SetIsOpenCardInfoModal(bool isOpen) {
  if (const auto editor = OpenEditor()) editor->Team()->SetIsOpenCardInfoModal(isOpen);
}

void TeamEditControlUI::ReloadImage(int cardId) {
  if (const auto editor = OpenEditor()) {
    editor->List()->ReloadImage(cardId);
    editor->Team()->ReloadImage(cardId);
  }
}

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
