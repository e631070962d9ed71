/*
 * Runs the team editor's dialog and its header: opening wires the parts together, and leaving
 * passes a check for character cards first. TeamEditModalUI hands the close and home actions to
 * HeaderUI and shares the other settings between the team and the card list. HeaderUI does not
 * close the editor itself; it calls back into TeamEditControlUI, which plays PlayDecisionAnim and
 * destroys the dialog. Taps are blocked through the same controller, so the header acts on
 * whichever editor is open in the active scene. Awake turns notices off for the dialog's lifetime
 * and OnDestroyEvent turns them on again.
 */
#include "battle_prep/team_edit/team_edit_modal_ui.h"

#include "battle_prep/team_edit/card_list_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "battle_prep/team_edit/team_ui.h"
#include "battle_prep/widgets/phone_layer.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/teams/team_data.h"
#include "home/entry.h"
#include "ui_common/header/header_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

COMPONENT(SceneQuest::UI::TeamEdit::HeaderUI)
COMPONENT(SceneQuest::UI::TeamEdit::TeamEditModalUI)

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

constexpr const char* kDecisionClip = "TeamEdit_Decision";

}  // namespace

// An empty action leaves the one already held in place. The back button and the on-screen close
// button share OnCloseButton, so both go through the same card check.
void HeaderUI::Initialize(Action<> onClose, Action<> onHome) {
  SetPhoneRenderType(PhoneRenderType::TypeModal);
  if (onClose) closeEvent = std::move(onClose);
  if (onHome) toHomeEvent = std::move(onHome);
  ShowCurrencies();
  BackButtonManager::SetBackAction({this, &HeaderUI::OnCloseButton});
  SetButtonListener(backScreenButton, {this, &HeaderUI::OnCloseButton});
  SetButtonListener(homeButton, {this, &HeaderUI::OnHomeButtonMethod});
  SetText(titleText, LocalizeManager::Get("TEAM_EDIT_TEAM_TITLE"));
}

void HeaderUI::ShowCurrencies() {
  if (!headerCommon) return;
  using Common::Header::CurrencyType;
  // The editor's own home button stands for the common one.
  headerCommon->SetHomeVisible(false);
  headerCommon->SetCurrencyVisible(CurrencyType::AP, false);
  for (const CurrencyType type : {CurrencyType::Billing, CurrencyType::Virtual}) {
    headerCommon->SetCurrencyVisible(type, true);
    headerCommon->SetCurrencyButtonVisible(type, true);
  }
  // The refill's dialog turned the bar off; the editor keeps it usable.
  headerCommon->OnVirtualSupplyFinished = {kNoOwner, [] { Home::SetLauncherEnable(true); }};
}

// Empty slots are null entries in the list, so its size says nothing: {null, card, null} counts as
// having a card, three nulls do not. Memory cards are ignored. Having no team at all also gives
// false, which leads to the confirmation.
bool HeaderUI::HasCharaCard() {
  const auto team = TeamEditControlUI::GetNowTeamData();
  if (!team) return false;
  for (const auto& card : team->chara())
    if (card) return true;
  return false;
}

void HeaderUI::Confirm(Action<> onCancel, Action<> onOk) {
  modalCommon = Modal::ModalManager::Open2Button(
      Modal::Size::M, LocalizeManager::Get("ATTENTION_MODAL_TITLE"),
      LocalizeManager::Get("ATTENTION_CHARACARD_SHORTAGE_CONFIRM_TEXT"),
      LocalizeManager::Get("ATTENTION_MODAL_CANCEL_BUTTON"), std::move(onCancel),
      LocalizeManager::Get("ATTENTION_MODAL_OK_BUTTON"), std::move(onOk));
  // The dialog must outlive the button press: CloseModalCommon finishes it and waits for that
  // before running what follows.
  if (modalCommon) modalCommon->IsAutoFinish = false;
}

void HeaderUI::OnCloseButton() {
  SePlayer::PlaySE(SeId::Cancel);
  // The phone layer changes before the player has decided, so the cancel branch below has to set
  // TypeModal again.
  SetPhoneRenderType(PhoneRenderType::TypeUI);
  TeamEditControlUI::SetActiveBlockTap(true);
  if (HasCharaCard()) {
    BackButtonManager::DelBackAction({this, &HeaderUI::OnCloseButton});
    if (closeEvent) closeEvent();
    return;
  }
  // Cancelling passes no follow-up, so the editor stays and CloseModalCommon only lifts the tap
  // blocker. Accepting passes closeEvent, which runs once the confirmation has gone.
  Confirm({this,
           [this] {
             SetPhoneRenderType(PhoneRenderType::TypeModal);
             BackButtonManager::SetBackAction({this, &HeaderUI::OnCloseButton});
             StartCoroutine(CloseModalCommon(nullptr));
           }},
          {this, [this] {
             BackButtonManager::DelBackAction({this, &HeaderUI::OnCloseButton});
             StartCoroutine(CloseModalCommon(closeEvent));
           }});
}

