#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace engine {

/// Half the height of the view in which canvases without a camera are drawn, in world units.
inline constexpr float kOverlayHalfHeight = 5;

/// How one camera maps the world to its target, worked out once for many points.
struct View {
  /// Without a camera, the view of the overlay.
  static View Of(const Camera* camera);

  Vec2 ToPixel(Vec3 world) const;
  /// The upright box around a rectangle that `localToWorld` places.
  Rect PixelBounds(const Mat4& localToWorld, const Rect& rect) const;
  float PixelsPerUnit(const Mat4& localToWorld) const;
  /// Where a pixel falls on the local xy plane; nothing when that is seen edge on or from behind.
  std::optional<Vec2> ToLocal(const Mat4& localToWorld, Vec2 pixel) const;

  /// Where pixels fall on one local xy plane, worked out once for the many pixels of a survey.
  struct PixelsOnPlane {
    glm::mat3 pixelToLocal{1};  ///< Of homogeneous points.

    /// As ToLocal.
    std::optional<Vec2> operator()(Vec2 pixel) const;
  };
  /// Nothing when the plane is seen edge on, or there are no pixels.
  std::optional<PixelsOnPlane> PlaneOf(const Mat4& localToWorld) const;

  Mat4 worldToClip{1};
  Rect viewport;

  bool operator==(const View&) const = default;
};

}  // namespace engine
