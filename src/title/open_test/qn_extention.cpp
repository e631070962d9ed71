/*
 * Reduces rectangles and points to flat x/y boxes and compares them there. Both forms of Contains
 * build on GetBounds; the one for a screen point first casts the point as a ray onto the
 * rectangle's plane.
 */
#include "title/open_test/qn_extention.h"

#include <algorithm>

#include "engine/ui/graphics/screen_space.h"

namespace {

bool Inside(const std::pair<Vec3, Vec3>& bounds, Vec3 point) {
  return point.x >= bounds.first.x && point.x <= bounds.second.x && point.y >= bounds.first.y &&
         point.y <= bounds.second.y;
}

/// Where the ray meets the plane through the rectangle's corners; the ray's origin when parallel.
Vec3 OnPlane(const Ray& ray, const std::array<Vec3, 4>& corners) {
  const Vec3 normal = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
  const float facing = glm::dot(normal, ray.direction);
  if (facing == 0) return ray.origin;
  // The normal need not be of unit length, as its length cancels out. With normal (0, 0, 1), a
  // corner at z 10, the origin at z 0 and direction z 2, the factor is 10 / 2 = 5.
  return ray.origin + ray.direction * (glm::dot(normal, corners[0] - ray.origin) / facing);
}

}  // namespace

std::pair<Vec3, Vec3> QNExtention::GetBounds(const Ref<Transform>& self) {
  s_Corners = self->GetWorldCorners();
  Vec3 low = s_Corners[0];
  Vec3 high = s_Corners[0];
  for (const Vec3& corner : s_Corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  low.z = high.z = 0;
  return {low, high};
}

// No camera: the point is read in the view that overlay canvases are drawn in.
bool QNExtention::Contains(const Ref<Transform>& self, Vec2 pos) {
  const auto bounds = GetBounds(self);
  Vec3 point = OnPlane(ScreenPointToRay(nullptr, pos), self->GetWorldCorners());
  point.z = 0;
  return Inside(bounds, point);
}

bool QNExtention::Contains(const Ref<Transform>& self, const Ref<Transform>& target) {
  const auto bounds = GetBounds(self);
  // This call overwrites the shared s_Corners, but the bounds above are already a copy.
  const auto [low, high] = GetBounds(target);
  return std::ranges::all_of(
      std::array<Vec3, 4>{low, high, Vec3{low.x, high.y, 0}, Vec3{high.x, low.y, 0}},
      [&](Vec3 corner) { return Inside(bounds, corner); });
}