void HeaderUI::OnHomeButtonMethod() {
  SePlayer::PlaySE(SeId::Select);
  TeamEditControlUI::SetActiveBlockTap(true);
  // With a character card the home action runs at once and the tap blocker is left on. Otherwise
  // it is lifted when the confirmation finishes, whichever button was pressed.
  if (HasCharaCard()) {
    if (toHomeEvent) toHomeEvent();
    return;
  }
  Confirm({this, [this] { StartCoroutine(CloseModalCommon(nullptr)); }},
          {this, [this] { StartCoroutine(CloseModalCommon(toHomeEvent)); }});
}

// Both answers of the confirmation end here. The member is emptied before the first wait, so a
// second press during the closing animation finds null and returns without running its action. The
// action comes last on purpose: closing the editor turns the launcher bar off, and enabling the
// bar afterwards would undo that.
Step HeaderUI::CloseModalCommon(Action<> onFinish) {
  if (!modalCommon) co_return;
  const Ref<Modal::ModalCommon> dialog = std::exchange(modalCommon, nullptr);
  co_await dialog->Finish();
  Home::SetLauncherEnable(true);
  TeamEditControlUI::SetActiveBlockTap(false);
  if (onFinish) onFinish();
}

// The order matters. The team comes first because the last line reads its selected slot, and the
// list must be set up before it can mark that card. The goTree action is copied to both, while the
// header is the last to need the close and home actions and takes them over.
void TeamEditModalUI::Initialize(bool fromBattlePrepare, int ediTeamNo, Action<> closeEvent,
                                 Action<> toHomeEvent, TeamEditCardType selectCardType,
                                 int selectCardNum, int battleType, Action<> goTree) {
  isFromBattlePrepare = fromBattlePrepare;
  if (teamUI)
    teamUI->Initialize(isFromBattlePrepare, ediTeamNo, selectCardType, selectCardNum, battleType,
                       goTree);
  if (cardListUI) cardListUI->Initialize(selectCardType, battleType, goTree);
  if (headerUI) headerUI->Initialize(std::move(closeEvent), std::move(toHomeEvent));
  if (cardListUI) cardListUI->SetActiveSelectMark(GetSettingsDataFromTeam().cardID);
}

Step TeamEditModalUI::Play(std::string clip) {
  // A missing animation or a clip that cannot start ends the step at once, so closing the editor
  // never waits on it.
  if (!anim || !anim->Play(clip)) co_return;
  while (anim && anim->isPlaying()) co_await NextFrame();
}

// The slot effects start first and run alongside the clip; only the clip is waited for.
Step TeamEditModalUI::PlayDecisionAnim() {
  if (teamUI) teamUI->ActiveDecisionEffect();
  co_await Play(kDecisionClip);
}

void TeamEditModalUI::Awake() {
  UIBase::Awake();
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
  // No notice slides over the editor.
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
}

// The controller calls this when it is destroyed, and the dialog's own OnDestroy calls it too. The
// flag lets the first call through, so notices are not switched back on a second time, when
// something else may have turned them off.
void TeamEditModalUI::OnDestroyEvent() {
  if (isExeOnDestroy) return;
  isExeOnDestroy = true;
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
}

void TeamEditModalUI::OnDestroy() {
  OnDestroyEvent();
  UIBase::OnDestroy();
}

Shared<Data::TeamData> TeamEditModalUI::NowEditTeam() const {
  return teamUI ? teamUI->NowEditTeam() : nullptr;
}

SettingsData TeamEditModalUI::GetSettingsDataFromTeam() const {
  return teamUI ? teamUI->GetSettingsDataFromTeam() : SettingsData{};
}

ChangeDisplayType TeamEditModalUI::NowChangeDisplayType() const {
  return cardListUI ? cardListUI->NowChangeDisplayType() : ChangeDisplayType::CARD_LEVEL;
}

bool TeamEditModalUI::IsNowTeamChange() const { return teamUI && teamUI->IsNowTeamChange(); }

void TeamEditModalUI::SetIsNowTeamChange(bool value) {
  if (teamUI) teamUI->IsNowTeamChange(value);
}

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
