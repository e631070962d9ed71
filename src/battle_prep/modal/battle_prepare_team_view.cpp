// Page 2 of the battle preparation dialog: the teams, their power and the side dialogs.
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/support/support_item_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "battle_prep/units/all_unit_scroll_view_controller.h"
#include "battle_prep/units/team_memory_ui.h"
#include "battle_prep/units/unit_page_manager_ui.h"
#include "battle_prep/widgets/drop_item_ui.h"
#include "battle_prep/widgets/music_info_modal_ui.h"
#include "battle_prep/widgets/phone_layer.h"
#include "battle_prep/widgets/require_type_icon.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "dance_battle/entry.h"
#include "data/teams/team_data_manager.h"
#include "quest/entry.h"
#include "quest/map/quest_system.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneQuest::UI {

using Data::TeamDataManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// A negative dir goes one team to the left, a positive one to the right; 0 keeps the page but
// still runs the resets and the refresh. isNowTeamChange turns away a second change while one is
// under way. The flag and the tap blocker are both still set on return, so whatever ends the
// change has to clear them.
void BattlePrepareModalUI::ChangeWindow(int dir) {
  if (isOpenCyalumeSelectModal || isNowTeamChange) return;
  isNowTeamChange = true;
  SetActiveBlockTap(true);
  SePlayer::PlaySE(SeId::Select);
  if (scrollViewController) scrollViewController->ChangeWindow(dir);
  if (!unitPageManagerUI) return;
  // The support choices are reset while useTeamNo still names the old team. SetUnitCharaInfo below
  // must come last: it reads the newly selected page, moves useTeamNo on and totals the power
  // again.
  Quest::QuestUI::InitAllSetCyalumesInfo();
  InitUnitCharaSupportIcon();
  if (dir < 0) unitPageManagerUI->SelectLeftUnit();
  if (dir > 0) unitPageManagerUI->SelectRightUnit();
  SetUnitCharaInfo(false);
}

// On the first call the page is set from the saved option. After that the page leads, and
// useTeamNo follows whatever it has selected.
void BattlePrepareModalUI::SetUnitCharaInfo(bool isFirst) {
  if (!unitPageManagerUI) return;
  if (isFirst) unitPageManagerUI->SetUnitPage(Option().useTeamNo);
  const int teamNo = unitPageManagerUI->NowSelectUnitNo();
  // BootAPI sends this number to the server and the team edit dialog opens on it, so it must be
  // kept in step with the page on screen.
  TeamDataManager::battle().useTeamNo = teamNo;
  const Shared<Data::TeamData> team = GetNowTeamData();
  if (team && team->team) {
    // Team 0 is the recommended team and takes its name from the localized texts; other teams show
    // the name stored with them.
    const std::string name =
        teamNo <= 0 ? Localize::LocalizeManager::Get(kRecommendedName) : team->team->name;
    // The name is shortened to fit the label's own rectangle, so the label must exist before its
    // size can be read.
    if (Txt_UnitName)
      SetText(Txt_UnitName,
              Common::MessageUtility::GetEllipsis(
                  name, Txt_UnitName, Txt_UnitName->transform()->rect().size(), 1, false));
    SetUnitTotalPower(team);
    if (scrollViewController && scrollViewController->Current())
      scrollViewController->Current()->SetAllUnitCharaInfo(team);
  }
  // These run even when the team has no data, so the name icons and skip buttons still match the
  // selected page.
  SetActive(unitNameIcon_Normal, teamNo != 0);
  SetActive(unitNameIcon_Secret, teamNo == 0);
  SetSkipButtons();
  HideUsedCyalumeIcons();
}

