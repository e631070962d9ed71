#include "engine/ui/graphics/sprite_renderer.h"

#include "engine/render/view.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {

COMPONENT(SpriteRenderer)

void SpriteRenderer::FillMesh(Mesh& mesh, const MeshContext&) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  mesh.SetTexture(sprite->texture.get());
  mesh.AddQuad(LocalRect(), sprite->uvRect(), color);
}

SortKey SpriteRenderer::sortKey() const {
  return {SortingLayerIndex(sortingLayerName), sortingOrder};
}

bool SpriteRenderer::isVisible() const {
  if (!isActiveAndEnabled() || !sprite) return false;
  const Mat4 matrix = transform()->localToWorldMatrix();
  return std::ranges::any_of(Camera::InDrawingOrder(), [&](const Camera* camera) {
    const View view = View::Of(camera);
    return camera->Sees(gameObject()->layer) && view.PixelsPerUnit(matrix) > 0 &&
           view.PixelBounds(matrix, LocalRect()).Overlaps(view.viewport);
  });
}

Rect SpriteRenderer::LocalRect() const {
  const Vec2 size =
      sprite->rect.size() / sprite->pixelsPerUnit * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  return Rect::FromCorners(-sprite->pivot * size, (1.0f - sprite->pivot) * size);
}

}  // namespace engine
