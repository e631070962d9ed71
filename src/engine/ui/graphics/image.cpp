/*
 * Builds the triangles of a picture or plain shape and keeps them until something they depend on
 * changes. FilledMesh compares a snapshot from LookIn with the one its kept mesh was made from,
 * and only a difference leads to FillMesh. FillMesh lays the shadow down, sets the paint, then
 * covers the rectangle in one way: a hollow frame, a partial fill, nine slices or a single quad.
 * The gradient comes last because it rewrites the colours of vertices already there.
 */
#include "engine/ui/graphics/image.h"

#include <numbers>

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/quads.h"

namespace engine {
namespace {

/// Where a ray from the centre of the unit square leaves it; 0 turns is down, growing to the right.
Vec2 SquareEdgeAt(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 direction(std::sin(angle), -std::cos(angle));
  // Dividing by twice the longer component stretches that component to 0.5, which lands on the
  // edge: an eighth of a turn points along (0.71, -0.71) and ends at the corner (1, 0).
  return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// Covers `outer` except for `inner`, to spare pixels that would be painted over or left clear.
void AddFrame(Mesh& mesh, const Rect& outer, const Rect& inner, Color color) {
  const Rect hole = inner.Intersection(outer);
  if (hole.IsEmpty()) return mesh.AddQuad(outer, kWholeUv, color);
  const Vec2 min = outer.min(), max = outer.max();
  mesh.AddQuad(Rect::FromCorners(min, {max.x, hole.y}), kWholeUv, color);
  mesh.AddQuad(Rect::FromCorners({min.x, hole.max().y}, max), kWholeUv, color);
  mesh.AddQuad(Rect::FromCorners({min.x, hole.y}, {hole.x, hole.max().y}), kWholeUv, color);
  mesh.AddQuad(Rect::FromCorners({hole.max().x, hole.y}, {max.x, hole.max().y}), kWholeUv, color);
}

}  // namespace

COMPONENT(Image)

void Image::FillMesh(Mesh& mesh, const MeshContext& context) {
  Texture* texture = sprite ? sprite->texture.get() : nullptr;
  Rect rect = context.rect;
  if (rect.IsEmpty() || (color.a <= 0 && outline <= 0 && !hasGradient())) return;
  if (texture && preserveAspect) {
    rect = PartOf(rect, FittedFractions(rect.size(), sprite->rect.size()));
  }
  // The shadow goes in first to lie beneath, and so that the picture's own paint is the last part,
  // the one ApplyMaskShape reads from a mask.
  if (shadow > 0) AddShadow(mesh, rect);

  const bool rounded = radius > 0 || outline > 0 || softness > 0;
  mesh.SetPaint({.texture = texture,
                 .rounded = rounded,
                 .shape = {rect, radius, softness, outline, outlineColor}});
  // Counted after the shadow, whose colours the gradient must leave alone.
  const size_t firstVertex = mesh.vertices.size();
  // The smooth edge of a shape reaches a little beyond its rectangle.
  const Rect reach = rounded && !texture ? Grown(rect, softness + 1 / context.pixelsPerUnit) : rect;
  const Rect uv = texture ? sprite->uvRect() : kWholeUv;
  // The shape's paint draws the outline, so the quads themselves are clear; with radius 12 and
  // outline 3 the hole starts 13 units in. Returning here also keeps ApplyGradient from
  // overwriting the clear colour.
  if (!texture && !fillCenter && type != ImageType::Filled) {
    return AddFrame(mesh, reach, Grown(rect, -std::max(radius, outline) - 1), Color::Clear());
  }
  if (type == ImageType::Filled) {
    AddFilled(mesh, fillMethod == FillMethod::Radial360 ? reach : rect, uv);
  } else if (texture && sprite->border != Vec4(0)) {
    AddNineSlice(mesh, *sprite, rect, 1, color, fillCenter);
  } else {
    mesh.AddQuad(reach, uv, color);
  }
  if (hasGradient()) ApplyGradient(mesh, firstVertex, rect);
}

Image::Look Image::LookIn(const MeshContext& context) const {
  // Whatever FillMesh comes to read must be copied here too, or FilledMesh would hand out a stale
  // mesh. The texture's size counts because texture coordinates are fractions of it.
  Look look{.type = type,
            .preserveAspect = preserveAspect,
            .fillCenter = fillCenter,
            .fillClockwise = fillClockwise,
            .fillMethod = fillMethod,
            .fillAmount = fillAmount,
            .fillOrigin = fillOrigin,
            .radius = radius,
            .outline = outline,
            .outlineColor = outlineColor,
            .gradient = gradient,
            .gradientDirection = gradientDirection,
            .softness = softness,
            .shadow = shadow,
            .shadowColor = shadowColor,
            .shadowOffset = shadowOffset,
            .color = color,
            .rect = context.rect,
            .pixelsPerUnit = context.pixelsPerUnit};
  if (sprite) {
    look.sprite = sprite.get();
    look.texture = sprite->texture.get();
    look.spriteRect = sprite->rect;
    look.spriteBorder = sprite->border;
    if (look.texture) look.textureSize = sprite->texture->size();
  }
  return look;
}

KeptMesh Image::FilledMesh(Mesh& scratch, const MeshContext& context) {
  const Look look = LookIn(context);
  if (keptLook_ == look) return {kept_, keptVersion_};
  if (kept_.vertices.capacity() > 0) {
    kept_.Clear();
    FillMesh(kept_, context);
  } else {
    // The first mesh is made where there is room and kept at its size: a busy scene brings in
    // new pictures every frame.
    scratch.Clear();
    FillMesh(scratch, context);
    kept_ = scratch;
  }
  keptLook_ = look;
  keptVersion_ = NewMeshVersion();
  return {kept_, keptVersion_};
}

void Image::AddShadow(Mesh& mesh, const Rect& rect) const {
  const Rect cast{rect.x + shadowOffset.x, rect.y + shadowOffset.y, rect.width, rect.height};
  const bool hidesIt = color.a >= 1 && !sprite && fillCenter && type != ImageType::Filled &&
                       (!hasGradient() || gradient.a >= 1);
  mesh.SetPaint({.rounded = true, .shape = {cast, radius + shadow / 2, shadow}});
  // A hole is left only where an opaque picture will cover the shadow, inset past its rounded and
  // soft edge. The shadow fades with the picture: alpha 0.35 under a colour of alpha 0.5 becomes
  // 0.175.
  AddFrame(mesh, Grown(cast, shadow), hidesIt ? Grown(rect, -radius - softness - 1) : Rect(),
           shadowColor.WithAlpha(shadowColor.a * color.a));
}

void AddNineSlice(Mesh& mesh, const Sprite& sprite, const Rect& rect, float unitsPerPixel,
                  Color color, bool fillCenter) {
  const Vec2 lowPixels(sprite.border.x, sprite.border.y);
  const Vec2 highPixels(sprite.border.z, sprite.border.w);
  const Vec2 low = lowPixels * unitsPerPixel, high = highPixels * unitsPerPixel;
  // Borders shrink but never grow: 16 + 16 units in a width of 20 give 0.625, so each side takes
  // 10 and the empty middle is skipped below. The divisor's lower bound covers an axis without
  // borders.
  const Vec2 squeeze = glm::min(rect.size() / glm::max(low + high, unitsPerPixel), 1.0f);
  const Rect uv = sprite.uvRect();
  const Vec2 texel = 1.0f / sprite.texture->size();
  const Vec2 at[] = {rect.min(), rect.min() + low * squeeze, rect.max() - high * squeeze,
                     rect.max()};
  const Vec2 uvAt[] = {uv.min(), uv.min() + lowPixels * texel, uv.max() - highPixels * texel,
                       uv.max()};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell = Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
      if (cell.IsEmpty() || (x == 1 && y == 1 && !fillCenter)) continue;
      mesh.AddQuad(cell, Rect::FromCorners({uvAt[x].x, uvAt[y].y}, {uvAt[x + 1].x, uvAt[y + 1].y}),
                   color);
    }
  }
}

