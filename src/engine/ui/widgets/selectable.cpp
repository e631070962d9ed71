/*
 * Folds pointer, selection and interactability into one state and shows it as a tint or an
 * animation. The event handlers record flags, and LateUpdate derives the state from them and hands
 * it to Tint or Animate. `shown_` holds the state of the last LateUpdate, so that a fade starts
 * only on a change. OnDisable empties it, and the first tint after that appears without a fade.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/anim/animator.h"
#include "engine/step/time.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/button.h"

namespace engine {
namespace {

/// Of theme/stock.controllers: the states "Normal 0", "Highlighted 0", "Pressed 0" and
/// "Disabled 0", and the triggers of the same names without " 0" that lead to them.
constexpr std::string_view kStockController = "button";

}  // namespace

COMPONENT(Selectable)
COMPONENT(Button)

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject()); }

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) Select();
  // Recorded even while not interactable, as CurrentState tests for Disabled first.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { pointerDown_ = false; }

void Selectable::OnPointerEnter(const PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(const PointerEventData&) { pointerInside_ = false; }

void Selectable::OnEnable() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  if (transition == Transition::Animation && !GetComponent<Animator>()) {
    gameObject()->AddComponent<Animator>()->SetController(
        AnimatorController::Find(kStockController));
  }
}

void Selectable::OnDisable() {
  if (EventSystem::currentSelectedGameObject() == gameObject()) {
    EventSystem::SetSelectedGameObject(nullptr);
  }
  pointerDown_ = pointerInside_ = selected_ = false;
  shown_.reset();
  if (transition == Transition::ColorTint && targetGraphic) targetGraphic->tint = Color::White();
}

void Selectable::LateUpdate() {
  if (transition == Transition::None) return;
  const State state = CurrentState();
  if (transition == Transition::ColorTint) {
    Tint(state);
  } else if (state != shown_) {
    Animate(state);
  }
  shown_ = state;
}

// The order of the tests is the priority: a held widget stays Pressed after the pointer leaves it,
// until OnPointerUp or OnDisable.
Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return selected_ ? State::Selected : State::Normal;
}

Color Selectable::TintOf(State state) const {
  // In the order of State, whose value is the index.
  const std::array tints{colors.normalColor, colors.highlightedColor, colors.pressedColor,
                         colors.selectedColor, colors.disabledColor};
  return tints[static_cast<size_t>(state)] * colors.colorMultiplier;
}

void Selectable::Tint(State state) {
  if (!targetGraphic) return;
  if (state != shown_) {
    // Starting from the tint now on the graphic keeps a change in mid-fade from jumping.
    fadeFrom_ = shown_ ? targetGraphic->tint : TintOf(state);
    fadeTime_ = 0;
  }
  fadeTime_ += Time::unscaledDeltaTime();
  // With a duration of 0.1, the tint is a quarter of the way after 0.025 seconds. A duration of 0
  // takes the first branch, so nothing is divided by it.
  targetGraphic->tint = fadeTime_ >= colors.fadeDuration
                            ? TintOf(state)
                            : Lerp(fadeFrom_, TintOf(state), fadeTime_ / colors.fadeDuration);
}

void Selectable::Animate(State state) {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator || !animator->isActiveAndEnabled()) return;
  // The widget answers the finger in a dialog of a paused game too, as its tint does.
  animator->unscaledTime = true;
  const AnimationStates& names = animationStates;
  // Also in the order of State; Selected has no name of its own and plays `normal`.
  const std::array states{&names.normal, &names.highlighted, &names.pressed, &names.normal,
                          &names.disabled};
  const std::string& name = *states[static_cast<size_t>(state)];
  // A state that is being left does not count as reached, so returning to it in mid-transition
  // starts a new cross-fade.
  const bool isThere = animator->GetCurrentStateInfo().IsName(name) && !animator->IsInTransition();
  if (!isThere && !animator->GetNextStateInfo().IsName(name))
    animator->CrossFadeInFixedTime(name, colors.fadeDuration);
}

}  // namespace engine
