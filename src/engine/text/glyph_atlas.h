#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

class Font;
struct GlyphBitmap;

struct AtlasGlyph {
  Ref<Texture> page;  // Empty for a glyph without ink.
  Rect uv;
  Rect bounds;  // In ems from the pen, y up.
};

// Rasterises glyphs on demand into one texture, so that all text can be drawn together. The page
// starts short and is made taller as it fills: the glyphs stored move to the taller one, while a
// mesh built before keeps the page it drew from. When the tallest page is full it starts another;
// an old page lives for as long as some mesh still holds it. Once drawn, a page's pixels are on
// the device alone: each new glyph goes there as a rectangle of its own.
class GlyphAtlas {
 public:
  // The result is valid until the next call. Beyond the glyph's UV box its page holds at least
  // `clearPixels` empty pixels, for effects that read there (at least one in any case); the UV box
  // and the bounds are the same whatever that is.
  const AtlasGlyph& Get(Font& font, uint32_t glyph, float pixelsPerEm, int clearPixels = 0);

 private:
  AtlasGlyph Store(const GlyphBitmap& bitmap, float pixelsPerEm, int margin);
  glm::ivec2 Reserve(glm::ivec2 size);
  // Replaces the page with a taller copy of at least `neededHeight` rows, if it may grow.
  void Grow(int neededHeight);

  std::map<std::tuple<const Font*, uint32_t, float, int>, AtlasGlyph> glyphs_;
  Ref<Texture> page_;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
};

}  // namespace engine
