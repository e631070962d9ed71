/*
 * Runs the upper half of the team editor: it picks the edited team, fills its name, cards and
 * attribute totals, and handles paging and renaming. The steps share nowEditTeam, which ShowTeam
 * sets and the totals, skill list and rename then read, so a change of team goes through ShowTeam
 * before anything else is refreshed. Card work is passed on to the scroll view's current page. A
 * rename runs as a coroutine that tests the word locally, then on the server, and writes the name
 * only when both accept it.
 */
#include "battle_prep/team_edit/team_ui.h"

#include "battle_prep/team_edit/card_list_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "battle_prep/team_edit/team_edit_unit_scroll_view.h"
#include "battle_prep/units/unit_page_manager_ui.h"
#include "battle_prep/units/unit_scroll_view_control_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "dance_battle/entry.h"
#include "data/teams/team_data_manager.h"
#include "home/entry.h"
#include "net/api/system.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/tabs/setting_value.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

COMPONENT(SceneQuest::UI::TeamEdit::CardInfoAttrUIIcon_TeamEditUI)
COMPONENT(SceneQuest::UI::TeamEdit::TeamUI)

using Data::TeamDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

/// The name dialog goes, the team keeping its old name.
void LetRefusedNameGo() {
  Home::SetLauncherEnable(true);
  TeamEditControlUI::SetPrevPhoneRenderType();
  TeamEditControlUI::IsEndNgWordCheck(true);
}

}  // namespace

void CardInfoAttrUIIcon_TeamEditUI::Init(int sin, int num, bool isStageAttr) {
  // The colour is read before SetValue can tint the text, so that a total back at its baseline can
  // return to it.
  if (attrNumText) defaultTextColor = attrNumText->color;
  sinTyep = sin;
  // The number is padded to two digits, so attribute 3 loads icon_attribute_s_03.
  SetSprite(imageIcon, Resources::Load<Sprite>(
                           Format("Contacts/icon_attribute/icon_attribute_s_{0:D2}", sin)));
  SetText(attrText, LocalizeManager::Get(Format("CONTACTS_PARAM{0}", sin)));
  SetText(attrNumText, Format("{0:#,0}", num));
  SetActive(effect, isStageAttr);
  SetActive(arrow_Up, false);
  SetActive(arrow_Down, false);
}

void CardInfoAttrUIIcon_TeamEditUI::SetValue(int num) {
  SetText(attrNumText, std::to_string(num));
  const auto team = TeamEditControlUI::GetNowTeamData();
  const auto baseline =
      team && team->team ? defaultAttrValues.find(team->team->no) : defaultAttrValues.end();
  // A team without a stored baseline is compared with the number itself, which gives no arrow and
  // the default colour. With a baseline of 1200, a total of 1350 shows the up arrow and 1100 the
  // down arrow.
  const int base = baseline != defaultAttrValues.end() ? baseline->second : num;
  SetColor(attrNumText, num > base   ? Color_ParamUp
                        : num < base ? Color_ParamDown
                                     : defaultTextColor);
  SetActive(arrow_Up, num > base);
  SetActive(arrow_Down, num < base);
}

// Numbers 0 and -1 both mean the recommended team, which gets a localized name, the secret icon
// and no rename button. Other teams show their own name, shortened to fit the text's rectangle, or
// an empty one if there is no team record.
void TeamUI::ShowTeam(int teamNo) {
  nowEditTeam = SceneQuest::UI::UnitScrollViewControlUI::GetTeamData(teamNo);
  const bool recommended = teamNo == 0 || teamNo == -1;
  std::string name = recommended
                         ? LocalizeManager::Get("TEAM_EDIT_TEAM_RECOMMENDED_NAME")
                         : (nowEditTeam && nowEditTeam->team ? nowEditTeam->team->name : "");
  if (teamNameText && !recommended)
    name = Common::MessageUtility::GetEllipsis(name, teamNameText,
                                               teamNameText->transform()->rect().size(), 1, false);
  SetText(teamNameText, name);
  SetActive(unitNameIcon_Normal, !recommended);
  SetActive(unitNameIcon_Secret, recommended);
  SetActive(nameEditButton, !recommended);
}

void TeamUI::Awake() {
  // The layer is saved before it is replaced; the other way round, OnDestroy would put back
  // TypeModal instead of the earlier layer.
  prevRenderTypeByTeamEdit = CurrentPhoneRenderType();
  SetPhoneRenderType(PhoneRenderType::TypeModal);
}

void TeamUI::OnDestroy() {
  SetPhoneRenderType(prevRenderTypeByTeamEdit);
  UIBase::OnDestroy();
}