// unitTotalPowerValue is more than display text: BootAPI sends it with the battle start. It is
// summed from zero on each call, so repeated calls do not add up: 1200, 800 and 500 give 2500,
// shown as "2,500". A null team keeps the previous total and labels.
void BattlePrepareModalUI::SetUnitTotalPower(const Shared<Data::TeamData>& team) {
  if (!team) return;
  unitTotalPowerValue = 0;
  for (const int power : team->param()) unitTotalPowerValue += power;
  // Only the first power-up slot in the list is looked at. If it is not selected, or holds an item
  // other than the two known ones, the level is 0.
  const auto powerUp = std::ranges::find_if(supportItemUIList, [](const Ref<SupportItemUI>& slot) {
    return slot && slot->TargetItemType == SupportItemUI::SupportItemType::PowerUp;
  });
  const bool upped = powerUp != supportItemUIList.end() && (*powerUp)->SelectedUseItem;
  const int itemId = upped ? (*powerUp)->TargetItemID : 0;
  const int level = itemId == SupportItemUI::ItemIDAtPowerUpLv2   ? 2
                    : itemId == SupportItemUI::ItemIDAtPowerUpLv1 ? 1
                                                                  : 0;
  // The number is the team's own: the power-up shows only in its style and marks.
  const std::string text = Format("{0:#,0}", unitTotalPowerValue);
  // Both labels get the text and exactly one of them is shown, so switching the style cannot bring
  // up an outdated number.
  SetText(unitTotalPower, text);
  SetText(textUnitTotalPowerUpped, text);
  SetActive(unitTotalPower, !upped);
  SetActive(textUnitTotalPowerUpped, upped);
  // Level 2 lights the first two marks, level 1 the first one and level 0 none.
  for (size_t i = 0; i < rootPowerUpIcons.size(); ++i)
    SetActive(rootPowerUpIcons[i], static_cast<int>(i) < level);
}

// Run after a change to the support items: it works out the power and its style again, then brings
// the skip buttons and the used icons into line.
void BattlePrepareModalUI::UpdateTotalParamAndLoseMark() {
  SetUnitTotalPower(GetNowTeamData());
  SetSkipButtons();
  HideUsedCyalumeIcons();
}

void BattlePrepareModalUI::HideUsedCyalumeIcons() {
  for (const auto& icon : usedCyalumeIcon) SetActive(icon, false);
}

// Both conditions must hold before either button appears, and bVipSkip then picks which one, so
// the two are never shown together. OnBattleCutButton tests the prediction again for itself.
void BattlePrepareModalUI::SetSkipButtons() {
  const bool canSkip = battleCutRate >= 1 && predictionType == PredictionType::Win2;
  SetActive(buttonSkip, canSkip && !bVipSkip);
  SetActive(buttonSkipVip, canSkip && bVipSkip);
}

// The page's icons are set before the totals, because the power-up style is read from the state of
// the support slots.
void BattlePrepareModalUI::SetUnitCharaSupportIcon() {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->SetUnitCharaSupportIcon();
  UpdateTotalParamAndLoseMark();
}

// Also used when the team changes, by ChangeWindow and ActiveChangeUnitData, to put the page's
// support icons back to their initial state before the new page is selected.
void BattlePrepareModalUI::InitUnitCharaSupportIcon() {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->InitUnitCharaSupportIcon();
  UpdateTotalParamAndLoseMark();
}

// Unlike the two methods above, this leaves the totals alone. The team edit callback calls
// SetUnitCharaInfo just before it, which has already refreshed them.
void BattlePrepareModalUI::UpdateUnitCharaSupportIcon() {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->UpdateUnitCharaSupportIcon();
}

