#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace engine {

// The triangles of a laid-out text. Each UTF-16 unit on a visible line has six vertices, in order,
// except spaces, line feeds and tags. Those of a unit without ink all lie at its pen position.
class TextMesh {
 public:
  static constexpr int kVerticesPerCharacter = 6;

  struct Look {
    Vec2 topLeft{0};
    Color color;
    float pixelsPerUnit = 1;
    /// How far beyond its quad, in units, something reads a glyph's picture; the page keeps that
    /// much empty round it (see GlyphAtlas::Get and Paint::clearTexels).
    float reach = 0;

    bool operator==(const Look&) const = default;
  };

  void Build(const ShapedText& text, const TextLayout& layout, const Look& look);
  const Mesh& mesh() const { return mesh_; }

 private:
  void AddCharacter(const ShapedCharacter& character, Vec2 pen, float fontSize, const Look& look);
  void UsePage(const Ref<Texture>& page);

  Mesh mesh_;
  int clearPixels_ = 0;
  std::vector<Ref<Texture>> pages_;
};

// A colour tag replaces the hue but still fades with the text.
Color CharacterColor(const ShapedCharacter& character, Color textColor);

}  // namespace engine
