/*
 * Finds the capsules a ray meets by stepping along it: DistanceTo gives the gap to the surface,
 * and DistanceAlongRay advances by that gap until it touches, passes the limit or runs out of
 * strides. RaycastAll tries this on the active colliders of the masked layers.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Walks along the ray by the distance that is known to be free.
std::optional<float> DistanceAlongRay(const CapsuleCollider& collider, const Ray& ray,
                                      float limit) {
  constexpr int kMostStrides = 64;
  constexpr float kTouching = 1e-4f;
  float walked = 0;
  // A ray starting 3 units from the centre of a sphere of radius 0.5 and aimed at it walks 2.5,
  // finds no gap and returns 2.5. Starting inside returns 0.
  for (int stride = 0; stride < kMostStrides && walked <= limit; ++stride) {
    const float gap = collider.DistanceTo(ray.origin + ray.direction * walked);
    if (gap < kTouching) return walked;
    walked += gap;
  }
  return std::nullopt;
}

}  // namespace

COMPONENT(CapsuleCollider)

float CapsuleCollider::DistanceTo(Vec3 point) const {
  const Vec3 local = transform()->InverseTransformPoint(point) - center;
  const int axis = std::clamp(direction, 0, 2);
  // Height 2 and radius 0.5 give an inner segment from -0.5 to 0.5.
  const float reach = std::max(0.0f, height / 2 - radius);
  Vec3 onAxis{0};
  onAxis[axis] = std::clamp(local[axis], -reach, reach);
  const Vec3 scale = glm::abs(transform()->lossyScale());
  // Under an uneven scale the smallest factor avoids overstating the gap, which could carry a
  // stride through the surface.
  return (glm::distance(local, onAxis) - radius) * std::min({scale.x, scale.y, scale.z});
}

std::vector<CapsuleCollider::Hit> CapsuleCollider::RaycastAll(const Ray& ray, float distance,
                                                              int layerMask) {
  std::vector<Hit> hits;
  for (const Ref<GameObject>& root : Scenes::AllRoots()) {
    for (const Ref<CapsuleCollider>& collider : root->GetComponentsInChildren<CapsuleCollider>()) {
      const bool inMask =
          (static_cast<unsigned>(layerMask) >> collider->gameObject()->layer & 1u) != 0;
      if (!inMask || !collider->isActiveAndEnabled()) continue;
      if (const std::optional<float> along = DistanceAlongRay(*collider, ray, distance)) {
        hits.push_back({collider, ray.origin + ray.direction * *along, *along});
      }
    }
  }
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  return hits;
}

}  // namespace engine