// Taps stay blocked from here until the edit dialog's callback has refreshed the page behind it.
void BattlePrepareModalUI::OnUnitSettingsButton(TeamEditCardType selectCardType,
                                                int selectCardNum) {
  if (isOpenCyalumeSelectModal) return;
  SetActiveBlockTap(true);
  SePlayer::PlaySE(SeId::Select);
  StartCoroutine(TeamEdit::TeamEditControlUI::Instance()->CreateTeamEditModal(
      &QuestSystem::OnHomeButtonInTeamEdit,
      {this,
       [this] {
         // No edited team counts as number 0, the recommended team.
         const auto edited = TeamEdit::TeamEditControlUI::GetNowTeamData();
         const int teamNo = edited && edited->team ? edited->team->no : 0;
         // If the edited team is the one on screen, it is redrawn in place without resetting the
         // support choices. If the player ended on another team, say 3 while page 1 is shown, the
         // view jumps there and the choices are reset.
         if (unitPageManagerUI && teamNo == unitPageManagerUI->NowSelectUnitNo()) {
           SetUnitCharaInfo(false);
           UpdateUnitCharaSupportIcon();
         } else {
           ActiveChangeUnitData(teamNo);
         }
         SetActiveBlockTap(false);
       }},
      true, TeamDataManager::battle().useTeamNo, selectCardType, selectCardNum,
      comaFixedInfo.battleType, nullptr));
}

// Jumps straight to a team, without the scroll, the sound or the isNowTeamChange guard of
// ChangeWindow. The order is the same: reset the support choices, select the page, then refresh
// from it.
void BattlePrepareModalUI::ActiveChangeUnitData(int teamNo) {
  if (!unitPageManagerUI) return;
  Quest::QuestUI::InitAllSetCyalumesInfo();
  InitUnitCharaSupportIcon();
  unitPageManagerUI->SetUnitPage(teamNo);
  SetUnitCharaInfo(false);
}

void BattlePrepareModalUI::OnMusicInfoButton() {
  SetActiveBlockTap(true);
  const Ref<MusicInfoModalUI> info =
      musicInfoModalTemplate ? Instantiate<MusicInfoModalUI>(musicInfoModalTemplate) : nullptr;
  if (!info) return;
  info->gameObject()->SetActive(true);
  // Without music the dialog is opened with id 0. The tap blocker is lifted by its callback, not
  // here.
  info->Initialize(masterMusic ? masterMusic->music_id : 0,
                   {this, [this] { SetActiveBlockTap(false); }});
  info->Open();
}

void BattlePrepareModalUI::OnSkillInfoButton(bool isPlayer) {
  if (isOpenCyalumeSelectModal) return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  SetActiveBlockTap(true);
  if (!skillInfoTemplate) return;
  // The list is drawn over the phone frame, which goes back to its own layer when it closes.
  const PhoneRenderType frameLayer = CurrentPhoneRenderType();
  SetPhoneRenderType(PhoneRenderType::TypeUI);
  // frameLayer is captured by value because the callback runs after this method's locals are gone.
  // Both teams are handed over, and isPlayer tells the list which side was asked for.
  SceneBattle::OpenTeamSkillList(skillInfoTemplate, isPlayer, GetNowTeamData(), enemyTeamData,
                                 {this, [this, frameLayer] {
                                    SetPhoneRenderType(frameLayer);
                                    SetActiveBlockTap(false);
                                  }});
}

// Locks or frees the start, skip, reward and team buttons together with the whole team page. It
// changes only whether they react; SetSkipButtons decides whether the skip buttons are visible.
void BattlePrepareModalUI::SetAllInteractableButton(bool active) {
  for (const auto& button : buttonStartBattles) SetButtonInteractable(button, active);
  SetButtonInteractable(buttonSkip, active);
  SetButtonInteractable(buttonSkipVip, active);
  SetInteractableAllDropItem(active);
  SetButtonInteractable(unitSettingsButton, active);
  SetButtonInteractable(unitSkillInfoModalButton, active);
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->SetAllInteractable(active);
}

// A narrower switch: the start and skip buttons keep their state, and on the team page only the
// character cards are changed, not everything on it.
void BattlePrepareModalUI::SetAllInteractableButton_NotCylaume(bool active) {
  SetInteractableAllDropItem(active);
  SetButtonInteractable(unitSkillInfoModalButton, active);
  SetButtonInteractable(unitSettingsButton, active);
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->SetAllInteractableCharaCard(active);
}

