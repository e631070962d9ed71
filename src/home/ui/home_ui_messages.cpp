/*
 * Draws lines through coroutines kept in members, so that a new line can stop the drawing and the
 * closing before it. SetMessageBoxText fills the boxes, DrawMessage then picks one and types in
 * it, and CloseMessages fades it out. The pick stays in currentTargetMessageBox, which the fades
 * and the tap handlers read. A tap raises isTapScreen, and the box collects it through its IsTouch
 * callback.
 */
#include "engine/base/random.h"
#include "home/ui/home_ui.h"
#include "touch/message_box/touch_message_box_ui.h"

// The home character's message boxes: every box holds the same lines, and each line shows in one
// of them, picked at random.
namespace TAVRO::SceneHome::UI {

void HomeUI::InitializeMessageBoxes() {
  for (const auto& box : messageBoxes) {
    box->AutoMessageReset = false;
    box->Initialize();
    box->IsPlayMessageSound = false;
    box->MessageLineCount = messageLineMax;
    // Reading the flag also clears it, so one tap is not counted again at the next check.
    box->IsTouch = {this, [this] { return std::exchange(isTapScreen, false); }};
    box->buttonMessageAction = {this, [this, box = Weak<SceneTouch::UI::TouchMessageBoxUI>(box)] {
                                  const auto shown = box.Lock();
                                  if ((shown && shown->IsMessaging) || isPlayMessaging)
                                    isTapScreen = true;
                                }};
    box->gameObject()->SetActive(false);
  }
}

void HomeUI::OnTapScreen() {
  if ((currentTargetMessageBox && currentTargetMessageBox->IsMessaging) || isPlayMessaging)
    isTapScreen = true;
}

void HomeUI::SetMessageBoxText(const std::vector<std::string>& msgs) {
  for (const auto& box : messageBoxes) box->DrawMessages(msgs);
}

void HomeUI::SetMessageBoxName(const std::string& name) {
  for (const auto& box : messageBoxes) box->DrawName(name);
}

void HomeUI::ResetMessages() {
  for (const auto& box : messageBoxes) box->ResetDrawMessages();
}

void HomeUI::CloseMessages() {
  if (const auto ui = Instance())
    ui->closeMessagesProc = ui->StartCoroutine(PlayMessageBoxFadeOut());
}

bool HomeUI::IsPlayMessaging() {
  const auto ui = Instance();
  return ui && ui->isPlayMessaging;
}

void HomeUI::DrawMessage(bool autoPage, Action<> msgStartAction, Action<> msgEndAction) {
  std::exchange(drawMessageProc, {}).Stop();
  // A closing left running would hide the new line's box at its end when the line falls in the
  // box being closed, as a still's idle line does right after its closing.
  std::exchange(closeMessagesProc, {}).Stop();
  drawMessageProc =
      StartCoroutine(DrawMessageProc(autoPage, std::move(msgStartAction), std::move(msgEndAction)));
}

Step HomeUI::DrawMessageProc(bool autoPage, Action<> msgStartAction, Action<> msgEndAction) {
  for (const auto& box : messageBoxes) box->gameObject()->SetActive(false);
  // Without boxes neither msgStartAction nor msgEndAction runs, so a caller must not wait on them.
  if (messageBoxes.empty()) co_return;
  // Range must leave out its upper end: with three boxes the call is Range(0, 3), and the index
  // has to be 0, 1 or 2.
  currentTargetMessageBox = messageBoxes[Random::Range(0, static_cast<int>(messageBoxes.size()))];
  const Ref<SceneTouch::UI::TouchMessageBoxUI> box = currentTargetMessageBox;
  // In both callbacks the flag changes before the caller's action, so the start action finds
  // IsPlayMessaging true and the end action finds it false.
  box->EnterProc = {this, [this, msgStartAction] {
                      isPlayMessaging = true;
                      if (msgStartAction) msgStartAction();
                    }};
  box->ExitProc = {this, [this, msgEndAction] {
                     isPlayMessaging = false;
                     if (msgEndAction) msgEndAction();
                   }};
  // Successive drawings share these members, so a tap or a typing mark left by one stopped midway
  // must not reach this one.
  isTapScreen = false;
  isPlayMessaging = false;
  box->ResetMessage();
  StartCoroutine(PlayMessageBoxFadeIn());
  co_await NextFrame();
  co_await box->DrawMessageProc(autoPage, {}, true, true);
}

Step HomeUI::PlayMessageBoxFadeIn() {
  const auto ui = Instance();
  if (!ui || !ui->currentTargetMessageBox) co_return;
  const Ref<SceneTouch::UI::TouchMessageBoxUI> box = ui->currentTargetMessageBox;
  box->gameObject()->SetActive(true);
  co_await box->FadeInMessageBox(1.0f);
}

Step HomeUI::PlayMessageBoxFadeOut() {
  const auto ui = Instance();
  if (!ui || !ui->currentTargetMessageBox) co_return;
  // The copy keeps the fade and the hiding on one box, even if currentTargetMessageBox changes
  // during the wait.
  const Ref<SceneTouch::UI::TouchMessageBoxUI> box = ui->currentTargetMessageBox;
  co_await box->FadeOutMessageBox(1.0f);
  if (box) box->gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneHome::UI