void TeamUI::Initialize(bool fromBattlePrepare, int ediTeamNo, TeamEditCardType selectCardType,
                        int selectCardNum, int battleType, Action<> goTree) {
  isFromBattlePrepare = fromBattlePrepare;
  // This has to come first, because CreateAttributes reads its totals from the team set here.
  ShowTeam(ediTeamNo);
  if (scrollViewController) {
    scrollViewController->CurrentViewTab(isFromBattlePrepare ? TeamDataManager::battle().useTeamNo
                                                             : 1);
    scrollViewController->InitializeAllView(isFromBattlePrepare, selectCardType, selectCardNum,
                                            battleType, goTree);
  }
  // Follows the set-up of the pages, since it does nothing while the controller has no current
  // page.
  SetAllTeamCardInfo();
  if (unitPageManagerUI)
    unitPageManagerUI->Initialize(TeamDataManager::maxTeamNum() + 1,
                                  isFromBattlePrepare ? ediTeamNo : 1, isFromBattlePrepare);
  CreateAttributes();
  SetText(title_Chara, LocalizeManager::Get("TEAM_EDIT_CHARACARD_TITLE"));
  SetText(title_Memory, LocalizeManager::Get("TEAM_EDIT_MEMORYCARD_TITLE"));
  SetButtonListener(nameEditButton, {this, &TeamUI::OnNameEditButton});
  SetButtonListener(teamSkillInfoModalButton, {this, &TeamUI::OnSkillInfoButton});
  SetText(teamSkillInfoModalButtonText, LocalizeManager::Get("TEAM_EDIT_SKILL_INFO_BUTTON"));
  SetButtonListener(right_TeamChangeButton, {this, &TeamUI::OnSelectRightTeamButton});
  SetButtonListener(left_TeamChangeButton, {this, &TeamUI::OnSelectLeftTeamButton});
}

void TeamUI::CreateAttributes() {
  if (!attributeTemplate || !attributesParent) return;
  const auto& battle = TeamDataManager::battle();
  // Attributes count from 1, and the same number picks the icon, its text and its key in the map.
  for (int sin = 1; sin <= kAttributeCount; ++sin) {
    const auto icon =
        Instantiate<CardInfoAttrUIIcon_TeamEditUI>(attributeTemplate, attributesParent);
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    // Stage attributes are marked only when coming from battle preparation: with a mainSin of 2
    // and a subSin holding 5, icons 2 and 5 get the effect.
    const bool isStage =
        isFromBattlePrepare &&
        (battle.mainSin == sin || std::ranges::find(battle.subSin, sin) != battle.subSin.end());
    icon->Init(sin, nowEditTeam->GetSinParam(sin, isFromBattlePrepare), isStage);
    attributes[sin] = icon;
  }
  // Baselines for the whole team list are taken once, during set-up, so a team reached later by
  // paging is still measured against its totals from that moment.
  for (const auto& [sin, icon] : attributes) {
    // The recommended team is stored under number 0, apart from the teams of the list.
    if (isFromBattlePrepare)
      if (const auto& recommended = TeamDataManager::saveRecommendedTeam())
        icon->CacheDefaultAttrValues(0, recommended->GetSinParam(sin, true));
    for (const auto& team : TeamDataManager::teamList())
      if (team && team->team)
        icon->CacheDefaultAttrValues(team->team->no, team->GetSinParam(sin, isFromBattlePrepare));
  }
}

void TeamUI::ChangeWindow(int dir) {
  // A second page change is ignored until the flag is cleared through the IsNowTeamChange setter.
  if (isNowTeamChange) return;
  TeamEditControlUI::SetActiveBlockTap(true);
  isNowTeamChange = true;
  SePlayer::PlaySE(SeId::Select);
  if (scrollViewController) scrollViewController->ChangeWindow(dir);
  if (!unitPageManagerUI) return;
  if (dir < 0) unitPageManagerUI->SelectLeftUnit();
  if (dir > 0) unitPageManagerUI->SelectRightUnit();
  // The pager moves its selection first, and the number it lands on decides the team. Cards and
  // totals follow, as they depend on the new team and page.
  ShowTeam(unitPageManagerUI->NowSelectUnitNo());
  SetAllTeamCardInfo();
  UpdateAttributesValue();
  TeamEditControlUI::SetActiveAllTeamMark();
}

void TeamUI::SetAllTeamCardInfo() {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->SetAllTeamCardInfo();
}

// Uses the same isFromBattlePrepare flag as the baselines did, so both sides of the comparison are
// computed alike. ShowTeam must have set a team before this runs.
void TeamUI::UpdateAttributesValue() {
  for (const auto& [sin, icon] : attributes)
    icon->SetValue(nowEditTeam->GetSinParam(sin, isFromBattlePrepare));
}

SettingsData TeamUI::GetSettingsDataFromTeam() const {
  // Without a current page the caller gets default settings.
  if (!scrollViewController || !scrollViewController->Current()) return {};
  return scrollViewController->Current()->GetSettingsDataFromTeam();
}

// Like the forwarding calls below, this reaches the current page only and does nothing without
// one.
void TeamUI::SetViewType(ChangeDisplayType type, bool useTeamDataSin) {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->SetViewType(type, useTeamDataSin);
}

