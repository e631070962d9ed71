/*
 * Keeps the enabled cameras in one shared list and converts points between world, viewport and
 * screen. OnEnable and OnDisable maintain the list, and InDrawingOrder sorts it in place before
 * handing it out. The conversions build on each other: pixelRect gives aspect, aspect gives
 * HalfViewAt, the viewport functions scale by that, and the screen functions add the pixel offset
 * on top.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/global.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Plain pointers that keep nothing alive, so a camera has to leave through OnDisable before it is
// destroyed.
struct EnabledCameras {
  std::vector<Camera*> cameras;
};

}  // namespace

COMPONENT(Camera)

const std::vector<Camera*>& Camera::InDrawingOrder() {
  // An insertion sort keeps equal depths in the order they were enabled, and does not allocate.
  std::vector<Camera*>& cameras = Global<EnabledCameras>().cameras;
  for (size_t i = 1; i < cameras.size(); ++i) {
    for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) {
      std::swap(cameras[j], cameras[j - 1]);
    }
  }
  return cameras;
}

std::vector<Ref<Camera>> Camera::allCameras() {
  const std::vector<Camera*>& cameras = InDrawingOrder();
  return {cameras.begin(), cameras.end()};
}

Ref<Camera> Camera::ForLayer(int layer) {
  Camera* deepest = nullptr;
  for (Camera* camera : InDrawingOrder()) {
    if (camera->orthographic && !camera->targetTexture && camera->Sees(layer)) deepest = camera;
  }
  return deepest;
}

void Camera::Awake() {
  // Empty `layers` leave the mask alone; given ones are moved out, so they are applied once.
  if (layers.value != 0) cullingMask = std::exchange(layers, {}).value;
}

void Camera::OnEnable() { Global<EnabledCameras>().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(Global<EnabledCameras>().cameras, this); }

Rect Camera::pixelRect() const {
  const Vec2 target = targetTexture ? targetTexture->size() : Screen::size();
  // Rounding the corners, not the size, makes viewports that share an edge meet: on 101 pixels,
  // two halves both round 50.5 to 51.
  return Rect::FromCorners(glm::round(rect.min() * target), glm::round(rect.max() * target));
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

Vec2 Camera::HalfViewAt(float distance) const {
  const float height =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {height * aspect(), height};
}

Mat4 Camera::worldToCameraMatrix() const {
  // A point is first moved by the negated position and then turned back; the transform's scale
  // plays no part.
  return glm::translate(glm::mat4_cast(glm::inverse(transform()->rotation())),
                        -transform()->position());
}

Mat4 Camera::projectionMatrix() const {
  // Scaling z by 0 puts all points at the same clip depth, so nothing is cut off by distance.
  if (orthographic) return glm::scale(Mat4(1), Vec3(1.0f / HalfViewAt(0), 0));
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 seen = worldToCameraMatrix() * Vec4(point, 1);
  // In a square orthographic view of size 5, a point 2.5 to the right of the axis gets 2.5 / 5 *
  // 0.5 + 0.5 = 0.75.
  return {Vec2(seen) / HalfViewAt(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
  return transform()->position() + transform()->rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Rect pixels = pixelRect();
  const Vec3 viewport = WorldToViewportPoint(point);
  return {pixels.min() + Vec2(viewport) * pixels.size(), viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Rect pixels = pixelRect();
  return ViewportToWorldPoint({(Vec2(point) - pixels.min()) / pixels.size(), point.z});
}

const std::vector<Weak<Camera>>& Camera::cameraStack() const {
  // Entries whose camera is gone drop out here, so an iterator into the stack may not survive
  // another call.
  std::erase_if(stack_, [](const Weak<Camera>& overlay) { return !overlay; });
  return stack_;
}

void Camera::AddToStack(const Ref<Camera>& overlay) {
  if (!overlay || overlay == this) return;
  if (std::ranges::none_of(cameraStack(), [&](const Weak<Camera>& entry) {
        return entry.object() == overlay.get();
      })) {
    stack_.emplace_back(overlay);
  }
}

void Camera::RemoveFromStack(const Camera& overlay) {
  std::erase_if(stack_, [&](const Weak<Camera>& entry) { return entry.object() == &overlay; });
}

Mat4 Camera::depthProjectionMatrix() const {
  if (!orthographic) return projectionMatrix();
  const Vec2 half = HalfViewAt(0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Two points one unit of depth apart give the direction under both projections; with an
  // orthographic camera such rays are parallel.
  const Vec3 origin = ScreenToWorldPoint({point, nearClipPlane});
  return {origin, glm::normalize(ScreenToWorldPoint({point, nearClipPlane + 1}) - origin)};
}

}  // namespace engine
