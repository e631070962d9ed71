/*
 * Fills one cell of the editor's card list and carries out its tap by writing card ids straight
 * into the current team's slot lists. Initialize decides whether the cell shows a character card,
 * a memory card or the remove picture, and the other methods rely on the state it leaves. A tap
 * either empties the selected slot or goes to Place, which moves, swaps or inserts the card, or
 * first asks in a dialog. Ids are written first, then the team is reset and the editor updated,
 * then marks and press looks follow. A dialog blocks the editor's taps from HoldForDialog until
 * ReleaseAfterDialog, so the two must be paired.
 */
#include "battle_prep/team_edit/edit_card_ui.h"

#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/teams/team_data.h"
#include "data/teams/team_data_manager.h"
#include "home/entry.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_m_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

COMPONENT(SceneQuest::UI::TeamEdit::EditCardUI)

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using Slots = Array<Shared<Network::Response::IdRow>>;

namespace {

// The value written to clear a slot. Reading is wider: IsEmpty also takes 0 as empty.
constexpr int kEmptySlot = -1;

// An index out of range and a null entry both read as an empty slot, so callers need no bounds
// check of their own.
int SlotId(const Slots& slots, int index) {
  return index >= 0 && index < static_cast<int>(slots.size()) && slots[index] ? slots[index]->id
                                                                              : kEmptySlot;
}

// Changes the id inside the shared row and does not replace the row, so other holders of the same
// row see the new id. A bad index or null entry is ignored without a sign to the caller.
void SetSlotId(Slots& slots, int index, int id) {
  if (index >= 0 && index < static_cast<int>(slots.size()) && slots[index]) slots[index]->id = id;
}

bool IsEmpty(int id) { return id <= 0; }

bool WithParameters(ChangeDisplayType type) {
  return type == ChangeDisplayType::TOTAL_POWER || type == ChangeDisplayType::ATTRIBUTE;
}

// The character of the card in a slot, or -1.
int CharaOf(const Shared<Data::TeamData>& team, int index) {
  const auto& charas = team->chara();
  if (index < 0 || index >= static_cast<int>(charas.size()) || !charas[index]) return -1;
  return charas[index]->master_charaCard()->chara_id;
}

}  // namespace

// Both size buttons get the same handlers, because the size of the cell is not known before
// Initialize.
void EditCardUI::Awake() {
  SetButtonListener(card_button_S, {this, &EditCardUI::OnCardTap});
  SetButtonListener(card_button_M, {this, &EditCardUI::OnCardTap});
  SetButtonOnLongPressListener(card_button_S, {this, &EditCardUI::CreateCardDetailsModal});
  SetButtonOnLongPressListener(card_button_M, {this, &EditCardUI::CreateCardDetailsModal});
  SetText(teamMarkText, LocalizeManager::Get("TEAM_EDIT_MARK_TEAM"));
}

