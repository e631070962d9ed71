/*
 * Runs one slot of the edited team: it shows the slot's small card, selects the slot on a tap and
 * opens the card's details on a long press. Initialize has to come before the SetCharaCardInfo_S
 * and SetMemoryCardInfo_S calls, because they use the battle type and origin it stores. Both pass
 * through Show, which keeps settingsData in step with the slot's number, kind and card id, where 0
 * means no card. A tap reports that kind and id to the editor, which brings the list below into
 * line.
 */
#include "battle_prep/team_edit/team_edit_card_ui.h"

#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "content/sound/se_player.h"
#include "data/teams/team_data_manager.h"
#include "home/entry.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_s_ui.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

COMPONENT(SceneQuest::UI::TeamEdit::TeamEditCardUI)

using Common::Card::CardSUI;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

void TeamEditCardUI::Initialize(bool fromBattlePrepare, bool isSelect,
                                const Ref<ToggleGroup>& toggleGroup, int type, Action<> tree) {
  isFromBattlePrepare = fromBattlePrepare;
  battleType = type;
  goTree = std::move(tree);
  if (cardToggle) cardToggle->SetGroup(toggleGroup);
  CreateCardWidget();
  SetButtonListener(card_button, {this, &TeamEditCardUI::OnCardTap});
  SetButtonOnLongPressListener(card_button, {this, &TeamEditCardUI::CreateCardDetailsModal});
  if (isSelect) {
    SetToggleValue(cardToggle, true);
    // Marks the slot's card in the list as well, so slot and list start with the same selection.
    TeamEditControlUI::SetActiveSelectMark(settingsData.cardID);
  }
  SetEnabledAnimator();
}

void TeamEditCardUI::CreateCardWidget() {
  // Does nothing while a widget exists, so Show can call it for each card and gets a new widget
  // only after an empty slot destroyed the old one.
  if (cardUI_S || !unitCardTemplate || !unitCardParent) return;
  cardUI_S = Instantiate<CardSUI>(unitCardTemplate, unitCardParent);
  if (!cardUI_S) return;
  cardUI_S->gameObject()->SetActive(true);
  // Taps reach the slot's own button through the card.
  cardUI_S->SaveRaycastTargets();
}

// Number and kind are stored even without a card, because an empty slot can still be tapped and
// must say which kind of list it needs.
void TeamEditCardUI::Show(const Shared<Data::CardData>& card, CardType type, int setNum) {
  settingsData.setNum = setNum;
  settingsData.cardType = type;
  if (!card) {
    if (cardUI_S) Destroy(cardUI_S->gameObject());
    // Cleared so that the next card makes a fresh widget and the null tests elsewhere see an empty
    // slot.
    cardUI_S = nullptr;
    settingsData.cardID = 0;
    return;
  }
  // Worked out before the callers reach SetViewType, which passes it to the widget.
  bMatch = battleType >= 1 && Data::TeamDataManager::IsMatchSin(card->GoodSin());
  CreateCardWidget();
  settingsData.cardID = card->row().card_id;
}

void TeamEditCardUI::SetCharaCardInfo_S(const Shared<Data::CharaCardData>& card, int setNum) {
  // A card that is already shown is not set up again. The id alone does not settle it: the widget
  // must exist too, and a null card always goes on to clear the slot.
  if (card && cardUI_S && settingsData.cardID == card->row().card_id) return;
  charaData = card;
  Show(card, CardType::CHARA, setNum);
  if (card && cardUI_S) {
    cardUI_S->Init(card->charaCard, -1);
    SetViewType(TeamEditControlUI::GetNowChangeDisplayType(), isFromBattlePrepare);
  }
}

void TeamEditCardUI::SetMemoryCardInfo_S(const Shared<Data::MemoryCardData>& card, int setNum) {
  if (card && cardUI_S && settingsData.cardID == card->row().card_id) return;
  memoryData = card;
  Show(card, CardType::MEMORY, setNum);
  if (card && cardUI_S) {
    cardUI_S->Init(card->memoryCard, -1);
    SetViewType(TeamEditControlUI::GetNowChangeDisplayType(), isFromBattlePrepare);
  }
}

// Only TOTAL_POWER shows the parameter look here; ATTRIBUTE falls into the plain branch, unlike in
// the small list cells.
void TeamEditCardUI::SetViewType(ChangeDisplayType type, bool useTeamDataSin) {
  if (!cardUI_S) return;
  if (type == ChangeDisplayType::TOTAL_POWER)
    cardUI_S->ViewSetting(true, true, true, true, false, true, false, false, useTeamDataSin, bMatch,
                          false);
  else
    cardUI_S->ViewSetting(true, true, true, true, true, false, false, false, false, false, false);
  cardUI_S->SetNewMark(false);
}

