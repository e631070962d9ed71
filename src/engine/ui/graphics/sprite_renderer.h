#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A sprite in the world, sized by its pixels per unit and placed by its pivot.
class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() { raycastTarget = false; }

  void FillMesh(Mesh& mesh, const MeshContext& context) override;
  SortKey sortKey() const override;

  /// Whether any of it is in the view of a camera, however transparent it is.
  bool isVisible() const;

  OptionalRef<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName;
  int sortingOrder = 0;
  FIELDS(SpriteRenderer, sprite, flipX, flipY, sortingLayerName, sortingOrder)

 private:
  Rect LocalRect() const;
};

}  // namespace engine
