#pragma once

#include "engine/object/layer_mask.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// On a camera: lets pointers hit the 2D colliders that it sees, as they hit graphics. The
/// colliders of a camera lie under the graphics that the same camera draws and over those of the
/// cameras drawn before it; among themselves the nearest to the camera is hit first.
class Physics2DRaycaster : public Component {
 public:
  /// The objects under a screen point, nearest first; none while disabled or without a camera.
  std::vector<Ref<GameObject>> Raycast(Vec2 screenPoint) const;

  /// Ands with the camera's culling mask.
  LayerMask eventMask{-1};
  FIELDS(Physics2DRaycaster, eventMask)
};

}  // namespace engine
