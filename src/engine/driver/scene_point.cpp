#include "engine/driver/scene_point.h"

#include <array>

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// The first spot across the collider, middle first, at which the camera's hit test meets it.
std::optional<Vec2> SpotOn(const Ref<Collider2D>& collider, const Camera& camera) {
  constexpr std::array kSpots{0.5f, 0.3f, 0.7f};
  const Rect bounds = collider->bounds();
  for (float y : kSpots) {
    for (float x : kSpots) {
      const Vec2 world = bounds.min() + bounds.size() * Vec2(x, y);
      const Vec3 screen = camera.WorldToScreenPoint({world.x, world.y, 0});
      const Vec2 point{screen.x, screen.y};
      for (const Ref<Collider2D>& hit : Collider2D::OverlapPointAll(camera, point)) {
        if (hit == collider) return point;
      }
    }
  }
  return std::nullopt;
}

/// The camera that shows the object: a hit zone that no camera draws is where the thing it belongs
/// to is drawn, so the nearest of its ancestors that a camera draws decides.
Ref<Camera> CameraShowing(const Ref<GameObject>& object) {
  for (Ref<Transform> node = object->transform(); node; node = node->parent()) {
    if (const Ref<Camera> camera = Camera::ForLayer(node->gameObject()->layer)) return camera;
  }
  return nullptr;
}

}  // namespace

std::optional<Vec2> ScenePoint(std::string_view tag) {
  for (const Ref<GameObject>& object : GameObject::FindAllWithTag(tag)) {
    if (!object->activeInHierarchy()) continue;
    const Ref<Collider2D> collider = object->GetComponent<Collider2D>();
    if (!collider || !collider->enabled()) continue;
    const Ref<Camera> camera = CameraShowing(object);
    if (!camera) continue;
    if (const std::optional<Vec2> point = SpotOn(collider, *camera)) return point;
  }
  return std::nullopt;
}

}  // namespace engine
