/*
 * Measures a transform by its four world corners, either as a rectangle or by how many of them lie
 * inside a given one.
 */
#pragma once

#include "core/prelude.h"

/// All in world space.
class RectTransformExtension {
 public:
  static Rect GetWorldRect(const Ref<Transform>& rt) {
    const std::array<Vec3, 4> corners = rt->GetWorldCorners();
    const Vec3 size = glm::abs(corners[2] - corners[0]);
    return {corners[0].x, corners[0].y, size.x, size.y};
  }
  static int CountCornerContains(const Ref<Transform>& rt, const Rect& targetRect) {
    return static_cast<int>(std::ranges::count_if(
        rt->GetWorldCorners(), [&](Vec3 corner) { return targetRect.Contains(corner); }));
  }
  static bool IsVisibleAllCorners(const Ref<Transform>& rt, const Rect& targetRect) {
    return CountCornerContains(rt, targetRect) == 4;
  }
  // Looks at corners only: a transform that surrounds the target, with all four outside it, gives
  // false.
  static bool IsVisibleCorner(const Ref<Transform>& rt, const Rect& targetRect) {
    return CountCornerContains(rt, targetRect) > 0;
  }
};
