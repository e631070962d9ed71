#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "engine/ui/graphics/raycast.h"

namespace engine {

/// Clips the drawing and hits of what is below it to the upright box around its rectangle.
class RectMask : public DrawComponent {
 public:
  RectMask() : DrawComponent(Role::RectMask) {}

  Vec4 padding{0};  ///< Left, bottom, right and top; negative values widen the box.
  FIELDS(RectMask, padding)
};

/// Clips what is below it to the shape of the image on its object: the alpha of its picture, or
/// else its rounded rectangle. Of nested masks the innermost keeps its shape and the others clip as
/// boxes.
class Mask : public DrawComponent {
 public:
  Mask() : DrawComponent(Role::Mask) {}

  bool showMaskGraphic = true;
  FIELDS(Mask, showMaskGraphic)
};

/// Cuts its rectangle out of the graphic on its parent object, which can have up to eight such
/// holes.
class ReverseMask : public DrawComponent {
 public:
  ReverseMask() : DrawComponent(Role::ReverseMask) {}

  OptionalRef<Transform> fitTarget;  ///< When set, the hole stays over this rectangle.
  float radius = 0;
  float padding = 0;  ///< Added around the target.
  FIELDS(ReverseMask, fitTarget, radius, padding)

  /// Places the hole over its target now rather than at the end of the frame.
  void FitToTarget();

 protected:
  void LateUpdate() override { FitToTarget(); }
};

/// Lets pointer hits pass through the listed holes.
class ReverseMaskFilter : public RaycastFilter {
 public:
  bool AcceptsHit(Vec2 screenPoint) override;

  std::vector<Ref<ReverseMask>> TargetUnmasks;
  FIELDS(ReverseMaskFilter, TargetUnmasks)
};

}  // namespace engine
