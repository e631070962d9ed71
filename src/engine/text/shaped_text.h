#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_settings.h"

namespace engine {

class Font;

// One UTF-16 unit of a text. Lengths are in ems.
struct ShapedCharacter {
  enum class Kind : uint8_t {
    Glyph,
    Blank,  // Takes room or belongs to the glyph before it, but has no ink of its own.
    Space,
    LineFeed,
    Tag,
  };

  bool hasQuad() const { return kind == Kind::Glyph || kind == Kind::Blank; }

  Kind kind = Kind::Tag;
  BreakQuality breakBefore = BreakQuality::Never;
  bool italic = false;
  Font* font = nullptr;
  uint32_t glyph = 0;
  float advance = 0;
  Vec2 offset{0, 0};
  std::optional<int> size;     // From a size tag.
  std::optional<Color> color;  // From a colour tag.
};

// Has one entry for each UTF-16 unit of the source, tags included.
using ShapedText = std::vector<ShapedCharacter>;

// Reads the tags and picks the glyphs. Tags need not nest, and one left open runs to the end.
ShapedText ShapeText(std::u16string_view text, const TextStyle& style);

}  // namespace engine