// Called again whenever a pooled cell gets another card, so it sets both the shown and the hidden
// parts. The remove cell is tested first and takes no ids from a card.
void EditCardUI::Initialize(bool isSelect, const Ref<ToggleGroup>& toggleGroup, CardSize size,
                            const Shared<Data::CardData>& data, bool chara, bool removeCard,
                            int battleType, Action<> tree) {
  goTree = std::move(tree);
  card = data;
  cardSize = size;
  isRemoveCard = removeCard;
  isChara = chara;
  if (isRemoveCard) {
    cardID = kEmptySlot;
    charaID = -1;
    SetActive(removeCardObj, true);
    SetActive(cardUI_S, false);
    SetActive(cardUI_M, false);
  } else if (card) {
    cardID = card->row().card_id;
    const auto charaCard = card.As<Data::CharaCardData>();
    // A memory card has no character, so its cell keeps -1 here.
    charaID = charaCard ? charaCard->master_charaCard()->chara_id : -1;
    SetActive(removeCardObj, false);
    SetActive(cardUI_S, size == CardSize::SIZE_S);
    SetActive(cardUI_M, size == CardSize::SIZE_M);
  }
  // Has to be set before the ViewType calls below, which pass it on to the card view. A battleType
  // of 0 or less gives no match for any card.
  bMatchSin = battleType >= 1 && card && Data::TeamDataManager::IsMatchSin(card->GoodSin());
  if (toggle) toggle->SetGroup(toggleGroup);
  if (isSelect) SetToggleValue(toggle, true);
  if (!isRemoveCard && card) {
    const auto charaCard = card.As<Data::CharaCardData>();
    const auto memoryCard = card.As<Data::MemoryCardData>();
    // The mode is asked from the editor each time, so a cell that scrolls into view later looks
    // like those already there.
    const ChangeDisplayType type = TeamEditControlUI::GetNowChangeDisplayType();
    const bool teamSin = TeamEditControlUI::GetIsFromBattlePrepare();
    if (size == CardSize::SIZE_M && cardUI_M) {
      if (charaCard) cardUI_M->Init(charaCard->charaCard);
      if (memoryCard) cardUI_M->Init(memoryCard->memoryCard);
      ViewType_M(type, teamSin);
    }
    if (size == CardSize::SIZE_S && cardUI_S) {
      if (charaCard) cardUI_S->Init(charaCard->charaCard, -1);
      if (memoryCard) cardUI_S->Init(memoryCard->memoryCard, -1);
      cardUI_S->SaveRaycastTargets();
      ViewType_S(type, teamSin);
    }
  }
  SetActiveTeamMark();
  // For a card cell this overrides isSelect: the toggle ends up on exactly when the selected slot
  // holds this card. The remove cell keeps what isSelect gave it.
  if (!isRemoveCard && card)
    SetToggleValue(toggle, cardID == TeamEditControlUI::GetSettingsDataFromTeam().cardID);
  // Comes last because it reads the toggle's final state.
  SetEnabledAnimator();
}

// TOTAL_POWER and ATTRIBUTE look alike in the small cell; another mode swaps the fifth and sixth
// flags and drops the team-based one.
void EditCardUI::ViewType_S(ChangeDisplayType type, bool useTeamDataSin) {
  if (isRemoveCard || !card || !cardUI_S) return;
  const bool withParam = WithParameters(type);
  cardUI_S->ViewSetting(true, true, true, true, !withParam, withParam, false, false,
                        withParam && useTeamDataSin, bMatchSin, false);
  cardUI_S->SetNewMark(false);
}

void EditCardUI::ViewType_M(ChangeDisplayType type, bool useTeamDataSin) {
  if (isRemoveCard || !card || !cardUI_M) return;
  cardUI_M->ViewSetting(true, true, true, true, true, true, true,
                        WithParameters(type) && useTeamDataSin, bMatchSin, false);
  // The larger cell does tell the two parameter modes apart: ATTRIBUTE takes mode 2, and the
  // others take mode 1.
  cardUI_M->ChangeMode(type == ChangeDisplayType::ATTRIBUTE ? 2 : 1);
}

void EditCardUI::SetActiveTeamMark() {
  if (isRemoveCard) {
    SetActive(teamMark, false);
    return;
  }
  const auto team = TeamEditControlUI::GetNowTeamData();
  if (!team || !team->team) return;
  // The cell's own kind picks the list, not the selected slot's kind, so a card id is never
  // compared with ids of the other kind.
  const Slots& slots = isChara ? team->team->chara_id_list : team->team->memory_id_list;
  bool inTeam = false;
  for (const auto& slot : slots) inTeam = inTeam || (slot && slot->id == cardID);
  SetActive(teamMark, inTeam);
}

void EditCardUI::SetActiveSelectMark(bool active) { SetToggleValue(toggle, active); }

Ref<ButtonExtention> EditCardUI::SizeButton() const {
  return cardSize == CardSize::SIZE_S ? Ref<ButtonExtention>(card_button_S)
                                      : Ref<ButtonExtention>(card_button_M);
}

// The cell whose toggle is on gets no press tint. Nothing here listens to the toggle, so this must
// be called again after the toggle changes.
void EditCardUI::SetEnabledAnimator() {
  if (const auto button = SizeButton())
    button->transition = toggle && toggle->isOn() ? Transition::None : Transition::ColorTint;
}

void EditCardUI::ReloadImage(int cardId) {
  if (isRemoveCard || !card) return;
  // An id of -1 reloads whatever card the cell holds; other ids are compared with the master's
  // card_id, which is also what the details dialog passes when it closes.
  if (cardId != -1 && card->master().card_id != cardId) return;
  if (cardUI_S) cardUI_S->SetImage(card->master().card_code, card->row().image_no);
  if (cardUI_M) cardUI_M->SetImage(card->master().card_code, card->row().image_no);
}

