/*
 * Turns the mouse state into one touch phase and finds the objects under the pointer. The position
 * queries, and through them the picks, go by way of Read, which updates the movement memory on the
 * shared instance. Several queries in one frame are therefore normal, and they get the same phase.
 */
#include "core/input/multi_input_system.h"

#include "engine/input/input.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider_2d.h"

namespace WholeInput {

COMPONENT(MultiInputSystem)
COMPONENT(CommonInputControl)

MultiInputSystem::MultiTouchInfo MultiInputSystem::GetTouchInfo() { return Instance()->Read(); }

Vec3 MultiInputSystem::GetTouchPosition() {
  return GetTouchInfo() == MultiTouchInfo::NONE ? Vec3(0) : Vec3(Input::mousePosition(), 0);
}

// On a desktop the one touch is the mouse's.
std::vector<Vec3> MultiInputSystem::GetMultiTouchPosition() {
  if (GetTouchInfo() == MultiTouchInfo::NONE) return {};
  return {Vec3(Input::mousePosition(), 0)};
}

// Comes straight from the engine and leaves the movement memory alone, unlike the position
// queries.
int MultiInputSystem::GetTouchCount() { return Input::touchCount(); }

Ref<GameObject> MultiInputSystem::Ray2D(Vec3& hitPos, const Ref<Camera>& camera, int layer,
                                        float distance) {
  hitPos = camera ? GetTouchPosition() : Vec3(0);
  const Array<Ref<GameObject>> hits = Ray2DAll(camera, layer, distance);
  return hits.IsNull() ? nullptr : hits[0];
}

Array<Ref<GameObject>> MultiInputSystem::Ray2DAll(const Ref<Camera>& camera, int layer,
                                                  float /*distance*/) {
  if (!camera) return {};
  std::vector<Ref<GameObject>> hits;
  const Vec3 point = camera->ScreenToWorldPoint(GetTouchPosition());
  for (const auto& collider : Collider2D::OverlapPointAll(point, layer)) {
    hits.push_back(collider->gameObject());
  }
  // A miss has to be the null array, since Ray2D checks only IsNull before it takes the first
  // element.
  if (hits.empty()) return {};
  return hits;
}

Ref<GameObject> MultiInputSystem::Ray3D(const Ref<Camera>& camera, int layer, float distance) {
  const std::vector<Ref<GameObject>> hits = Ray3DAll(camera, layer, distance);
  // This is the first hit in the order RaycastAll gives; nothing here sorts by distance.
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<GameObject>> MultiInputSystem::Ray3DAll(const Ref<Camera>& camera, int layer,
                                                        float distance) {
  if (!camera) return {};
  std::vector<Ref<GameObject>> hits;
  const Ray ray = camera->ScreenPointToRay(GetTouchPosition());
  for (const CapsuleCollider::Hit& hit : CapsuleCollider::RaycastAll(ray, distance, layer)) {
    hits.push_back(hit.collider->gameObject());
  }
  return hits;
}

MultiInputSystem::MultiTouchInfo MultiInputSystem::Read() {
  constexpr float kStillSquaredPixels = 10;
  // A press stores neither position nor frame, so the first held frame after it counts as a gap
  // and reads as HOLD_DOWN.
  if (Input::GetMouseButtonDown()) return MultiTouchInfo::BEGAN;
  if (Input::GetMouseButton()) {
    const Vec3 position(Input::mousePosition(), 0);
    // The exchange stores the new position while it hands out the old one. A second read in the
    // same frame thus sees no movement, and must answer from memoryTouchInfo.
    const Vec3 moved = position - std::exchange(touchPosition, position);
    const int64_t framesSince =
        Time::frameCount() - std::exchange(touchFrameCount, Time::frameCount());
    if (framesSince == 1) {
      // Both sides are squared, which spares the root: 3 pixels in a frame give 9 and count as
      // still, 4 give 16 and count as moved.
      memoryTouchInfo = glm::dot(moved, moved) > kStillSquaredPixels ? MultiTouchInfo::MOVED
                                                                     : MultiTouchInfo::HOLD_DOWN;
    } else if (framesSince != 0) {
      // A held button read after a gap is remembered as held too: a second read in the same frame
      // would otherwise answer what was kept before the gap, NONE after a release or an old move.
      memoryTouchInfo = MultiTouchInfo::HOLD_DOWN;
    }
    return memoryTouchInfo;
  }
  if (!Input::GetMouseButtonUp()) return MultiTouchInfo::NONE;
  touchPosition = {};
  touchFrameCount = -1;
  memoryTouchInfo = MultiTouchInfo::NONE;
  return MultiTouchInfo::ENDED;
}

}  // namespace WholeInput