// The reward icons are the dialog's only drop items shown: the lessons hold them still with the
// other buttons.
void BattlePrepareModalUI::SetInteractableAllDropItem(bool active) {
  // This reaches only icons that exist now. Icons made later by CreateRewardIcons do not take over
  // the setting, so it has to be applied again after a refill.
  for (const auto& item : dropItemUIList)
    if (item) item->IsEnableViewItemInfo(active);
}

void BattlePrepareModalUI::SetInteractableMemoryCard(bool active) {
  if (scrollViewController && scrollViewController->Current())
    scrollViewController->Current()->SetInteractableMemoryCard(active);
}

// Returns the first start button that is really on screen: activeInHierarchy also rules out a
// button whose parent is hidden. The result is null when none is showing, so callers must check
// it.
Ref<Transform> BattlePrepareModalUI::StartButton_Rect_Tutorial() const {
  for (const auto& button : buttonStartBattles)
    if (button && button->gameObject()->activeInHierarchy()) return button->transform();
  return nullptr;
}

std::vector<Ref<Transform>> BattlePrepareModalUI::SupportItemButtonRects_Tutorial() const {
  if (!scrollViewController || !scrollViewController->Current()) return {};
  return scrollViewController->Current()->SupportItemButtonRects_Tutorial();
}

// Boss and ordinary stages have separate masks for the required types, so the choice follows the
// same isBoss flag as SetBossMarks.
Ref<Transform> BattlePrepareModalUI::TutorialMask_RequireTypes_ForBattleType() const {
  return comaFixedInfo.isBoss ? tutorial_Mask_RequireTypes_Boss : tutorial_Mask_RequireTypes;
}

std::vector<Ref<Transform>> BattlePrepareModalUI::GetTutorial_AttributeIcons() const {
  if (!scrollViewController || !scrollViewController->Current()) return {};
  return scrollViewController->Current()->GetAttributeIcons();
}

namespace {

/// The team page on screen, or none.
Ref<UnitScrollViewControlUI> ShownPage(const Ref<AllUnitScrollViewController>& controller) {
  // Folds two cases, no controller and a controller without a current page, into one null, so the
  // queries below need a single check and can answer null, false or 0.
  return controller ? controller->Current() : nullptr;
}

}  // namespace

Ref<Transform> BattlePrepareModalUI::GetCloseBtn_Rect_CardInfoModal() const {
  const auto page = ShownPage(scrollViewController);
  return page ? page->GetCloseBtn_Rect_CardInfoModal() : nullptr;
}

Ref<Transform> BattlePrepareModalUI::GetTutorial_Mask_SkillInfo_Rect_CardInfoModal() const {
  const auto page = ShownPage(scrollViewController);
  return page ? page->GetTutorial_Mask_SkillInfo_Rect_CardInfoModal() : nullptr;
}

// False can mean that the animation is still running or that there is no page at all.
bool BattlePrepareModalUI::IsEndInAnim_CardInfoModal() const {
  const auto page = ShownPage(scrollViewController);
  return page && page->IsEndInAnim_CardInfoModal();
}

bool BattlePrepareModalUI::IsExistCardInfoModal() const {
  const auto page = ShownPage(scrollViewController);
  return page && page->GetCardInfoModalInstance();
}

// Looks at the first memory slot only; a card in a later slot does not count.
bool BattlePrepareModalUI::HasFirstMemoryCard() const {
  const auto page = ShownPage(scrollViewController);
  const auto slot = page ? page->FirstMemorySlot() : nullptr;
  return slot && slot->HasCard();
}

// 0 stands for "no page", so a caller that times a press against it should have a page on screen
// first.
float BattlePrepareModalUI::GetRequireCardLongPressTime() const {
  const auto page = ShownPage(scrollViewController);
  return page ? page->GetRequireCardLongPressTime() : 0;
}

bool BattlePrepareModalUI::IsMemoryCardPressing() const {
  const auto page = ShownPage(scrollViewController);
  return page && page->IsMemoryCardPressing();
}

}  // namespace TAVRO::SceneQuest::UI