// Clears the selection so that the next card in this cell does not start out selected. The toggle
// test must run before isRemoveCard is reset, and both card views are turned on again for
// Initialize to choose from.
void EditCardUI::OnReturnPoolEvent() {
  if (!isRemoveCard) SetToggleValue(toggle, false);
  isRemoveCard = false;
  SetActive(cardUI_S, true);
  SetActive(cardUI_M, true);
}

void EditCardUI::OnCardTap() {
  SetToggleValue(toggle, true);
  SePlayer::PlaySE(SeId::DecideSmall);
  const auto team = TeamEditControlUI::GetNowTeamData();
  if (!team || !team->team) return;
  const SettingsData selected = TeamEditControlUI::GetSettingsDataFromTeam();
  // Anything other than MEMORY, NONE included, is handled as a character slot.
  const bool selectedIsChara = selected.cardType != TeamEditCardType::MEMORY;
  Slots& slots = selectedIsChara ? team->team->chara_id_list : team->team->memory_id_list;
  if (isRemoveCard) {
    // Read before the slot is overwritten. A setNum out of range also counts as not filled, which
    // keeps it away from at(), which would throw.
    const bool wasFilled = !IsEmpty(SlotId(slots, selected.setNum));
    SetSlotId(slots, selected.setNum, kEmptySlot);
    if (selectedIsChara && wasFilled) team->setCyalumes.at(selected.setNum) = 0;
    Redraw();
    TeamEditControlUI::SetActiveAllTeamMark();
    return;
  }
  if (SlotId(slots, selected.setNum) == cardID) return;
  Place(team->team, selected.setNum);
}

// Walks the slots until one settles the outcome. With slots {11, 12, -1} and slot 0 selected,
// tapping card 12 gives {12, 11, -1}; with slot 2 selected it gives {11, -1, 12}. OnCardTap has
// already returned if the card is in the selected slot, so a match here is in another slot.
void EditCardUI::Place(const Shared<Network::Response::Team::List>& row, int setNum) {
  const auto team = TeamEditControlUI::GetNowTeamData();
  const bool charaSlot =
      TeamEditControlUI::GetSettingsDataFromTeam().cardType != TeamEditCardType::MEMORY;
  Slots& slots = charaSlot ? row->chara_id_list : row->memory_id_list;
  const int selectedId = SlotId(slots, setNum);
  // An empty selected slot leaves the other slot empty, not holding card 0.
  const int movedId = IsEmpty(selectedId) ? kEmptySlot : selectedId;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    const int id = SlotId(slots, i);
    // An empty character slot has no card to move and no character to clash with.
    if (charaSlot && IsEmpty(id)) continue;
    if (id == cardID) {
      SetSlotId(slots, i, movedId);
      SetSlotId(slots, setNum, cardID);
      // The setCyalumes entry travels with its card, so both slots exchange theirs.
      if (charaSlot) std::swap(team->setCyalumes.at(i), team->setCyalumes.at(setNum));
      AfterChange();
      return;
    }
    // The selected slot is exempt because its card is being replaced anyway: another card of the
    // same character goes in without a question.
    if (charaSlot && i != setNum && CharaOf(team, i) == charaID) {
      const auto& other = team->chara()[i];
      // No id has been written at this point; the slots change only if the player confirms.
      CreateRemoveCharaCardConfirmModal(i, other ? other->master().card_name : "");
      TeamEditControlUI::SetActiveAllTeamMark();
      TeamEditControlUI::SetAllEnabledAnimator_ListCard();
      return;
    }
  }
  // Reached when the card is in no slot and no other slot holds its character. The previous card
  // leaves the team, and its setCyalumes value is not inherited.
  SetSlotId(slots, setNum, cardID);
  if (charaSlot) team->setCyalumes.at(setNum) = 0;
  AfterChange();
}

// The reset comes before the update, so that the editor is drawn from card views that match the
// new ids.
void EditCardUI::Redraw() {
  if (const auto team = TeamEditControlUI::GetNowTeamData()) team->Reset();
  TeamEditControlUI::UpdateTeamData();
}

