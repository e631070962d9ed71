/*
 * Keeps a toggle's on state, and through its group turns the others off when one goes on. Toggles
 * join the group's list in OnEnable and leave it in OnDisable, so the group sees only enabled
 * ones. Clicks, SetIsOn and the group's own changes all pass through Set, which decides whether a
 * change is allowed and who is told.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/ui/widgets/ui_toggle_objects.h"

namespace engine {

COMPONENT(ToggleGroup)
COMPONENT(Toggle)

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> active;
  for (const Weak<Toggle>& toggle : toggles_) {
    if (toggle && toggle->isOn()) active.push_back(toggle);
  }
  return active;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
  const std::vector<Ref<Toggle>> active = ActiveToggles();
  return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Set would otherwise refuse to turn off the last toggle that is on.
  const bool allowed = std::exchange(allowSwitchOff, true);
  TurnOffAllBut(nullptr, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::Start() {
  if (!allowSwitchOff && !toggles_.empty() && !AnyTogglesOn()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::TurnOffAllBut(const Toggle* kept, bool notify) {
  // ActiveToggles returns a new list, so listeners may change `toggles_` during the loop.
  for (const Ref<Toggle>& toggle : ActiveToggles()) {
    if (toggle.get() != kept) toggle->Set(false, notify);
  }
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  LeaveGroup();
  group_ = group;
  if (isActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  JoinGroup();
}

void Toggle::OnDisable() {
  LeaveGroup();
  Selectable::OnDisable();
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  if (graphic) graphic->tint.a = isOn_ ? 1 : 0;
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  const bool grouped = group_ && group_->isActiveAndEnabled() && isActiveAndEnabled();
  if (grouped && !on && !group_->allowSwitchOff && group_->ActiveToggles().size() == 1) return;
  // Must come before the others go off: with both counted as on, the old toggle is not the last
  // one and Set lets it go.
  isOn_ = on;
  if (grouped && on) group_->TurnOffAllBut(this, notify);
  if (!notify || IsDestroyed()) return;
  if (const auto objects = GetComponent<UIToggleObjects>()) objects->DoToggle(isOn_);
  onValueChanged.Invoke(isOn_);
}

void Toggle::JoinGroup() {
  if (!group_) return;
  group_->toggles_.push_back(this);
  if (isOn_) group_->TurnOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
  if (!group_) return;
  std::erase_if(group_->toggles_, [this](const Weak<Toggle>& t) { return t.object() == this; });
}

}  // namespace engine
