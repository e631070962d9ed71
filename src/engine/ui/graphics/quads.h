// Geometry that the picture graphics share.
#pragma once

#include "engine/render/mesh.h"

namespace engine {

inline constexpr Rect kWholeUv{0, 0, 1, 1};

inline Rect Grown(const Rect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

/// The part of `rect` that `fractions` picks out of a unit square.
inline Rect PartOf(const Rect& rect, const Rect& fractions) {
  return {rect.x + fractions.x * rect.width, rect.y + fractions.y * rect.height,
          fractions.width * rect.width, fractions.height * rect.height};
}

/// The fractions of a box of size `outer` taken by the largest centred box shaped like `shape`.
inline Rect FittedFractions(Vec2 outer, Vec2 shape) {
  if (shape.x <= 0 || shape.y <= 0 || outer.x <= 0 || outer.y <= 0) return kWholeUv;
  const Vec2 size = shape * std::min(outer.x / shape.x, outer.y / shape.y) / outer;
  return Rect::FromCorners(0.5f - size / 2.0f, 0.5f + size / 2.0f);
}

}  // namespace engine
