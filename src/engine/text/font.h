#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/text_settings.h"

namespace engine {

// Lengths are in ems.
struct ShapedGlyph {
  uint32_t id;
  int cluster;  // Index of the first UTF-16 unit that the glyph stands for.
  float advance;
  Vec2 offset;
};

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;                   // From the pen to the first column.
  int top = 0;                    // From the baseline up to the first row.
  std::vector<uint8_t> coverage;  // Top row first.
};

// One face of an installed font. Main thread only.
class Font {
 public:
  // Opens the face on first use. Throws, naming the package, when its file is not installed.
  static Font& Get(FontFamily family, bool bold, TextLanguage language);

  Font(FontFamily family, bool bold, TextLanguage language);
  ~Font();

  std::vector<ShapedGlyph> Shape(std::u16string_view text) const;
  GlyphBitmap Rasterize(uint32_t glyph, float pixelsPerEm);

  // The room a line takes above and below its baseline, in ems.
  float ascent() const;
  float descent() const;

 private:
  struct Handles;

  FontFamily family_;
  std::unique_ptr<Handles> handles_;
};

// Whether the icon font has a picture of this name, such as "settings" or "arrow_back".
bool IsKnownIcon(std::string_view name);

}  // namespace engine
