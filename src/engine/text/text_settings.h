#pragma once

#include "engine/base/math.h"
#include "engine/reflect/enum.h"

namespace engine {

ENUM(FontFamily, Sans = 0, Serif = 1, Icons = 2)
ENUM(TextAnchor, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
     MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8)
ENUM(HorizontalWrapMode, Wrap = 0, Overflow = 1)
// Truncate hides the lines that do not fit, but never the first.
ENUM(VerticalWrapMode, Truncate = 0, Overflow = 1)

// Picks the regional letter forms. Every language can show the
// others' scripts.
enum class TextLanguage { Japanese, English, ChineseTraditional, Korean };

// The share of the free space that lies left of (x) and above (y) content aligned to `anchor`.
inline Vec2 AlignmentShares(TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return Vec2(column, row) * 0.5f;
}

// What decides the glyphs of a text, whatever its size and box.
struct TextStyle {
  FontFamily font = FontFamily::Sans;
  bool bold = false;
  bool italic = false;
  bool richText = true;
  TextLanguage language = TextLanguage::Japanese;

  bool operator==(const TextStyle&) const = default;
};

// What decides where the glyphs go.
struct TextSettings {
  TextStyle style;
  Vec2 boxSize{0, 0};
  int fontSize = 32;
  float lineSpacing = 1;
  float letterSpacing = 0;  // In ems.
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  // Takes the largest size between the two limits at which the text fits its box.
  bool bestFit = false;
  int minFontSize = 0;
  int maxFontSize = 0;

  bool operator==(const TextSettings&) const = default;
};

}  // namespace engine
