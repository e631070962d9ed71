/*
 * Collects the objects whose 2D colliders lie under a screen point, through the camera on the same
 * object.
 */
#include "engine/ui/events/physics_2d_raycaster.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"

namespace engine {

COMPONENT(Physics2DRaycaster)

std::vector<Ref<GameObject>> Physics2DRaycaster::Raycast(Vec2 screenPoint) const {
  const Ref<Camera> camera = GetComponent<Camera>();
  if (!isActiveAndEnabled() || !camera || !camera->isActiveAndEnabled()) return {};
  std::vector<Ref<GameObject>> hits;
  // A layer has to be in both masks: 0b0110 and 0b0011 leave 0b0010.
  const int mask = eventMask.value & camera->cullingMask;
  for (const Ref<Collider2D>& collider : Collider2D::OverlapPointAll(*camera, screenPoint, mask)) {
    hits.push_back(collider->gameObject());
  }
  return hits;
}

}  // namespace engine