void TeamUI::SetAllEnabledAnimator() {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->SetAllEnabledAnimator();
}

void TeamUI::ReloadImage(int cardId) {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->ReloadImage(cardId);
}

void TeamUI::ActiveDecisionEffect() {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->ActiveDecisionEffect();
}

void TeamUI::SetIsOpenCardInfoModal(bool isOpen) {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->IsOpenCardInfoModal(isOpen);
}

// Renaming.

void TeamUI::OnSkillInfoButton() {
  if (isNowTeamChange) return;
  TeamEditControlUI::SetActiveBlockTap(true);
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  // The list is drawn over the phone frame, which goes back to its own layer when it closes.
  prevRenderTypeByOpenModal = CurrentPhoneRenderType();
  SetPhoneRenderType(PhoneRenderType::TypeUI);
  // The closing callback is what lifts the tap block and restores the layer; if it did not run,
  // the editor would stay blocked.
  SceneBattle::OpenTeamSkillList(skillInfoTemplate, true, nowEditTeam, nullptr,
                                 {this, &TeamUI::OnSkillInfoClosed});
}

void TeamUI::OnSkillInfoClosed() {
  Home::SetLauncherEnable(true);
  SetPhoneRenderType(prevRenderTypeByOpenModal);
  TeamEditControlUI::SetActiveBlockTap(false);
}

void TeamUI::OnNameEditButton() {
  if (isNowTeamChange) return;
  TeamEditControlUI::SetActiveBlockTap(true);
  SePlayer::PlaySE(SeId::Select);
  // The callback carries no argument, so the typed text is fetched later through GetEditedName.
  // The recommended team does not get here by button, since ShowTeam hides it.
  StartCoroutine(TeamEditControlUI::Instance()->CreateNameEditModal(
      nowEditTeam->team->name, {this, &TeamUI::ChangeTeamName}));
}

// The dialog needs a plain callback, while the check has to wait for the server, so the work moves
// into a coroutine.
void TeamUI::ChangeTeamName() { StartCoroutine(ChangeTeamNameStep()); }

Step TeamUI::ChangeTeamNameStep() {
  const std::string name = TeamEditControlUI::GetEditedName();
  // An empty name changes nothing, and the dialog closes as after a refusal.
  if (name.empty()) {
    TeamEditControlUI::SetPrevPhoneRenderType();
    TeamEditControlUI::IsEndNgWordCheck(true);
    co_return;
  }
  const bool accepted = co_await NGWordCheck(name);
  // Nothing is left to close here: NGWordCheck has either let the dialog go already or tied that
  // to the refusal's buttons.
  if (!accepted) co_return;
  TeamEditControlUI::SetPrevPhoneRenderType();
  TeamEditControlUI::IsEndNgWordCheck(true);
  // Tested after the wait for the server, during which the screen may have moved on.
  if (nowEditTeam && nowEditTeam->team) {
    // The team keeps the full name; ShowTeam shortens only the text on screen.
    nowEditTeam->team->name = name;
    ShowTeam(nowEditTeam->team->no);
  }
}

// The name is taken by value, so the coroutine owns its copy while it is suspended.
StepOf<bool> TeamUI::NGWordCheck(std::string name) {
  isOK_NGWordCheck = true;
  // The name dialog stays behind the refusal until the player has read it.
  const auto refuse = [this] {
    isOK_NGWordCheck = false;
    // One action serves both the button and the background, so either way out of the refusal also
    // lets the name dialog go.
    const Action<> onRefused{this, [] { LetRefusedNameGo(); }};
    const auto dialog = Modal::ModalManager::Open1Button(
        Modal::Size::S, "", LocalizeManager::Get("MODAL_NGWORD_TEXT"),
        LocalizeManager::Get("MODAL_NGWORD_BUTTON"), onRefused);
    if (dialog) dialog->SetBgButtonListener(onRefused);
  };
  // The local test comes first, so a word it catches costs no request and no loading display.
  if (Common::SettingValue::IsNgWord(name)) {
    // The result returns at once while the refusal is still on screen; LetRefusedNameGo runs
    // later, on the player's tap.
    refuse();
    co_return false;
  }
  using Common::Loading::LoadingManager;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::SystemNgWordCheck>();
  request->post_data.word = name;
  co_await request->Send(false);
  // Taken down before the reply is examined, so that success, refusal and failure all leave
  // without the loading display.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  // A check without an answer keeps the old name and lets the dialog go as a refusal does, the
  // request's own failure dialog in place of the refusal's: the phone frame left on the name
  // dialog's layer would stay over the editor.
  if (request->Status != Network::Status::Success) {
    isOK_NGWordCheck = false;
    LetRefusedNameGo();
    co_return false;
  }
  // A reply without its check is no acceptance; read as one, the missing record would end this
  // step with the overlay up and the name dialog waiting for good.
  if (!request->response_data->ng_check || request->response_data->ng_check->is_ok == 0) {
    refuse();
    co_return false;
  }
  co_return true;
}

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
