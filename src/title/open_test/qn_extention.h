#pragma once

#include <array>

#include "core/prelude.h"

/// Where rectangles lie and what lies in them, for the staff's touch areas.
class QNExtention {
 public:
  /// The upright box around the rectangle's world corners, z 0: min then max.
  static std::pair<Vec3, Vec3> GetBounds(const Ref<Transform>& self);
  /// The screen point falls on the rectangle, edges included.
  static bool Contains(const Ref<Transform>& self, Vec2 pos);
  /// All four corners of target's bounds lie in self's.
  static bool Contains(const Ref<Transform>& self, const Ref<Transform>& target);

 private:
  /// Reused for every corner query.
  static inline std::array<Vec3, 4> s_Corners{};
};