void Image::AddFilled(Mesh& mesh, const Rect& rect, const Rect& uv) const {
  const float amount = Clamp01(fillAmount);
  const Color fill = fillCenter || sprite ? color : Color::Clear();
  if (amount == 0) return;
  if (fillMethod != FillMethod::Radial360) {
    // An origin other than 0 anchors the fill at the far end: an amount of 0.25 covers 0.75 to 1.
    // The texture is cut by the same fractions, so the picture is cropped, not squashed.
    const float start = fillOrigin == 0 ? 0 : 1 - amount;
    const Rect part = fillMethod == FillMethod::Horizontal ? Rect{start, 0, amount, 1}
                                                           : Rect{0, start, 1, amount};
    return mesh.AddQuad(PartOf(rect, part), PartOf(uv, part), fill);
  }

  constexpr float kEighth = 0.125f;  // Between two eighths of a turn the square's edge is straight.
  const auto vertex = [&](Vec2 at) {
    return Vertex{{rect.min() + at * rect.size(), 0}, uv.min() + at * uv.size(), fill};
  };
  const auto edge = [&](float turns) {
    return vertex(SquareEdgeAt(fillOrigin / 4.0f + (fillClockwise ? -turns : turns)));
  };
  // The fan breaks at each eighth so that no triangle cuts across a corner; quarter-turn origins
  // keep the corners on those breaks. An amount of 0.3 gives three triangles, ending at 0.125,
  // 0.25 and 0.3.
  for (float from = 0; from < amount; from += kEighth) {
    mesh.AddTriangle(vertex(Vec2(0.5f)), edge(from), edge(std::min(from + kEighth, amount)));
  }
}

bool Image::hasGradient() const { return gradient != Color::Clear(); }

void Image::ApplyGradient(Mesh& mesh, size_t firstVertex, const Rect& rect) const {
  const float across = gradientDirection == GradientDirection::Down    ? 0
                       : gradientDirection == GradientDirection::Right ? 1
                                                                       : 0.5f;
  for (Vertex& vertex : std::span(mesh.vertices).subspan(firstVertex)) {
    const Vec2 at = (Vec2(vertex.position) - rect.min()) / rect.size();
    // The weight is 0 at the top for Down, at the left for Right and at the top left for Diagonal,
    // whose top right corner gets 0.5.
    vertex.color = Lerp(color, gradient, at.x * across + (1 - at.y) * (1 - across));
  }
}

Vec2 Image::PreferredSize() {
  if (!sprite) return Vec2(0);
  const Vec4 border = sprite->border;
  // A bordered sprite asks only for its borders, the size at which the stretchable middle
  // vanishes: 12 + 12 pixels ask for 24.
  return border == Vec4(0) ? sprite->rect.size() : Vec2(border.x + border.z, border.y + border.w);
}

void Image::SetNativeSize() {
  if (sprite) transform()->SetSize(sprite->rect.size());
}

}  // namespace engine
