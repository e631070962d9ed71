/*
 * Builds the quads for the visible lines of a layout. For each glyph, Build has AddCharacter fetch
 * its picture from the atlas at its size in pixels, select that picture's page as the paint, and
 * add the quad, slanted if italic.
 */
#include "engine/text/text_mesh.h"

#include <span>

#include "engine/base/global.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;
// Pixels kept empty beyond a glyph's reach: for the filter, and for raster sizes rounded up.
constexpr int kSpareClearPixels = 2;

}  // namespace

Color CharacterColor(const ShapedCharacter& character, Color textColor) {
  return character.color ? character.color->WithAlpha(character.color->a * textColor.a) : textColor;
}

void TextMesh::Build(const ShapedText& text, const TextLayout& layout, const Look& look) {
  mesh_.Clear();
  pages_.clear();
  // A reach of 1.5 units at 2 pixels per unit gives 3 + 2 = 5 pixels.
  clearPixels_ =
      look.reach > 0 ? int(std::ceil(look.reach * look.pixelsPerUnit)) + kSpareClearPixels : 0;
  for (const TextLine& line : std::span(layout.lines).first(layout.visibleLineCount)) {
    for (int i = line.start; i < line.end; ++i) {
      if (!text[i].hasQuad()) continue;
      const PlacedCharacter& placed = layout.characters[i];
      // The baseline is negated because y grows downwards in the layout but upwards here.
      AddCharacter(text[i], look.topLeft + Vec2(placed.x, -line.baseline), placed.fontSize, look);
    }
  }
}

void TextMesh::AddCharacter(const ShapedCharacter& character, Vec2 pen, float fontSize,
                            const Look& look) {
  const Color color = CharacterColor(character, look.color);
  if (character.kind != ShapedCharacter::Kind::Glyph) {
    // An empty quad keeps the vertex count in step with the units.
    mesh_.AddQuad({pen.x, pen.y, 0, 0}, {}, color);
    return;
  }
  const AtlasGlyph& glyph = Global<GlyphAtlas>().Get(*character.font, character.glyph,
                                                     fontSize * look.pixelsPerUnit, clearPixels_);
  UsePage(glyph.page);
  // Snaps the pen to whole pixels: at 2 pixels per unit, 3.3 becomes 3.5.
  pen = glm::round((pen + character.offset * fontSize) * look.pixelsPerUnit) / look.pixelsPerUnit;
  mesh_.AddQuad(
      Rect::FromCorners(pen + glyph.bounds.min() * fontSize, pen + glyph.bounds.max() * fontSize),
      glyph.uv, color);
  if (!character.italic) return;
  for (Vertex& vertex : std::span(mesh_.vertices).last(kVerticesPerCharacter)) {
    // Slants about the pen's height: a corner 10 above it moves 2 to the right, one below it moves
    // left.
    vertex.position.x += (vertex.position.y - pen.y) * kItalicSlant;
  }
}

void TextMesh::UsePage(const Ref<Texture>& page) {
  if (!page || (!pages_.empty() && pages_.back() == page)) return;
  // The paint takes a bare pointer, so the Ref is kept here until the next Build.
  pages_.push_back(page);
  mesh_.SetPaint({.texture = page.get(), .clearTexels = float(clearPixels_)});
}

}  // namespace engine
