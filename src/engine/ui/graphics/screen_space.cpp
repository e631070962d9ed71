/*
 * Converts between screen pixels, world space and a transform's own plane. The functions that take
 * a transform first find the camera that draws it, then let a `View` of that camera do the
 * projection; a null camera selects the overlay view.
 */
#include "engine/ui/graphics/screen_space.h"

#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {
namespace {

std::optional<Vec2> PointOnPlaneOf(const Transform& transform, Vec2 screenPoint) {
  return View::Of(CameraOf(transform).get()).ToLocal(transform.localToWorldMatrix(), screenPoint);
}

}  // namespace

Ref<Camera> CameraOf(const Transform& transform) {
  // A canvas decides even when its camera is null, so the layer's camera is used just for objects
  // outside any canvas.
  const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>(true);
  return canvas ? canvas->drawingCamera() : Camera::ForLayer(transform.gameObject()->layer);
}

Vec2 WorldToScreenPoint(const Ref<Camera>& camera, Vec3 worldPoint) {
  return View::Of(camera.get()).ToPixel(worldPoint);
}

Ray ScreenPointToRay(const Ref<Camera>& camera, Vec2 screenPoint) {
  if (camera) return camera->ScreenPointToRay(screenPoint);
  const Vec2 screen = Screen::size();
  // Both axes are divided by the height, which keeps the aspect: on an 800x600 screen the centre
  // gives (0, 0) and the corner (800, 600) gives 4/3 and 1 times `kOverlayHalfHeight`.
  return {{(screenPoint * 2.0f - screen) / screen.y * kOverlayHalfHeight, -1}, {0, 0, 1}};
}

Vec2 ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint) {
  // A miss gives the origin, the same as a hit there; `ContainsScreenPoint` tells them apart.
  return PointOnPlaneOf(transform, screenPoint).value_or(Vec2(0));
}

Vec3 ScreenToWorldPoint(const Transform& transform, Vec2 screenPoint) {
  return transform.TransformPoint({ScreenToLocalPoint(transform, screenPoint), 0});
}

Rect ScreenRect(const Transform& transform) {
  return View::Of(CameraOf(transform).get())
      .PixelBounds(transform.localToWorldMatrix(), transform.rect());
}

bool ContainsScreenPoint(const Transform& transform, Vec2 screenPoint) {
  const std::optional<Vec2> local = PointOnPlaneOf(transform, screenPoint);
  return local && transform.rect().Contains(*local);
}

}  // namespace engine
