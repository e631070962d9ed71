/*
 * Gives a button and a toggle their label and listener through the helpers of UIBase, and switches
 * a button's disabled look together with its touches.
 */
#include "core/ui/text/text_button.h"

#include "content/sound/se_player.h"

namespace UI {

COMPONENT(TextButton)
COMPONENT(TextToggle)

void TextButton::Init(std::string strText, Action<> action, bool bOneShot) {
  SetText(std::move(strText));
  SetButtonListener(std::move(action), bOneShot);
}

void TextButton::SetText(std::string str) {
  if (!str.empty()) UIBase::SetText(text, std::move(str));
}

void TextButton::SetButtonListener(Action<> action, bool bOneShot) {
  // Without an action a click is silent too. seId is read at the click, so a later change to it
  // still counts.
  const auto click = [this, action] {
    if (!action) return;
    TAVRO::Util::Sound::SePlayer::PlaySE(seId);
    action();
  };
  UIBase::SetButtonListener(button, {this, click}, bOneShot);
}

void TextButton::SetButtonInteractable(bool flag) {
  // Collected at the first call and kept. Graphics that ignored touches then are left out, so
  // enabling the button does not make them take touches.
  if (!graphics) {
    graphics.emplace();
    for (const Ref<Graphic>& graphic : button->GetComponentsInChildren<Graphic>(true)) {
      if (graphic->raycastTarget) graphics->push_back(graphic);
    }
  }
  SetActiveDisable(!flag);
  for (const Weak<Graphic>& graphic : *graphics) SetRaycastTarget(graphic, flag);
}

void TextButton::SetActiveDisable(bool flag) {
  if (goDisableBase) goDisableBase->SetActive(flag);
  if (goDisableFilter) goDisableFilter->SetActive(flag);
}

void TextToggle::Init(std::string strText, Action<bool> onValueChanged) {
  SetText(text, std::move(strText));
  SetToggleListener(toggle, std::move(onValueChanged));
}

}  // namespace UI
