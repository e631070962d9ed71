/*
 * Resizes objects to their measured content or to a fixed proportion. Both fitters change size
 * through `sizeDelta`; the parent modes also take over the anchors and position.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/scene/transform.h"

namespace engine {
namespace {

// Leaves rounding noise alone, which would otherwise keep a still frame from being still.
void ResizeAlong(Transform& transform, Axis axis, float size) {
  constexpr float kNoise = 0.001f;
  const float change = size - transform.rect().size()[axis];
  // Adds the difference instead of assigning the size, because with stretched anchors `sizeDelta`
  // is relative to the parent: in a parent 300 wide, -100 means 200, and asking for 250 makes it
  // -50.
  if (std::abs(change) > kNoise) transform.sizeDelta[axis] += change;
}

}  // namespace

COMPONENT(ContentSizeFitter)
COMPONENT(AspectRatioFitter)

void ContentSizeFitter::Fit(Axis axis) {
  const FitMode mode = axis == kHorizontal ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  const LayoutSize size = MeasureLayout(*transform(), axis);
  ResizeAlong(*transform(), axis, mode == FitMode::MinSize ? size.min : size.preferred);
}

void AspectRatioFitter::Apply() {
  if (aspectRatio <= 0) return;
  Transform& own = *transform();
  switch (aspectMode) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight:
      return ResizeAlong(own, kVertical, own.rect().width / aspectRatio);
    case AspectMode::HeightControlsWidth:
      return ResizeAlong(own, kHorizontal, own.rect().height * aspectRatio);
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
      return FitToParent();
  }
}

void AspectRatioFitter::FitToParent() {
  Transform& own = *transform();
  if (!own.parent()) return;
  const Vec2 room = own.parent()->rect().size();
  // The two candidate widths are the parent's own and the one that matches its height. For a
  // 400x300 parent and ratio 2 they are 400 and 600, so fitting gives 400x200 and enveloping
  // 600x300.
  const auto [inside, around] = std::minmax({room.x, room.y * aspectRatio});
  const float width = aspectMode == AspectMode::FitInParent ? inside : around;
  own.anchorMin = own.anchoredPosition = Vec2(0);
  own.anchorMax = Vec2(1);
  // With the anchors on the parent's corners the delta is the size less the parent's, here (0,
  // -100) for the fitted case.
  own.sizeDelta = Vec2(width, width / aspectRatio) - room;
}

}  // namespace engine
