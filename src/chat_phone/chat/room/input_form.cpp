/*
 * Takes the reply form through one choice: StartSelect uncovers the bar, SetTextSelect or
 * SetStampSelect shows an emptied list, rows are added after that, and EndSelect returns to the
 * idle look. The lists report picks to DidChangeSelect, which arms the send button. The button and
 * a second tap on a picked row both end in OnSend, which hands the row's data to OnSelect.
 */
#include "chat_phone/chat/room/input_form.h"

namespace TAVRO::Chat::Room {

COMPONENT(Chat::Room::InputForm)

void InputForm::Awake() {
  SetButtonListener(buttonForm, {this, [this] {
                                   if (!isIn && inAction) inAction();
                                 }});
  SetButtonListener(buttonSend, {this, &InputForm::OnSend});
}

Ref<Select::ViewBase> InputForm::ShownView() const {
  for (const Ref<Select::ViewBase>& view :
       {viewMessage.As<Select::ViewBase>(), viewStamp.As<Select::ViewBase>()}) {
    if (view && view->gameObject()->activeSelf()) return view;
  }
  return nullptr;
}

void InputForm::Show(const Ref<Select::ViewBase>& shown) {
  viewMessage->gameObject()->SetActive(shown == viewMessage.As<Select::ViewBase>());
  viewStamp->gameObject()->SetActive(shown == viewStamp.As<Select::ViewBase>());
}

void InputForm::Init() {
  Show(nullptr);
  goSendOn->SetActive(false);
  goFilter->SetActive(true);
  viewMessage->Init();
}

void InputForm::StartSelect(Action<> action) {
  inAction = std::move(action);
  bSelecting = true;
  goFilter->SetActive(false);
}

void InputForm::EndSelect() {
  // The attention animation is stopped first, because Init hides both lists and ShownView would
  // then find none.
  if (const Ref<Select::ViewBase> shown = ShownView()) shown->AnimOn(false);
  Init();
  inAction = nullptr;
  bSelecting = false;
}

Step InputForm::In() {
  const Ref<InputForm> self = this;
  // Set before the slide up and cleared after the slide down, so a tap on the bar during either
  // does not call inAction.
  isIn = true;
  if (const Ref<Select::ViewBase> shown = ShownView()) shown->AnimOn(false);
  bSliding = true;
  co_await anmInOut->In();
  bSliding = false;
}

Step InputForm::Out(bool bImmediate) {
  const Ref<InputForm> self = this;
  bSliding = true;
  co_await anmInOut->Out(nullptr, bImmediate);
  bSliding = false;
  // The bar that stays calls for attention while an answer is still owed.
  if (const Ref<Select::ViewBase> shown = ShownView(); shown && bSelecting) shown->AnimOn(true);
  isIn = false;
}

void InputForm::SetTextSelect() {
  Show(viewMessage);
  viewMessage->Init();
  viewMessage->OnSend = {this, &InputForm::OnSend};
  viewMessage->DidChangeSelect = {this, &InputForm::DidChangeSelect};
  // Emptying the list reports no change, so the send button is disarmed by hand.
  DidChangeSelect(false);
}

void InputForm::SetStampSelect() {
  Show(viewStamp);
  viewStamp->Init();
  viewStamp->OnSend = {this, &InputForm::OnSend};
  viewStamp->DidChangeSelect = {this, &InputForm::DidChangeSelect};
  DidChangeSelect(false);
}

Ref<Select::ItemViewBase> InputForm::AddTextItem(const Select::Choice& answer) {
  return viewMessage ? viewMessage->AddItem(answer) : nullptr;
}

Ref<Select::ItemViewBase> InputForm::AddStampItem(const Select::Choice& answer) {
  return viewStamp ? viewStamp->AddItem(answer) : nullptr;
}

void InputForm::OnSend() {
  if (bSliding || !goSendOn->activeSelf() || !OnSelect) return;
  const Ref<Select::ViewBase> shown = ShownView();
  if (!shown || !shown->CurrentSelectItem()) return;
  OnSelect(shown->CurrentSelectItem()->Data().data);
}

void InputForm::DidChangeSelect(bool bSelect) {
  goSendOn->SetActive(bSelect);
  SetButtonInteractable(buttonSend, bSelect);
}

bool InputForm::SendOnEffect(bool enable) {
  // OnSend checks this same object, so hiding the look also blocks sending; the returned state
  // lets a caller put it back.
  const bool was = goSendOn->activeSelf();
  goSendOn->SetActive(enable);
  return was;
}

}  // namespace TAVRO::Chat::Room
