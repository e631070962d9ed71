/*
 * Switches two lists of objects to match the toggle, either when Toggle calls DoToggle or when
 * LateUpdate finds a state other than `seen_`.
 */
#include "engine/ui/widgets/ui_toggle_objects.h"

namespace engine {

COMPONENT(UIToggleObjects)

void UIToggleObjects::DoToggle(bool on) {
  if (const Ref<Toggle> toggle = GetComponent<Toggle>()) seen_ = toggle->isOn();
  // Hiding comes first, so an object in both lists ends up shown.
  for (const Ref<GameObject>& object : on ? offObjects : onObjects) {
    if (object) object->SetActive(false);
  }
  for (const Ref<GameObject>& object : on ? onObjects : offObjects) {
    if (object) object->SetActive(true);
  }
}

void UIToggleObjects::LateUpdate() {
  const Ref<Toggle> toggle = GetComponent<Toggle>();
  if (toggle && toggle->isOn() != seen_) DoToggle(toggle->isOn());
}

}  // namespace engine
