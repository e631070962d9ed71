/*
 * Moves tweens on frame by frame: Restart rewinds and enables one, Update turns the elapsed time
 * into a progress, and Sample eases that and passes it to the Show of the concrete tween. Being
 * enabled is the running state, so a tween played once disables itself at its end.
 */
#include "engine/anim/tween.h"

#include <cmath>

#include "engine/step/frame_demand.h"
#include "engine/step/time.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

COMPONENT(TweenValue)
COMPONENT(TweenPosition)
COMPONENT(TweenRotation)
COMPONENT(TweenScale)
COMPONENT(TweenSize)
COMPONENT(TweenColor)
COMPONENT(TweenAlpha)

void Tween::Restart() {
  elapsed_ = 0;
  SetEnabled(duration > 0);
  if (duration <= 0) Sample(1);
}

void Tween::Update() {
  FrameDemand::Continue();
  elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (elapsed_ < delay) return;
  // With duration 2 and delay 1, an elapsed 4.5 gives 1.75 passes: Loop shows 0.75, PingPong is on
  // its way back at 0.25.
  const float passes = duration > 0 ? (elapsed_ - delay) / duration : 1;
  if (style == Style::Loop) return Sample(std::fmod(passes, 1.0f));
  if (style == Style::PingPong) return Sample(1 - std::abs(std::fmod(passes, 2.0f) - 1));
  if (passes < 1) return Sample(passes);
  // Comes before the listeners, so that one which restarts this tween leaves it enabled.
  SetEnabled(false);
  Sample(1);
  onFinished.Invoke();
}

void TweenPosition::Show() {
  transform()->anchoredPosition = value;
  transform()->localZ = value.z;
}

void TweenColor::Show() {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->color = value;
}

Ref<TweenAlpha> TweenAlpha::Begin(const Ref<GameObject>& object, float from, float to,
                                  float duration, float delay, bool includeChildren) {
  // Set first, since Begin with no duration shows the end at once and Show already reads this.
  object->GetOrAddComponent<TweenAlpha>()->includeChildren = includeChildren;
  return TweenBetween::Begin(object, from, to, duration, delay);
}

void TweenAlpha::Show() {
  if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
    group->alpha = value;
    return;
  }
  for (const Ref<Graphic>& graphic : includeChildren ? GetComponentsInChildren<Graphic>(true)
                                                     : gameObject()->GetComponents<Graphic>()) {
    graphic->color.a = value;
  }
}

}  // namespace engine
