#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

ENUM(ImageType, Simple = 0, Sliced = 1, Filled = 3)

/// The sprite's nine slices over `rect`, its border kept at `unitsPerPixel` units a pixel but
/// squeezed where the rectangle is too small for it.
void AddNineSlice(Mesh& mesh, const Sprite& sprite, const Rect& rect, float unitsPerPixel,
                  Color color, bool fillCenter);
ENUM(FillMethod, Horizontal = 0, Vertical = 1, Radial360 = 4)
ENUM(GradientDirection, Down = 0, Right = 1, Diagonal = 2)

/// A sprite, or without one a plain shape that is crisp at any size. Lengths are in canvas units.
class Image : public Graphic {
 public:
  void FillMesh(Mesh& mesh, const MeshContext& context) override;
  /// The mesh is kept, and made again only when something it is made from has changed: a moving
  /// picture keeps its mesh, which stands in its own space.
  KeptMesh FilledMesh(Mesh& scratch, const MeshContext& context) override;
  Vec2 PreferredSize() override;

  /// Gives the transform the size of the sprite.
  void SetNativeSize();

  OptionalRef<Sprite> sprite;
  ImageType type = ImageType::Simple;  ///< A sprite with a border is sliced even when Simple.
  bool preserveAspect = false;
  bool fillCenter = true;  ///< Off, only the sprite's border or the shape's outline is drawn.

  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3
  /// left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  float radius = 0;  ///< Of the corners; half the shorter side or more makes a pill or a circle.
  float outline = 0;
  Color outlineColor{1, 1, 1, 1};
  /// `color` runs into this one along `gradientDirection`. Transparent black means no gradient.
  Color gradient{0, 0, 0, 0};
  GradientDirection gradientDirection = GradientDirection::Down;
  float softness = 0;  ///< Blurs the shape's own edge, for glows.
  float shadow = 0;    ///< How far the shadow spreads.
  Color shadowColor{0.04f, 0.02f, 0.12f, 0.35f};
  Vec2 shadowOffset{0, -6};
  FIELDS(Image, sprite, type, preserveAspect, fillCenter, fillMethod, fillAmount, fillOrigin,
         fillClockwise, radius, outline, outlineColor, gradient, gradientDirection, softness,
         shadow, shadowColor, shadowOffset)

 private:
  void AddShadow(Mesh& mesh, const Rect& rect) const;
  void AddFilled(Mesh& mesh, const Rect& rect, const Rect& uv) const;
  void ApplyGradient(Mesh& mesh, size_t firstVertex, const Rect& rect) const;
  bool hasGradient() const;

  /// All that FillMesh reads.
  struct Look {
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;
    Rect spriteRect;
    Vec4 spriteBorder{0};
    Vec2 textureSize{0};
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    bool fillClockwise = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    float radius = 0;
    float outline = 0;
    Color outlineColor;
    Color gradient;
    GradientDirection gradientDirection = GradientDirection::Down;
    float softness = 0;
    float shadow = 0;
    Color shadowColor;
    Vec2 shadowOffset{0};
    Color color;
    Rect rect;
    float pixelsPerUnit = 0;
    bool operator==(const Look&) const = default;
  };
  Look LookIn(const MeshContext& context) const;

  std::optional<Look> keptLook_;
  Mesh kept_;
  uint64_t keptVersion_ = 0;
};

}  // namespace engine
