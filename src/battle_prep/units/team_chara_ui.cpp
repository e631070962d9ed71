#include "battle_prep/units/team_chara_ui.h"

#include "battle_prep/entry.h"
#include "battle_prep/support/support_item_select_modal_setting.h"
#include "data/teams/team_data_manager.h"
#include "ui_common/card/card_s_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::TeamCharaUI)

using Common::Card::CardSUI;
using Data::TeamDataManager;

// The slot gets its card widget with its first card, not here: the first card would find a widget
// made here and leave the glow-stick corner hidden, the one way to the choice that the quest lesson
// waits for.
void TeamCharaUI::Initialize(int num, Action<> onClose) {
  settingsCharaID = -1;
  myNum = num;
  if (supportItemButton) SetActive(supportItemObj, false);
  if (onClose) closeEvent = std::move(onClose);
  SetActivePlusMarkIcon(true);
  SetActiveChangeMarkIcon(false);
  SetButtonOnLongPressListener(button, {this, &TeamCharaUI::OnLongPressCharaCard});
  SetButtonListener(button, {this, &TeamCharaUI::OnTap});
  SetButtonListener(supportItemButton, {this, &TeamCharaUI::OnSupportItemIconButton});
}

void TeamCharaUI::OnTap() {
  if (!charaCardUI) BattlePrepareModalSetting::OnUnitSettingsButton(TeamEditCardType::CHARA, myNum);
}

// The corner opens the glow-stick choice for this slot's character. The quest lesson points here
// and waits for that choice, which nothing else opens: with a corner that did nothing, the lesson
// would wait for ever over a dialog whose taps it has switched off.
void TeamCharaUI::OnSupportItemIconButton() {
  if (!charaCardUI || settingsCharaID < 0) return;
  SupportItemSelectModalSetting::OpenForSlot(myNum, settingsCharaID, closeEvent);
}

void TeamCharaUI::SetCharaIconInfo(const Shared<Data::CharaCardData>& card) {
  charaData = card;
  if (!card) {
    if (charaCardUI) Destroy(charaCardUI->gameObject());
    charaCardUI = nullptr;
    settingsCharaID = -1;
    SetActive(supportItemObj, false);
    return;
  }
  if (!charaCardUI && unitCharaCardTemplate && unitCharaCardParent) {
    charaCardUI = Instantiate<CardSUI>(unitCharaCardTemplate, unitCharaCardParent);
    if (charaCardUI) charaCardUI->gameObject()->SetActive(true);
    SetActive(supportItemObj, true);
  }
  if (!charaCardUI) return;
  charaCardUI->Init(card->charaCard, -1);
  const bool match =
      TeamDataManager::battle().battleType >= 1 && TeamDataManager::IsMatchSin(card->GoodSin());
  charaCardUI->ViewSetting(true, true, false, true, true, false, false, false, false, match, false);
  charaCardUI->SetNewMark(false);
  // Taps reach the slot's own button through the card.
  charaCardUI->SaveRaycastTargets();
}

// The corner stays shown: hidden, it would take away the one way to the choice that the quest
// lesson waits for. The stick's picture is not drawn; the change mark tells that one is set.
void TeamCharaUI::SetSupportItemIcon(const Ref<Texture>&) {}

void TeamCharaUI::InitAllInfo() {
  settingsCharaID = -1;
  SetActive(supportItemObj, false);
}

void TeamCharaUI::SetInteractableSupportItemButton(bool active) {
  SetButtonInteractable(supportItemButton, active);
}

void TeamCharaUI::SetInteractableCharaCard(bool active) { SetButtonInteractable(button, active); }

void TeamCharaUI::SetAllInteractable(bool active) {
  SetInteractableSupportItemButton(active);
  SetInteractableCharaCard(active);
}

Ref<Transform> TeamCharaUI::GetTransAttribute() const {
  return charaCardUI ? charaCardUI->TransAttribute() : nullptr;
}

}  // namespace TAVRO::SceneQuest::UI
