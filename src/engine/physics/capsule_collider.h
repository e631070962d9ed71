#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A shape in space, for picking. With a height of at most twice its radius it is a sphere.
class CapsuleCollider : public Component {
 public:
  struct Hit {
    Ref<CapsuleCollider> collider;
    Vec3 point;
    float distance;
  };

  /// What a ray of unit direction meets within `distance` on the layers of the mask, nearest first.
  static std::vector<Hit> RaycastAll(const Ray& ray, float distance, int layerMask = -1);

  /// The world distance from the surface; negative inside.
  float DistanceTo(Vec3 point) const;

  Vec3 center{0};
  float radius = 0.5f;
  float height = 1;
  /// The long axis: 0 is x, 1 is y, 2 is z.
  int direction = 1;

 private:
  FIELDS(CapsuleCollider, center, radius, height, direction)
};

}  // namespace engine
