/*
 * Shows a team as a page of character and memory slots, and slides between teams with two such
 * pages that take turns. A swipe on a page goes out through TeamEditControlUI::ChangeWindow rather
 * than straight to the object holding the pages. AllUnitScrollViewController::ChangeWindow then
 * picks the next tab, swaps the pages, fills the one now in front and slides it in. The pair is
 * made in Awake and the cards in InitializeAllView, so both must have run before a page can be
 * filled. Card data comes from the editor's current team, not from the tab number.
 */
#include "battle_prep/team_edit/team_edit_unit_scroll_view.h"

#include "battle_prep/team_edit/team_edit_card_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "data/teams/team_data_manager.h"
#include "ui_common/pages/page_pair.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

COMPONENT(SceneQuest::UI::TeamEdit::UnitScrollViewControlUI)
COMPONENT(SceneQuest::UI::TeamEdit::AllUnitScrollViewController)

namespace {

constexpr int kSlots = Data::TeamData::kSlotCount;

// Gives null when no card can be made from the prefab; the caller then adds nothing to its list.
Ref<TeamEditCardUI> MakeCard(const Ref<GameObject>& prefab, const Ref<Transform>& parent,
                             std::string name) {
  const Ref<TeamEditCardUI> card = BehaviourBase::Instantiate<TeamEditCardUI>(prefab, parent);
  if (!card) return nullptr;
  card->gameObject()->name = std::move(name);
  card->gameObject()->SetActive(true);
  return card;
}

}  // namespace

void UnitScrollViewControlUI::Initialize(bool isFromBattlePrepare, TeamEditCardType selectCardType,
                                         int selectCardNum, int battleType, Action<> goTree) {
  if (scrollRect) scrollRect->OnSwipe = {this, &UnitScrollViewControlUI::OnSwipe};
  CreateCard(isFromBattlePrepare, selectCardType, selectCardNum, battleType, goTree);
}

void UnitScrollViewControlUI::CreateCard(bool isFromBattlePrepare, TeamEditCardType selectCardType,
                                         int selectCardNum, int battleType,
                                         const Action<>& goTree) {
  if (!teamEditCardUITemplate || !teamEditCharaUIParent) return;
  // The caller's choice counts only when it comes from the battle preparation with both a type and
  // a number. Otherwise the first character slot starts selected.
  const bool chosen =
      isFromBattlePrepare && selectCardType != TeamEditCardType::NONE && selectCardNum != -1;
  for (int n = 1; n <= kSlots; ++n) {
    // Slot numbers here start at 1, unlike setNum, which starts at 0. A choice of MEMORY and 2
    // selects Memory_2 and no character; without a choice, Chara_1 is selected. A number outside
    // 1..kSlots selects nothing. Characters and memories share one toggle group.
    const bool charaSelected =
        chosen ? selectCardType == TeamEditCardType::CHARA && n == selectCardNum : n == 1;
    const bool memorySelected =
        chosen && selectCardType == TeamEditCardType::MEMORY && n == selectCardNum;
    if (const auto card =
            MakeCard(teamEditCardUITemplate, teamEditCharaUIParent, fmt::format("Chara_{}", n))) {
      card->SetCardType(TeamEditCardType::CHARA);
      card->Initialize(isFromBattlePrepare, charaSelected, cardToggle_Group, battleType, goTree);
      teamEditCharaUIs.push_back(card);
    }
    if (const auto card =
            MakeCard(teamEditCardUITemplate, teamEditMemoryUIParent, fmt::format("Memory_{}", n))) {
      card->SetCardType(TeamEditCardType::MEMORY);
      card->Initialize(isFromBattlePrepare, memorySelected, cardToggle_Group, battleType, goTree);
      teamEditMemoryUIs.push_back(card);
    }
  }
}

void UnitScrollViewControlUI::SetAllTeamCardInfo() {
  const auto team = TeamEditControlUI::GetNowTeamData();
  if (!team || team->chara().empty() || teamEditCharaUIs.empty()) return;
  const auto& charas = team->chara();
  const auto& memories = team->memory();
  // The shorter of the team's list and the widgets sets the limit. Memory slot i is drawn in the
  // same pass as character slot i, so memories beyond the last character slot are not reached.
  // Empty slots are passed on as null, which lets their widgets drop the previous team's card.
  for (size_t i = 0; i < charas.size() && i < teamEditCharaUIs.size(); ++i) {
    teamEditCharaUIs[i]->SetCharaCardInfo_S(charas[i], static_cast<int>(i));
    if (i < memories.size() && i < teamEditMemoryUIs.size())
      teamEditMemoryUIs[i]->SetMemoryCardInfo_S(memories[i], static_cast<int>(i));
  }
  // Comes after the slots are filled, because the ID is read back from the selected card and would
  // otherwise belong to the team shown before.
  TeamEditControlUI::SetActiveSelectMark(GetSettingsDataFromTeam().cardID);
}

// The slot whose toggle is on wins, characters being searched before memories. With none on, the
// answer is the first character slot with card ID 0, the value for an empty slot.
SettingsData UnitScrollViewControlUI::GetSettingsDataFromTeam() const {
  for (const auto& card : teamEditCharaUIs)
    if (card->CardToggle() && card->CardToggle()->isOn()) return card->Settings();
  for (const auto& card : teamEditMemoryUIs)
    if (card->CardToggle() && card->CardToggle()->isOn()) return card->Settings();
  return SettingsData{0, 0, TeamEditCardType::CHARA};
}

