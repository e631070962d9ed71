/*
 * Drives one memory slot, whose state is the card data, the card widget and the details dialog.
 * SetMemoryIconInfo fills or empties the slot; a tap asks for the card choice only while there is
 * no widget, and a long press opens the details only while there is data. The open dialog is kept
 * so that the lesson getters can reach into it, and its close callback drops it again.
 */
#include "battle_prep/units/team_memory_ui.h"

#include "battle_prep/entry.h"
#include "data/teams/team_data_manager.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_s_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::TeamMemoryUI)

using Common::Card::CardSUI;

void TeamMemoryUI::Initialize(int num) {
  myNum = num;
  if (unitMemoryCardTemplate && unitMemoryCardParent) {
    memoryCardUI = Instantiate<CardSUI>(unitMemoryCardTemplate, unitMemoryCardParent);
    if (memoryCardUI) memoryCardUI->gameObject()->SetActive(true);
  }
  SetButtonListener(button, {this, &TeamMemoryUI::OnTap});
  SetButtonOnLongPressListener(button, {this, &TeamMemoryUI::OnLongPressMemoryCard});
}

void TeamMemoryUI::OnTap() {
  if (!memoryCardUI)
    BattlePrepareModalSetting::OnUnitSettingsButton(TeamEditCardType::MEMORY, myNum);
}

void TeamMemoryUI::SetMemoryIconInfo(const Shared<Data::MemoryCardData>& card) {
  memoryData = card;
  // Emptying also nulls the widget, since OnTap reads its absence as an empty slot and the next
  // card makes a new one.
  if (!card) {
    if (memoryCardUI) Destroy(memoryCardUI->gameObject());
    memoryCardUI = nullptr;
    return;
  }
  // A widget already present is reused, so changing from one card to another only runs Init again.
  if (!memoryCardUI && unitMemoryCardTemplate && unitMemoryCardParent) {
    memoryCardUI = Instantiate<CardSUI>(unitMemoryCardTemplate, unitMemoryCardParent);
    if (memoryCardUI) memoryCardUI->gameObject()->SetActive(true);
  }
  if (!memoryCardUI) return;
  memoryCardUI->Init(card->memoryCard, -1);
  // The match is shown only for a battleType of 1 or more; at 0 IsMatchSin is not even asked.
  const bool match = Data::TeamDataManager::battle().battleType >= 1 &&
                     Data::TeamDataManager::IsMatchSin(card->GoodSin());
  memoryCardUI->ViewSetting(true, true, false, true, true, false, false, false, false, match,
                            false);
  memoryCardUI->SetNewMark(false);
  memoryCardUI->SaveRaycastTargets();
}

Ref<Transform> TeamMemoryUI::GetTransAttribute() const {
  return memoryCardUI ? memoryCardUI->TransAttribute() : nullptr;
}

float TeamMemoryUI::RequireCardLongPressTime() const {
  return button ? button->LongPressIntervalSeconds() : 0;
}

bool TeamMemoryUI::IsMemoryCardPressing() const { return button && button->IsPressing(); }

// A long press on a filled slot shows the card's details over the dialog. The quest lesson asks
// for this long press and waits for the dialog: a press that did nothing would hold it there.
void TeamMemoryUI::OnLongPressMemoryCard() {
  // The second test keeps a repeated long press from opening another dialog over the first.
  if (!memoryData || cardInfoModal) return;
  const Ref<Modal::CardInfoModal> dialog = Modal::CardInfoModal::Open();
  if (!dialog) return;
  cardInfoModal = dialog;
  // While this is set, the page's OnSwipe ignores swipes, so the team cannot be changed by a swipe
  // behind the dialog.
  BattlePrepareModalSetting::SetIsOpenCardInfoModal(true);
  dialog->Init(
      memoryData,
      {this,
       [this] {
         // The reference and the flag are reset before the close event runs, so its handler
         // already finds the dialog gone.
         cardInfoModal = nullptr;
         BattlePrepareModalSetting::SetIsOpenCardInfoModal(false);
         if (const auto& onClose = BattlePrepareModalSetting::CloseButtonEvent_CardInfoModal())
           onClose();
       }},
      nullptr, false, true, nullptr, gameObject());
  BattlePrepareModalSetting::IsCreateCardInfoModal(true);
}

Ref<Modal::CardInfoModal> TeamMemoryUI::CardInfoModal() const {
  return cardInfoModal ? cardInfoModal : nullptr;
}

// The details dialog is still opening.
bool TeamMemoryUI::IsEndInAnim() const { return cardInfoModal && cardInfoModal->IsEndInAnim(); }

Ref<Transform> TeamMemoryUI::CloseBtn_Rect_CardInfoModal() const {
  return cardInfoModal ? cardInfoModal->CloseBtn_Rect() : nullptr;
}

Ref<Transform> TeamMemoryUI::Tutorial_Mask_SkillInfo_Rect_CardInfoModal() const {
  return cardInfoModal ? cardInfoModal->Tutorial_Mask_SkillInfo_Rect() : nullptr;
}

}  // namespace TAVRO::SceneQuest::UI
