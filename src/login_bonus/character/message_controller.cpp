/*
 * Passes names, texts and fades to a message box that it holds only weakly, and does nothing once
 * the box is gone. PlayMessage is the whole path: it clears the old text, sets the new one, fades
 * the box in and draws, then waits for the exit callback.
 */
#include "login_bonus/character/message_controller.h"

#include "touch/message_box/touch_message_box_ui.h"

namespace TAVRO::LoginBonus::Message {

void MessageController::Initialize(const Ref<MessageBox>& box) {
  if (!box) return;
  messageBox = box;
  box->Initialize();
  box->MessageLineCount = messageLineMax;
  // Hidden until PlayMessageBoxFadeIn activates it.
  box->gameObject()->SetActive(false);
}

void MessageController::SetMessageBoxName(std::string name) {
  if (const Ref<MessageBox> box = messageBox.Lock()) box->DrawName(std::move(name));
}

void MessageController::SetMessageBoxText(const std::vector<std::string>& messages) {
  if (const Ref<MessageBox> box = messageBox.Lock()) box->DrawMessages(messages);
}

void MessageController::ResetMessage() {
  if (const Ref<MessageBox> box = messageBox.Lock()) box->ResetDrawMessages();
}

Step MessageController::PlayMessageBoxFadeIn() {
  const Ref<MessageBox> box = messageBox.Lock();
  if (!box) co_return;
  box->gameObject()->SetActive(true);
  co_await box->FadeInMessageBox(1);
  if (box) box->IsPlayTapSound = false;
}

Step MessageController::PlayMessageBoxFadeOut() {
  const Ref<MessageBox> box = messageBox.Lock();
  if (!box) co_return;
  co_await box->FadeOutMessageBox(1);
  // Deactivated only after the fade has ended, and only if the box still exists.
  if (box) box->gameObject()->SetActive(false);
}

Step MessageController::DrawMessages(bool autoPage, Action<> enterProc, Action<> exitProc) {
  const Ref<MessageBox> box = messageBox.Lock();
  if (!box) co_return;
  box->EnterProc = std::move(enterProc);
  box->ExitProc = std::move(exitProc);
  box->ResetMessage();
  co_await PlayMessageBoxFadeIn();
  co_await NextFrame();
  if (!box) co_return;
  co_await box->DrawMessageProc(autoPage, {}, true, true);
}

Step MessageController::PlayMessage(std::vector<std::string> messages) {
  if (!messageBox.Lock()) co_return;
  ResetMessage();
  SetMessageBoxText(messages);
  // Set before drawing: the exit callback may run inside DrawMessages, and setting the flag
  // afterwards would leave the wait below without an end.
  isPlaying = true;
  co_await DrawMessages(false, nullptr, {this, [this] { isPlaying = false; }});
  // Losing the box also ends the wait, since its exit callback may then not come.
  co_await While([this] { return isPlaying && messageBox.Lock(); });
}

}  // namespace TAVRO::LoginBonus::Message
