/*
 * Builds one quad for the picture, whose texture may come from the component or from its material.
 * To keep proportions it crops the UVs or shrinks the rectangle.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/quads.h"

namespace engine {

COMPONENT(RawImage)

void RawImage::FillMesh(Mesh& mesh, const MeshContext& context) {
  const bool hasPicture = texture || (material && material->mainTexture);
  if (!hasPicture || color.a <= 0 || context.rect.IsEmpty()) return;
  Rect rect = context.rect;
  Rect uv = uvRect;
  if (cover) {
    // Fits the rectangle's shape inside the picture: 200x100 pixels in a square box keep u 0.25 to
    // 0.75 of `uvRect`.
    uv = PartOf(uv, FittedFractions(PreferredSize(), rect.size()));
  } else if (preserveAspect) {
    rect = PartOf(rect, FittedFractions(rect.size(), PreferredSize()));
  }
  mesh.SetPaint({.texture = texture.get(), .rounded = radius > 0, .shape = {rect, radius}});
  mesh.AddQuad(rect, uv, color);
}

Vec2 RawImage::PreferredSize() {
  return texture ? texture->size() * glm::abs(uvRect.size()) : Vec2(0);
}

void RawImage::SetNativeSize() {
  if (texture) transform()->SetSize(PreferredSize());
}

}  // namespace engine
