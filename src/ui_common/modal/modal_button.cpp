/*
 * Connects a dialog button's label, sound and action to the engine button beneath it, and labels
 * the hide toggle with a localized text.
 */
#include "ui_common/modal/modal_button.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "engine/anim/animator.h"

namespace TAVRO::Modal {

COMPONENT(Button)
COMPONENT(HideFilter)

void Button::Init(std::string text, Action<> action, bool bOneShot) {
  SetText(textButton, std::move(text));
  SetButtonListener(std::move(action), bOneShot);
}

void Button::SetButtonListener(Action<> action, bool bOneShot) {
  // The listener keeps its own copy of the action, since it runs long after this call has
  // returned.
  UIBase::SetButtonListener(button,
                            {this,
                             [this, action] {
                               // Tested at the press: a null action still replaces the earlier
                               // listener, but stays silent.
                               if (!action) return;
                               if (seId != Util::Sound::SeId::Invalid)
                                 Util::Sound::SePlayer::PlaySE(seId);
                               action();
                             }},
                            bOneShot);
}

void Button::SetEnableWithDisableObjects(bool enable,
                                         const std::vector<Ref<GameObject>>& disableObjects) {
  SetEnable(button, enable);
  // These objects stand in for the disabled look, so their state is the opposite of the button's.
  for (const Ref<GameObject>& object : disableObjects) SetActive(object, !enable);
}

Ref<engine::Animator> Button::Animator() const {
  // Null without an engine button, so callers must check.
  return button ? button->GetComponent<engine::Animator>() : nullptr;
}

void HideFilter::Awake() {
  SetText(textHideFilter, Localize::LocalizeManager::Get("POPUP_DONT_SHOW"));
}

}  // namespace TAVRO::Modal
