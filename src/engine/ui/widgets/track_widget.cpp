/*
 * Converts between fractions of a track and anchors or screen points, for each of the four
 * directions.
 */
#include "engine/ui/widgets/track_widget.h"

#include "engine/ui/graphics/screen_space.h"

namespace engine {

void TrackWidget::Place(const Ref<Transform>& part, float from, float to) const {
  if (!part) return;
  // Right to left, a stretch from 0.2 to 0.5 is anchored from 0.5 to 0.8; the ends swap so that
  // the minimum stays the smaller.
  part->anchorMin[Axis()] = IsReversed() ? 1 - to : from;
  part->anchorMax[Axis()] = IsReversed() ? 1 - from : to;
}

float TrackWidget::FractionAt(const Ref<Transform>& part, Vec2 screenPoint) const {
  const Ref<Transform> track = part ? part->parent() : transform();
  const Rect rect = track->rect();
  const float along = ScreenToLocalPoint(*track, screenPoint)[Axis()];
  const float fraction = InverseLerp(rect.min()[Axis()], rect.max()[Axis()], along);
  return IsReversed() ? 1 - fraction : fraction;
}

// The bool becomes the index: 0 for x, 1 for y.
int TrackWidget::Axis() const {
  return direction == SlideDirection::BottomToTop || direction == SlideDirection::TopToBottom;
}

bool TrackWidget::IsReversed() const {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

}  // namespace engine