// NONE leaves the marks as they are. Any other type updates both rows, which clears the old mark
// wherever it was: MEMORY with 1 marks the second memory slot and unmarks every character.
void UnitScrollViewControlUI::SetActiveSelectMark(TeamEditCardType cardType, int selectNum) {
  if (cardType == TeamEditCardType::NONE) return;
  const bool memory = cardType == TeamEditCardType::MEMORY;
  for (size_t i = 0; i < teamEditMemoryUIs.size(); ++i)
    teamEditMemoryUIs[i]->SetActiveSelectMark(memory && static_cast<int>(i) == selectNum);
  for (size_t i = 0; i < teamEditCharaUIs.size(); ++i)
    teamEditCharaUIs[i]->SetActiveSelectMark(!memory && static_cast<int>(i) == selectNum);
}

void UnitScrollViewControlUI::ActiveDecisionEffect() {
  for (const auto& card : teamEditCharaUIs) card->ActiveDecisionEffect();
  for (const auto& card : teamEditMemoryUIs) card->ActiveDecisionEffect();
}

void UnitScrollViewControlUI::SetAllEnabledAnimator() {
  for (const auto& card : teamEditCharaUIs) card->SetEnabledAnimator();
  for (const auto& card : teamEditMemoryUIs) card->SetEnabledAnimator();
}

void UnitScrollViewControlUI::ReloadImage(int cardId) {
  for (const auto& card : teamEditCharaUIs) card->ReloadImage(cardId);
  for (const auto& card : teamEditMemoryUIs) card->ReloadImage(cardId);
}

void UnitScrollViewControlUI::SetViewType(ChangeDisplayType type, bool useTeamDataSin) {
  for (const auto& card : teamEditCharaUIs) card->SetViewType(type, useTeamDataSin);
  for (const auto& card : teamEditMemoryUIs) card->SetViewType(type, useTeamDataSin);
}

// Swiping left moves to the next team and right to the previous one. Swipes are ignored while a
// card's details are open, so the team cannot change beneath them.
void UnitScrollViewControlUI::OnSwipe(Common::SwipeScrollRect::SwipeDir dir) {
  if (isOpenCardInfoModal) return;
  if (dir == Common::SwipeScrollRect::SwipeDir::Left) TeamEditControlUI::ChangeWindow(1);
  if (dir == Common::SwipeScrollRect::SwipeDir::Right) TeamEditControlUI::ChangeWindow(-1);
}

void AllUnitScrollViewController::Awake() { MakePagePair(scrollViewOrig, buffScrollView); }

void AllUnitScrollViewController::InitializeAllView(bool isFromBattlePrepare,
                                                    TeamEditCardType selectCardType,
                                                    int selectCardNum, int battleType,
                                                    Action<> goTree) {
  // Both pages get the same starting selection, since either may be the first in front.
  for (const auto& view : buffScrollView.Buffer)
    if (view)
      view->Initialize(isFromBattlePrepare, selectCardType, selectCardNum, battleType, goTree);
  // Tab 0 can be reached only from the battle preparation; elsewhere the tabs start at 1.
  minTabNum = isFromBattlePrepare ? 0 : 1;
}

void AllUnitScrollViewController::ChangeWindow(int dir) {
  const int maxTeamNum = Data::TeamDataManager::maxTeamNum();
  // Tabs wrap at both ends. With tabs 1 to 5, going forward from 5 gives 6 and so 1, and going
  // back from 1 gives 0 and so 5.
  int next = currentViewTab + dir;
  if (next > maxTeamNum) next = minTabNum;
  if (next < minTabNum) next = maxTeamNum;
  // While currentViewTab is negative the pages are not swapped and the front one is filled where
  // it stands. The swap must come before PlaceIncoming, since Current() then means the page about
  // to slide in.
  if (currentViewTab >= 0 && next != currentViewTab) {
    buffScrollView.Swap();
    // A dir of 0 normally redraws the same tab, but a tab outside the range still moves. From tab
    // 0 with a range of 1 to 5, next becomes 5 and dir becomes 1, so the page slides in as for a
    // step forward.
    if (dir == 0) dir = next > currentViewTab ? 1 : -1;
    PlaceIncoming(Current(), std::clamp(dir, -1, 1));
  }
  if (const auto page = Current()) {
    page->SetAllTeamCardInfo();
    page->ReloadImage(-1);
    // After a swap the back page is the one leaving. Its selected slot is marked on the new page,
    // so the player's place in the team carries over from one team to the next.
    if (const auto back = buffScrollView.Back()) {
      const SettingsData selected = back->GetSettingsDataFromTeam();
      page->SetActiveSelectMark(selected.cardType, selected.setNum);
    }
    page->SetAllEnabledAnimator();
  }
  // When dir is still 0 nothing slides, and the team-change flag and tap blocker keep their state,
  // because MoveWindow is what clears them.
  if (dir != 0) StartCoroutine(MoveWindow(dir));
  currentViewTab = next;
}

// The flag and the blocker are released only once the slide has ended; doing it sooner would let a
// tap or another change land on pages still in motion.
Step AllUnitScrollViewController::MoveWindow(int dir) {
  co_await SlidePages(buffScrollView, dir, kMoveSeconds);
  TeamEditControlUI::SetIsNowTeamChange(false);
  TeamEditControlUI::SetActiveBlockTap(false);
}

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
