/*
 * Null-tolerant setters for widgets, and a way to switch off touches below an object and restore
 * them. The button helpers differ in the event they name and share BindButtonEvent, which replaces
 * what was bound. SaveRaycastTargets and RevertRaycastTargets work as a pair through
 * savedRaycastTargets.
 */
#include "core/ui/ui_base.h"

namespace {

// The event is passed as a member pointer, so one body serves Button and each event of
// ButtonExtention.
template <class Owner>
void BindButtonEvent(const Ref<Owner>& button, Event<> Owner::*event, Action<> action,
                     bool oneShot) {
  if (!button) return;
  Event<>& listeners = *button.*event;
  listeners.RemoveAllListeners();
  // The old listeners are gone by now, so an empty action simply unbinds the event.
  if (!action) return;
  if (!oneShot) return listeners.AddListener(std::move(action));
  // The button is alive, and with it `listeners`, whenever a callback that it owns runs.
  listeners.AddListener({button, [&listeners, action] {
                           // Cleared before the action runs: a second tap finds nothing, and a
                           // listener that the action itself binds to this event survives.
                           listeners.RemoveAllListeners();
                           action();
                         }});
}

}  // namespace

COMPONENT(UIBase)

void UIBase::SetButtonListener(const Ref<Button>& button, Action<> action, bool bOneShot) {
  BindButtonEvent(button, &Button::onClick, std::move(action), bOneShot);
}

void UIBase::SetButtonOnPressInitListener(const Ref<ButtonExtention>& button, Action<> action,
                                          bool bOneShot) {
  BindButtonEvent(button, &ButtonExtention::onPress, std::move(action), bOneShot);
}

void UIBase::SetButtonOnLongPressListener(const Ref<ButtonExtention>& button, Action<> action,
                                          bool bOneShot) {
  BindButtonEvent(button, &ButtonExtention::onLongPress, std::move(action), bOneShot);
}

void UIBase::SetButtonOnLongPressingListener(const Ref<ButtonExtention>& button, Action<> action,
                                             bool bOneShot) {
  BindButtonEvent(button, &ButtonExtention::onLongPressing, std::move(action), bOneShot);
}

void UIBase::SetButtonPressEndedListener(const Ref<ButtonExtention>& button, Action<> action,
                                         bool bOneShot) {
  BindButtonEvent(button, &ButtonExtention::onPressEnded, std::move(action), bOneShot);
}

// Sets the widget's own flag, whereas TextButton's method of the same name works through raycast
// flags and its disabled objects.
void UIBase::SetButtonInteractable(const Ref<Selectable>& selectable, bool flag) {
  if (selectable) selectable->interactable = flag;
}

void UIBase::SetColor(const Ref<Graphic>& graphic, Color col) {
  if (graphic) graphic->color = col;
}

void UIBase::SetRaycastTarget(const Ref<Graphic>& graphic, bool flag) {
  if (graphic) graphic->raycastTarget = flag;
}

void UIBase::SetText(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void UIBase::SetPlainText(const Ref<Text>& label, std::string text, bool plain) {
  if (!label) return;
  // The flag stays on the label, so a later SetText is drawn in the same mode.
  label->richText = !plain;
  label->text = std::move(text);
}

void UIBase::SetTexture(const Ref<RawImage>& rawImage, const Ref<Texture>& texture) {
  if (rawImage) rawImage->texture = texture;
}

// Changes the material itself, so whatever shares it gets the new texture as well.
void UIBase::SetTexture(const Ref<Material>& material, const Ref<Texture>& texture) {
  if (material) material->mainTexture = texture;
}

void UIBase::SetSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  if (image) image->sprite = sprite;
}

void UIBase::SetToggleListener(const Ref<Toggle>& toggle, Action<bool> listener) {
  // Clearing first is the whole difference from AddToggleListener, which keeps the listeners
  // already there.
  if (toggle) toggle->onValueChanged.RemoveAllListeners();
  AddToggleListener(toggle, std::move(listener));
}

void UIBase::AddToggleListener(const Ref<Toggle>& toggle, Action<bool> listener) {
  if (toggle) toggle->onValueChanged.AddListener(std::move(listener));
}

void UIBase::RemoveToggleListener(const Ref<Toggle>& toggle, const Action<bool>& listener) {
  if (toggle) toggle->onValueChanged.RemoveListener(listener);
}

void UIBase::SetToggleValue(const Ref<Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOn(on);
}

void UIBase::SetSliderValue(const Ref<Slider>& slider, float value) {
  if (slider) slider->SetValue(value);
}

void UIBase::SetEventTriggerOnClick(const Ref<EventTrigger>& trigger, Action<> action) {
  // Assigned, not added, so it replaces the earlier handler. The event data is dropped because the
  // action takes none.
  if (trigger) trigger->onClick = {trigger, [action](const PointerEventData&) { action(); }};
}

void UIBase::SaveRaycastTargets(bool /*flag*/) {
  // Save once before each revert: a second save would record the false flags that the first one
  // set.
  savedRaycastTargets.clear();
  for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) {
    // The exchange stores the old flag and clears it in one step. Inactive graphics are included,
    // so one shown later stays deaf as well.
    savedRaycastTargets[graphic] = std::exchange(graphic->raycastTarget, false);
  }
}

void UIBase::RevertRaycastTargets() {
  // Goes through the helper, which skips a graphic destroyed since the save. Graphics added since
  // are not in the map and keep their flags.
  for (const auto& [graphic, flag] : savedRaycastTargets) SetRaycastTarget(graphic, flag);
  savedRaycastTargets.clear();
}
