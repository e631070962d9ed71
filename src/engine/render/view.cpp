/*
 * Maps points between world space, pixels and the local xy plane of a placed rectangle. The matrix
 * and viewport are fixed by `Of`, and the other methods only read them. The way back from a pixel
 * goes through the inverse that PlaneOf builds, so that many pixels can share one inversion.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"

namespace engine {

View View::Of(const Camera* camera) {
  if (camera) {
    return {camera->projectionMatrix() * camera->worldToCameraMatrix(), camera->pixelRect()};
  }
  const Vec2 screen = Screen::size();
  // The zero flattens depth, and w stays 1. On a 1920 by 1080 screen x is scaled by 0.5625 / 5 =
  // 0.1125, so y = 5 and x = 8.89 both reach clip 1, the edge of the view.
  return {glm::scale(Mat4(1), Vec3(screen.y / screen.x, 1, 0) / kOverlayHalfHeight),
          Rect::FromCorners(Vec2(0), screen)};
}

Vec2 View::ToPixel(Vec3 world) const {
  const Vec4 clip = worldToClip * Vec4(world, 1);
  return viewport.min() + (Vec2(clip) / clip.w * 0.5f + 0.5f) * viewport.size();
}

Rect View::PixelBounds(const Mat4& localToWorld, const Rect& rect) const {
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 pixel = ToPixel(localToWorld * Vec4(rect.min() + corner * rect.size(), 0, 1));
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromCorners(min, max);
}

float View::PixelsPerUnit(const Mat4& localToWorld) const {
  const Vec2 half = viewport.size() / 2.0f;
  // Measures the local x and y axes in pixels at the local origin, whose w then divides the longer
  // one.
  const float across = glm::length(Vec2(worldToClip * localToWorld[0]) * half);
  const float up = glm::length(Vec2(worldToClip * localToWorld[1]) * half);
  return std::max(across, up) / (worldToClip * localToWorld[3]).w;
}

std::optional<Vec2> View::ToLocal(const Mat4& localToWorld, Vec2 pixel) const {
  const std::optional<PixelsOnPlane> plane = PlaneOf(localToWorld);
  return plane ? (*plane)(pixel) : std::nullopt;
}

std::optional<View::PixelsOnPlane> View::PlaneOf(const Mat4& localToWorld) const {
  const Mat4 toClip = worldToClip * localToWorld;
  // Local z is 0 on the plane, so column 2 is not needed; without clip z a 3 by 3 matrix is left
  // that can be inverted.
  const auto flat = [&](int column) {
    return Vec3(toClip[column].x, toClip[column].y, toClip[column].w);
  };
  const glm::mat3 plane(flat(0), flat(1), flat(3));
  if (glm::determinant(plane) == 0 || viewport.IsEmpty()) return std::nullopt;
  const Vec2 scale = 2.0f / viewport.size();
  const glm::mat3 pixelToClip(Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0),
                              Vec3(-viewport.min() * scale - 1.0f, 1));
  return PixelsOnPlane{glm::inverse(plane) * pixelToClip};
}

std::optional<Vec2> View::PixelsOnPlane::operator()(Vec2 pixel) const {
  const Vec3 local = pixelToLocal * Vec3(pixel, 1);
  // local.z is 1 / w of the point found, so it is positive only in front of the camera. The
  // negated test also turns away NaN.
  if (!(local.z > 0)) return std::nullopt;
  return Vec2(local) / local.z;
}

}  // namespace engine
