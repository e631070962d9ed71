/*
 * Turns pages between two copies of a card page, so that one slides out while the other slides in.
 * A button tap or a swipe ends in Turn, which asks changeCardFunc for the neighbour's id, fills
 * the hidden copy, plays the paired clips and flips isViewFront. WaitTurn keeps the event system
 * off until both clips end, and filter catches touches while a swipe is under way. Init has to run
 * before the first turn, since Turn uses changeCardFunc and contactsUI without a check.
 */
#include "cards/detail/card_info_ui.h"

#include "cards/detail/card_info_sub_ui.h"
#include "cards/scene/contacts_ui.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "ui_common/tabs/setting_value.h"
#include "ui_common/tabs/swipe_judgment.h"

namespace TAVRO::SceneContacts {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(CardInfoUI)

template <class Card>
void CardInfoUI::InitWith(Shared<Card> data, Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal,
                          ChangeCardFunc changeCard) {
  cardId_ = data->row().card_id;
  cardInfo_01->Init(data, contacts, modal, eventTrigger);
  cardInfo_02->Init(data, contacts, modal, eventTrigger);
  // Moved only now, because both copies above are given the same references.
  contactsUI = std::move(contacts);
  changeCardFunc = std::move(changeCard);
  isChara_ = std::is_same_v<Card, Data::CharaCardData>;
  Init();
}

void CardInfoUI::Init(Shared<Data::CharaCardData> data, Ref<ContactsUI> contacts,
                      Ref<ContactsModalUI> modal, ChangeCardFunc changeCard) {
  InitWith(std::move(data), std::move(contacts), std::move(modal), std::move(changeCard));
}

void CardInfoUI::Init(Shared<Data::MemoryCardData> data, Ref<ContactsUI> contacts,
                      Ref<ContactsModalUI> modal, ChangeCardFunc changeCard) {
  InitWith(std::move(data), std::move(contacts), std::move(modal), std::move(changeCard));
}

void CardInfoUI::Init() {
  SetButtonListener(L_btn, {this, &CardInfoUI::BackCard});
  SetButtonListener(R_btn, {this, &CardInfoUI::NextCard});
  // Without an event trigger the page still turns by its buttons; only the swipe is lost.
  if (!eventTrigger) return;
  eventTrigger->onBeginDrag = {this, &CardInfoUI::OnBeginDrag};
  eventTrigger->onDrag = {this, &CardInfoUI::OnDrag};
  eventTrigger->onEndDrag = {this, &CardInfoUI::OnEndDrag};
}

Ref<CardInfoSubUI> CardInfoUI::Front() const { return isViewFront ? cardInfo_01 : cardInfo_02; }

void CardInfoUI::BackCard() { Turn(false); }
void CardInfoUI::NextCard() { Turn(true); }

void CardInfoUI::Turn(bool isNext) {
  SePlayer::PlaySE(SeId::Select);
  cardId_ = changeCardFunc(cardId_, isChara_, isNext);
  (isViewFront ? cardInfo_02 : cardInfo_01)->SetData(cardId_, isChara_);
  // Going next with cardInfo_01 on screen, copy 01 plays Swipe_C_L and copy 02 plays Swipe_R_C;
  // with cardInfo_02 on screen the two clips swap copies.
  const std::string_view out = isNext ? "Swipe_C_L" : "Swipe_C_R";
  const std::string_view in = isNext ? "Swipe_R_C" : "Swipe_L_C";
  cardInfoAnim_01->Play(isViewFront ? out : in);
  cardInfoAnim_02->Play(isViewFront ? in : out);
  // Flipped after the fill and both Play calls, which need the old value to tell the outgoing copy
  // from the incoming one.
  isViewFront = !isViewFront;
  contactsUI->StartCoroutine(WaitTurn());
}

Step CardInfoUI::WaitTurn() {
  const Ref<CardInfoUI> self = this;
  EventSystemInstance::SetEnabled(false);
  co_await NextFrame();
  // self is tested before the members are touched, as the page may be gone after a wait. Input is
  // switched on again in either case, since the event system is shared and would otherwise stay
  // off.
  while (self && (cardInfoAnim_01->isPlaying() || cardInfoAnim_02->isPlaying()))
    co_await NextFrame();
  EventSystemInstance::SetEnabled(true);
  // A swipe has raised the filter, so it is released here too and does not depend on OnEndDrag
  // arriving while input was off.
  if (self) co_await ReleaseFilter();
}

void CardInfoUI::Reload() {
  cardInfo_01->Reload();
  cardInfo_02->Reload();
}

// The copy that a page turn would fill next, as the level-cap dialog was opened from it.
void CardInfoUI::Restore() {
  (isViewFront ? cardInfo_02 : cardInfo_01)->OpenLevelLimitExceedModal();
}

void CardInfoUI::OnBeginDrag(const engine::PointerEventData& /*data*/) { bChecked = false; }

void CardInfoUI::OnDrag(const engine::PointerEventData& data) {
  if (bChecked || !changeCardFunc) return;
  // Measured from the press, not from the last event. No value leaves the filter alone, 0 raises
  // it without turning, a positive step goes back and a negative one goes on.
  const std::optional<int> step = Common::SidewaysStep(
      data.position - data.pressPosition, Common::SettingValue::swipeJudgmentDistance());
  if (!step) return;
  SetRaycastTarget(filter, true);
  if (*step == 0) return;
  *step > 0 ? BackCard() : NextCard();
  // The rest of this drag is ignored until OnBeginDrag clears the flag, so one swipe turns one
  // page.
  bChecked = true;
}

void CardInfoUI::OnEndDrag(const engine::PointerEventData& /*data*/) {
  if (contactsUI) contactsUI->StartCoroutine(ReleaseFilter());
}

// Two frames pass first, so that the finger's release taps no button.
Step CardInfoUI::ReleaseFilter() {
  const Ref<CardInfoUI> self = this;
  co_await NextFrame();
  co_await NextFrame();
  if (self) SetRaycastTarget(filter, false);
}

void CardInfoUI::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction(backAction);
}

void CardInfoUI::OnDisable() {
  UIBase::OnDisable();
  BackButtonManager::DelItemBackAction(backAction);
}

}  // namespace TAVRO::SceneContacts
