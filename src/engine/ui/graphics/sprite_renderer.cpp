/*
 * Draws a sprite as a plain quad or as nine slices, and tells whether its place is on some
 * camera's screen. Drawing and the visibility test both take their rectangle from `LocalRect`, so
 * pivot, flips and draw mode affect them alike.
 */
#include "engine/ui/graphics/sprite_renderer.h"

#include "engine/render/view.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {

COMPONENT(SpriteRenderer)

void SpriteRenderer::FillMesh(Mesh& mesh, const MeshContext&) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  mesh.SetTexture(sprite->texture.get());
  if (drawMode == SpriteDrawMode::Sliced) {
    // The factor turns sprite pixels into local units, the scale `LocalRect` uses too.
    AddNineSlice(mesh, *sprite, LocalRect(), 1 / sprite->pixelsPerUnit, color, true);
  } else {
    mesh.AddQuad(LocalRect(), sprite->uvRect(), color);
  }
}

SortKey SpriteRenderer::sortKey() const {
  return {SortingLayerIndex(sortingLayerName), sortingOrder};
}

namespace {

/// Whether some of the rectangle lies between a perspective camera's near and far planes; an
/// orthographic camera clips nothing by distance.
bool IsWithinDepth(const Camera& camera, const Mat4& localToWorld, const Rect& rect) {
  if (camera.orthographic) return true;
  const Mat4 toCamera = camera.worldToCameraMatrix() * localToWorld;
  float nearest = INFINITY, farthest = -INFINITY;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const float distance = (toCamera * Vec4(rect.min() + corner * rect.size(), 0, 1)).z;
    nearest = std::min(nearest, distance);
    farthest = std::max(farthest, distance);
  }
  // Two ranges overlap when each begins before the other ends, so a rectangle reaching from behind
  // the camera to beyond the near plane still counts.
  return farthest >= camera.nearClipPlane && nearest <= camera.farClipPlane;
}

}  // namespace

bool SpriteRenderer::isVisible() const {
  // `LocalRect` reads the sprite without a check, so an empty one has to be turned away first,
  // here as in `FillMesh`.
  if (!isActiveAndEnabled() || !sprite) return false;
  const Mat4 matrix = transform()->localToWorldMatrix();
  const Rect local = LocalRect();
  return std::ranges::any_of(Camera::InDrawingOrder(), [&](const Camera* camera) {
    const View view = View::Of(camera);
    return camera->Sees(gameObject()->layer) && IsWithinDepth(*camera, matrix, local) &&
           view.PixelsPerUnit(matrix) > 0 &&
           view.PixelBounds(matrix, local).Overlaps(view.viewport);
  });
}

Rect SpriteRenderer::LocalRect() const {
  const Vec2 whole =
      drawMode == SpriteDrawMode::Sliced ? size : sprite->rect.size() / sprite->pixelsPerUnit;
  // A flip negates the size, which mirrors the corners about the pivot: 64 pixels at 16 per unit
  // are 4 wide, and with pivot 0.25 span -1 to 3, or 1 to -3 when flipped.
  const Vec2 shown = whole * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  return Rect::FromCorners(-sprite->pivot * shown, (1.0f - sprite->pivot) * shown);
}

}  // namespace engine