// Depends on the toggle's present state, so it has to run after a selection change.
void TeamEditCardUI::SetEnabledAnimator() {
  if (card_button)
    card_button->transition =
        cardToggle && cardToggle->isOn() ? Transition::None : Transition::ColorTint;
}

// The mark is the slot's toggle, whose picture shows while it is on: the toggle says which slot a
// list card fills, so a mark of its own would frame one slot while the card went to another, and
// the slot a tap chose would show no frame at all.
void TeamEditCardUI::SetActiveSelectMark(bool active) { SetToggleValue(cardToggle, active); }

// An empty slot turns the effect off, even though its widget may already exist.
void TeamEditCardUI::ActiveDecisionEffect() { SetActive(decisionEffect, HoldsCard()); }

void TeamEditCardUI::ReloadImage(int cardId) {
  if (!cardUI_S) return;
  // The kind decides which card counts, since the slot keeps a separate reference for each kind.
  const Shared<Data::CardData> card = settingsData.cardType == CardType::CHARA
                                          ? Shared<Data::CardData>(charaData)
                                          : Shared<Data::CardData>(memoryData);
  if (!card) return;
  // An id of -1 matches any card, as in the list cells.
  if (cardId == -1 || card->master().card_id == cardId)
    cardUI_S->SetImage(card->master().card_code, card->row().image_no);
}

void TeamEditCardUI::OnCardTap() {
  SePlayer::PlaySE(SeId::Select);
  SetToggleValue(cardToggle, true);
  // The list is switched to this slot's kind before the card is marked in it, since the mark needs
  // the cells of that kind. The press looks come last because they read the toggles set above.
  TeamEditControlUI::ChangeViewCardType(settingsData.cardType);
  TeamEditControlUI::SetActiveSelectMark(settingsData.cardID);
  TeamEditControlUI::SetAllEnabledAnimator_TeamCard();
  TeamEditControlUI::SetAllEnabledAnimator_ListCard();
}

void TeamEditCardUI::CreateCardDetailsModal() {
  SePlayer::PlaySE(SeId::Select);
  // Open is called only for a filled slot, so a long press on an empty one plays the sound and
  // leaves taps unblocked.
  const Ref<Modal::CardInfoModal> dialog = HoldsCard() ? Modal::CardInfoModal::Open() : nullptr;
  if (dialog) ShowDetails(dialog);
  TeamEditControlUI::SetAllEnabledAnimator_TeamCard();
}

void TeamEditCardUI::ShowDetails(const Ref<Modal::CardInfoModal>& dialog) {
  // The details are drawn over the phone frame, which goes back to its own layer when they close.
  prevRenderTypeByOpenModal = CurrentPhoneRenderType();
  SetPhoneRenderType(PhoneRenderType::TypeUI);
  TeamEditControlUI::SetActiveBlockTap(true);
  TeamEditControlUI::SetIsOpenCardInfoModal(true);
  const bool chara = settingsData.cardType == CardType::CHARA;
  const int masterId = chara && charaData ? charaData->master().card_id
                       : memoryData       ? memoryData->master().card_id
                                          : 0;
  // The two callbacks run at different moments: the picture is reloaded as the dialog starts to
  // close, while taps stay blocked until it has closed.
  Action<> onClosed{this, &TeamEditCardUI::OnDetailsClosed};
  Action<> onCloseBegin{this, [masterId] { TeamEditControlUI::ReloadImage(masterId); }};
  if (chara)
    dialog->Init(charaData, onClosed, onCloseBegin, false, isFromBattlePrepare, goTree,
                 gameObject());
  else
    dialog->Init(memoryData, onClosed, onCloseBegin, false, isFromBattlePrepare, goTree,
                 gameObject());
}

// Undoes what ShowDetails set up. Without this call the editor would go on ignoring taps and the
// frame would stay on the dialog's layer.
void TeamEditCardUI::OnDetailsClosed() {
  TeamEditControlUI::SetIsOpenCardInfoModal(false);
  Home::SetLauncherEnable(true);
  SetPhoneRenderType(prevRenderTypeByOpenModal);
  TeamEditControlUI::SetActiveBlockTap(false);
}

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
