/*
 * Scrolls by changing the content's `anchoredPosition`, and works out limits and scroll bars from
 * Measure, which gives view and content in one space. Drags, the wheel and the bars move the
 * content as their events arrive. LateUpdate then glides, or measures the finger's speed during a
 * drag, and informs bars and listeners if the bounds changed. Correction holds the rule for the
 * limits, and the movement type decides how much of it is applied at once.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include <cmath>

#include "engine/step/frame_demand.h"
#include "engine/step/time.h"
#include "engine/ui/graphics/screen_space.h"

namespace engine {
namespace {

// Ranges and overshoots up to this size count as none, which also avoids dividing by a range near
// zero.
constexpr float kScrollRestDistance = 0.01f;
constexpr float kScrollRestSpeed = 1;
/// How quickly, per second, the measured speed follows the finger's.
constexpr float kScrollSpeedResponse = 10;
constexpr float kSmallestScrollHandle = 0.06f;

/// How far content follows when pulled `stretch` past its end: ever less, and never a whole view.
float RubberBand(float stretch, float viewLength) {
  constexpr float kGive = 0.55f;
  if (viewLength <= 0) return 0;
  // Pulling 100 past the end of a view of 400 gives 100 * 0.55 * 400 / (55 + 400), about 48.
  return stretch * kGive * viewLength / (std::abs(stretch) * kGive + viewLength);
}

/// Advances a critically damped spring that is `offset` from rest, and returns the new offset.
float SpringBack(float offset, float& speed, float settleSeconds, float seconds) {
  if (settleSeconds <= 0) return speed = 0;
  const float rate = 2 / settleSeconds;
  // This is the exact solution of the spring, not an integration step, so one long frame ends
  // where two short ones would. `drift` needs the old speed and is taken before `speed` changes.
  const float drift = (speed + rate * offset) * seconds;
  const float decay = std::exp(-rate * seconds);
  speed = (speed - rate * drift) * decay;
  return (offset + drift) * decay;
}

}  // namespace

COMPONENT(ScrollRect)

Vec2 ScrollRect::normalizedPosition() const {
  const Bounds bounds = Measure();
  Vec2 position(0, 1);
  for (int axis : {0, 1}) {
    if (bounds.Range()[axis] <= kScrollRestDistance) continue;
    // With 1000 of content in a view of 400 the range is 600; a lower edge 150 below the view's
    // gives 0.25.
    position[axis] = (bounds.view.min() - bounds.content.min())[axis] / bounds.Range()[axis];
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  for (int axis : {0, 1}) SetNormalized(axis, position[axis]);
}

void ScrollRect::StopMovement() { velocity = {}; }

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!content || !isActiveAndEnabled()) return;
  dragPointer_ = data.pointerId;
  dragPointerStart_ = ScreenToLocalPoint(*viewRect(), data.position);
  dragContentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  // Other fingers are ignored while one pointer holds the drag.
  if (!content || dragPointer_ != data.pointerId) return;
  const Vec2 pulled = ScreenToLocalPoint(*viewRect(), data.position) - dragPointerStart_;
  // Counted from the start of the drag rather than the last event, so that the rubber band is not
  // applied on top of itself.
  const Vec2 shift = dragContentStart_ + pulled - content->anchoredPosition;
  const Bounds bounds = Measure();
  Vec2 correction = Correction(bounds, shift);
  if (movementType == MovementType::Elastic) {
    for (int axis : {0, 1}) {
      // At 100 past the end of a 400 view the correction is -100; taking back its rubber band of
      // -48 leaves -52, so the content stays about 48 over.
      correction[axis] -= RubberBand(correction[axis], bounds.view.size()[axis]);
    }
  }
  content->anchoredPosition += (shift + correction) * Axes();
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
  if (dragPointer_ == data.pointerId) dragPointer_.reset();
}

void ScrollRect::OnScroll(const PointerEventData& data) {
  const Bounds bounds = Measure();
  Vec2 notches = data.scrollDelta;
  const Ref<Transform> parent = transform()->parent();
  const Ref<GameObject> outer = parent ? FindHandler<ScrollHandler>(parent->gameObject()) : nullptr;
  if (!vertical && !outer) notches.x -= notches.y;  // Most mice have only the one wheel.

  const Vec2 shift = -notches * scrollSensitivity * Axes();
  // A locked axis, or one whose content fits, makes its product zero. Being at the end does not,
  // so the wheel is not handed outwards there.
  if (glm::length(shift * bounds.Range()) <= kScrollRestDistance) {
    return SendEvent(outer, &ScrollHandler::OnScroll, data);
  }
  StopMovement();
  content->anchoredPosition += shift + Correction(bounds, shift);
}

void ScrollRect::OnEnable() {
  if (content) lastPosition_ = content->anchoredPosition;
  if (horizontalScrollbar) {
    horizontalScrollbar->onValueChanged.AddListener(
        {this, &ScrollRect::SetHorizontalNormalizedPosition});
  }
  if (verticalScrollbar) {
    verticalScrollbar->onValueChanged.AddListener(
        {this, &ScrollRect::SetVerticalNormalizedPosition});
  }
}

void ScrollRect::OnDisable() {
  if (horizontalScrollbar) {
    horizontalScrollbar->onValueChanged.RemoveListener(
        {this, &ScrollRect::SetHorizontalNormalizedPosition});
  }
  if (verticalScrollbar) {
    verticalScrollbar->onValueChanged.RemoveListener(
        {this, &ScrollRect::SetVerticalNormalizedPosition});
  }
  dragPointer_.reset();
  StopMovement();
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float seconds = Time::unscaledDeltaTime();
  if (!isDragging()) {
    Glide(seconds);
  } else if (inertia && seconds > 0) {
    const Vec2 speed = (content->anchoredPosition - lastPosition_) / seconds;
    // At 60 frames a second this goes a sixth of the way to the new speed, so one uneven frame
    // does not decide the throw.
    velocity = Lerp(velocity, speed, seconds * kScrollSpeedResponse);
  }
  if (isDragging() || velocity != Vec2(0) || content->anchoredPosition != lastPosition_) {
    FrameDemand::Continue();
  }
  lastPosition_ = content->anchoredPosition;

  const Bounds bounds = Measure();
  // The new bounds are stored before the comparison, and a frame without change ends here.
  if (std::exchange(lastBounds_, bounds) == bounds) return;
  for (int axis : {0, 1}) UpdateScrollbar(axis, bounds);
  onValueChanged.Invoke(normalizedPosition());
}

ScrollRect::Bounds ScrollRect::Measure() const {
  const Ref<Transform> view = viewRect();
  if (!content || !view) return {};
  // Through the local matrices, so that moving or scaling the whole view changes nothing.
  Mat4 toView(1);
  for (Ref<Transform> node = content; node != view && node->parent(); node = node->parent()) {
    toView = node->LocalMatrixIn(node->parent()->rect()) * toView;
  }
  const Rect own = content->rect();
  const Rect seen =
      Rect::FromCorners(toView * Vec4(own.min(), 0, 1), toView * Vec4(own.max(), 0, 1));
  const Rect viewBox = view->rect();
  // Content smaller than the view is padded according to its pivot. With 300 in a view of 400 and
  // a pivot of 1, all 100 go below, so it rests at the top with a range of 0.
  const Vec2 spare = glm::max(viewBox.size() - seen.size(), 0.0f);
  return {viewBox, Rect::FromCorners(seen.min() - spare * content->pivot,
                                     seen.max() + spare * (1.0f - content->pivot))};
}

Vec2 ScrollRect::Correction(const Bounds& bounds, Vec2 shift) const {
  if (movementType == MovementType::Unrestricted) return {};
  const Vec2 gapBelow = glm::max(bounds.content.min() + shift - bounds.view.min(), 0.0f);
  const Vec2 gapAbove = glm::max(bounds.view.max() - bounds.content.max() - shift, 0.0f);
  // Measured content is never smaller than the view, so at most one gap is open on an axis.
  // Content ending 30 short of the view's top gives +30.
  return (gapAbove - gapBelow) * Axes();
}

void ScrollRect::SetNormalized(int axis, float position) {
  if (!content) return;
  const Bounds bounds = Measure();
  const float now = (bounds.view.min() - bounds.content.min())[axis];
  // With a range of 600 and 150 hidden below, position 0.5 wants 300 hidden, so the content moves
  // by -150.
  content->anchoredPosition[axis] += now - position * bounds.Range()[axis];
  velocity[axis] = 0;
}

void ScrollRect::Glide(float seconds) {
  const Bounds bounds = Measure();
  const Vec2 correction = Correction(bounds, {});
  Vec2 shift{};
  for (int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (movementType == MovementType::Elastic && std::abs(correction[axis]) > kScrollRestDistance) {
      const float offset = SpringBack(-correction[axis], speed, elasticity, seconds);
      // Content 30 too far has a correction of -30; if the spring leaves 20, the shift is -10. A
      // tiny remainder is dropped, so it lands exactly on the limit.
      shift[axis] = correction[axis] + (std::abs(offset) > kScrollRestDistance ? offset : 0);
    } else {
      speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
      // Decay alone never reaches zero, and LateUpdate asks for further frames while any velocity
      // is left.
      if (std::abs(speed) < kScrollRestSpeed) speed = 0;
      shift[axis] = speed * seconds;
    }
  }
  if (movementType == MovementType::Clamped) {
    // Tested with this frame's shift included, so the content stops at the limit before it is
    // drawn beyond it.
    const Vec2 stop = Correction(bounds, shift);
    for (int axis : {0, 1}) {
      if (std::abs(stop[axis]) <= kScrollRestDistance) continue;
      shift[axis] += stop[axis];
      velocity[axis] = 0;
    }
  }
  content->anchoredPosition += shift * Axes();
}

void ScrollRect::UpdateScrollbar(int axis, const Bounds& bounds) {
  const Ref<Scrollbar> bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
  if (!bar) return;
  // The handle shrinks while content is pulled past its end: 100 over, in a view of 400 on 1000,
  // gives 0.3 instead of 0.4.
  const float shown = bounds.view.size()[axis] - std::abs(Correction(bounds, {})[axis]);
  bar->size = std::max(InverseLerp(0, bounds.content.size()[axis], shown), kSmallestScrollHandle);
  // Notifying would call SetNormalized through the bar's listener and end the glide that moved the
  // bar.
  bar->SetValueWithoutNotify(normalizedPosition()[axis]);
  if (autoHideScrollbars) bar->gameObject()->SetActive(bounds.Range()[axis] > kScrollRestDistance);
}

}  // namespace engine