void EditCardUI::AfterChange() {
  Redraw();
  TeamEditControlUI::SetActiveAllTeamMark();
  TeamEditControlUI::SetAllEnabledAnimator_ListCard();
}

// One card of each character per team: the other card of this character leaves on OK.
void EditCardUI::CreateRemoveCharaCardConfirmModal(int otherSlot, const std::string& otherName) {
  HoldForDialog();
  // Captured by value, so OK fills the slot that was selected when the question was asked.
  const int setNum = TeamEditControlUI::GetSettingsDataFromTeam().setNum;
  confirm = Modal::ModalManager::Open2Button(
      Modal::Size::M, LocalizeManager::Get("ATTENTION_MODAL_TITLE"),
      Format(LocalizeManager::Get("ATTENTION_REMOVE_CARD_CONFIRM_TEXT"), otherName),
      LocalizeManager::Get("ATTENTION_MODAL_CANCEL_BUTTON"),
      {this,
       [this] {
         // The tap had already turned on this cell's toggle; cancelling gives the selection back
         // to the card that is still in the slot.
         TeamEditControlUI::SetActiveSelectMark(
             TeamEditControlUI::GetSettingsDataFromTeam().cardID);
         StartCoroutine(CloseConfirm());
       }},
      LocalizeManager::Get("ATTENTION_MODAL_OK_BUTTON"),
      {this, [this, otherSlot, setNum] {
         if (const auto team = TeamEditControlUI::GetNowTeamData(); team && team->team) {
           // With slots {11, 12}, slot 1 selected and card 13 sharing the character of 11, OK
           // leaves {-1, 13}. Both slots restart with a setCyalumes value of 0.
           SetSlotId(team->team->chara_id_list, otherSlot, kEmptySlot);
           team->setCyalumes.at(otherSlot) = 0;
           SetSlotId(team->team->chara_id_list, setNum, cardID);
           team->setCyalumes.at(setNum) = 0;
         }
         Redraw();
         TeamEditControlUI::SetActiveAllTeamMark();
         StartCoroutine(CloseConfirm());
       }});
  // The dialog must not close by itself, because CloseConfirm finishes it and waits for the end
  // before taps are released.
  if (confirm) confirm->IsAutoFinish = false;
}

Step EditCardUI::CloseConfirm() {
  // The field is emptied before the wait, so a second call cannot finish the same dialog again.
  if (const Ref<Modal::ModalCommon> dialog = std::exchange(confirm, nullptr))
    co_await dialog->Finish();
  ReleaseAfterDialog();
}

void EditCardUI::HoldForDialog() {
  // Saved before the layer is changed. A second hold without a release would store TypeUI and lose
  // the layer to return to.
  prevRenderTypeByOpenModal = CurrentPhoneRenderType();
  SetPhoneRenderType(PhoneRenderType::TypeUI);
  TeamEditControlUI::SetActiveBlockTap(true);
}

void EditCardUI::ReleaseAfterDialog() {
  Home::SetLauncherEnable(true);
  SetPhoneRenderType(prevRenderTypeByOpenModal);
  TeamEditControlUI::SetActiveBlockTap(false);
}

void EditCardUI::CreateCardDetailsModal() {
  SePlayer::PlaySE(SeId::DecideSmall);
  if (isRemoveCard || !card) return;
  const Ref<Modal::CardInfoModal> dialog = Modal::CardInfoModal::Open();
  // Checked before HoldForDialog: without a dialog no close callback would ever lift the tap
  // block.
  if (!dialog) return;
  HoldForDialog();
  // The callback keeps the id and not the card, so it still names the right card if the cell has
  // been given another one by then.
  const int masterId = card->master().card_id;
  Action<> onClosed{this, [this] { ReleaseAfterDialog(); }};
  Action<> onCloseBegin{this, [masterId] { TeamEditControlUI::ReloadImage(masterId); }};
  const bool teamSin = TeamEditControlUI::GetIsFromBattlePrepare();
  if (const auto chara = card.As<Data::CharaCardData>())
    dialog->Init(chara, onClosed, onCloseBegin, false, teamSin, goTree, gameObject());
  if (const auto memory = card.As<Data::MemoryCardData>())
    dialog->Init(memory, onClosed, onCloseBegin, false, teamSin, goTree, gameObject());
  TeamEditControlUI::SetAllEnabledAnimator_ListCard();
}

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
