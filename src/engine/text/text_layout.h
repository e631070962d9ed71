#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_settings.h"

namespace engine {

// Indices count UTF-16 units of the source, tags included; tags at a wrap stay on the upper line.
// Positions start at the box's top left corner, and y grows downwards.
struct TextLine {
  int start = 0;
  int end = 0;
  float left = 0;
  float width = 0;  // Without trailing spaces.
  float top = 0;
  float baseline = 0;
  float bottom = 0;
};

struct PlacedCharacter {
  float x = 0;
  float advance = 0;
  float fontSize = 0;
};

struct TextLayout {
  // Never empty. After a final line feed comes an empty line, which takes no room.
  std::vector<TextLine> lines;
  std::vector<PlacedCharacter> characters;  // One for each unit.
  int visibleLineCount = 0;                 // What truncation leaves.
  int fontSize = 0;                         // What best fit chose.
  Vec2 size{0, 0};                          // Of all lines, truncated or not.
  bool splitsWord = false;                  // A word is wider than the box.
};

// Needs no graphics context.
TextLayout LayOutText(const ShapedText& text, const TextSettings& settings);
TextLayout LayOutText(std::u16string_view text, const TextSettings& settings);

}  // namespace engine
