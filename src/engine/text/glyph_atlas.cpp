#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/text/font.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
// A page starts this tall and doubles as it fills, up to kPageSize: a screen of a few texts then
// holds a quarter of a full page, in memory and on the device.
constexpr int kFirstPageHeight = 512;
// Empty pixels round the ink inside its UV box, which keep filtered edges smooth. A glyph may keep
// more round that box, which a neighbour's own margin adds to.
constexpr int kGlyphMargin = 1;
constexpr float kSizeStepsPerPixel = 4;
constexpr float kSmallestRaster = 4;
constexpr float kLargestRaster = 320;  // Larger glyphs are stretched.

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(Font& font, uint32_t glyph, float pixelsPerEm, int clearPixels) {
  const float size = std::clamp(std::round(pixelsPerEm * kSizeStepsPerPixel) / kSizeStepsPerPixel,
                                kSmallestRaster, kLargestRaster);
  // Beyond the box lie the rest of this glyph's margin and at least kGlyphMargin of its
  // neighbour's.
  const int margin = std::max(kGlyphMargin, clearPixels);
  const std::tuple key{&font, glyph, size, margin};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  AtlasGlyph stored = Store(font.Rasterize(glyph, size), size, margin);
  return glyphs_.emplace(key, std::move(stored)).first->second;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap, float pixelsPerEm, int margin) {
  if (bitmap.coverage.empty()) return {};
  const glm::ivec2 corner =
      Reserve(glm::ivec2(bitmap.width, bitmap.height) + 2 * margin) + (margin - kGlyphMargin);
  Bitmap ink(bitmap.width, bitmap.height, PixelFormat::Alpha);
  std::copy(bitmap.coverage.begin(), bitmap.coverage.end(), ink.pixels.begin());
  page_->Paste(corner + kGlyphMargin, ink);
  const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * kGlyphMargin;
  const int height = page_->height();
  const auto scaled = [size](Vec2 min, Vec2 unit) {
    return Rect::FromCorners(min / unit, (min + Vec2(size)) / unit);
  };
  return {page_, scaled({corner.x, height - corner.y - size.y}, Vec2(kPageSize, height)),
          scaled(Vec2(bitmap.left, bitmap.top - bitmap.height) - float{kGlyphMargin},
                 Vec2(pixelsPerEm))};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (cursor_.x + size.x > kPageSize) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (page_ && cursor_.y + size.y > page_->height()) Grow(cursor_.y + size.y);
  if (!page_ || cursor_.y + size.y > page_->height()) {
    *this = {};
    Bitmap clear;
    clear.width = kPageSize;
    clear.height = kFirstPageHeight;
    clear.format = PixelFormat::Alpha;
    page_ = New<Texture>(std::move(clear));
    page_->keepsPixelsOnDevice = true;
  }
  const glm::ivec2 corner = cursor_;
  cursor_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return corner;
}

void GlyphAtlas::Grow(int neededHeight) {
  const int oldHeight = page_->height();
  if (oldHeight >= kPageSize) return;
  int height = oldHeight;
  while (height < neededHeight && height < kPageSize) height *= 2;
  height = std::min(height, kPageSize);
  // The rows keep their place from the top, so a stored glyph's V, counted from the bottom, moves.
  const Ref<Texture> oldPage = std::exchange(page_, Texture::Extend(page_, height));
  const float kept = float(oldHeight) / float(height);
  const auto moved = [kept](float v) { return 1 - (1 - v) * kept; };
  for (AtlasGlyph& glyph : std::views::values(glyphs_)) {
    if (glyph.page != oldPage) continue;
    glyph.page = page_;
    glyph.uv = Rect::FromCorners({glyph.uv.min().x, moved(glyph.uv.min().y)},
                                 {glyph.uv.max().x, moved(glyph.uv.max().y)});
  }
}

}  // namespace engine
