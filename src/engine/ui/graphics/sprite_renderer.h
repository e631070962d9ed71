#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Simple shows the sprite at its pixels per unit; Sliced stretches its nine slices over `size`.
ENUM(SpriteDrawMode, Simple = 0, Sliced = 1)

/// A sprite in the world, sized by its pixels per unit and placed by its pivot.
class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() { raycastTarget = false; }

  void FillMesh(Mesh& mesh, const MeshContext& context) override;
  SortKey sortKey() const override;

  /// Whether any of it lies in the view volume of a camera that sees its layer, however transparent
  /// it is: an invisible one tells whether its place is on screen.
  bool isVisible() const;

  OptionalRef<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1};  ///< In world units, when Sliced.
  std::string sortingLayerName;
  int sortingOrder = 0;
  FIELDS(SpriteRenderer, sprite, flipX, flipY, drawMode, size, sortingLayerName, sortingOrder)

 private:
  Rect LocalRect() const;
};

}  // namespace engine
