#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Shows a texture, or part of one. It draws nothing while it has none, so a picture that is still
/// loading leaves no white box.
class RawImage : public Graphic {
 public:
  void FillMesh(Mesh& mesh, const MeshContext& context) override;
  Vec2 PreferredSize() override;

  /// Gives the transform the size of the part shown.
  void SetNativeSize();

  OptionalRef<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
  float radius = 0;             ///< Of the corners.
  bool preserveAspect = false;  ///< Shrinks the picture to fit inside the rectangle.
  bool cover = false;           ///< Crops the picture to fill the rectangle undistorted.
  FIELDS(RawImage, texture, uvRect, radius, preserveAspect, cover)
};

}  // namespace engine
