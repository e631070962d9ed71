#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/text/font.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGlyphMargin = 1;  // Empty pixels, which keep filtered edges smooth.
constexpr float kSizeStepsPerPixel = 4;
constexpr float kSmallestRaster = 4;
constexpr float kLargestRaster = 320;  // Larger glyphs are stretched.

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(Font& font, uint32_t glyph, float pixelsPerEm) {
  const float size = std::clamp(std::round(pixelsPerEm * kSizeStepsPerPixel) / kSizeStepsPerPixel,
                                kSmallestRaster, kLargestRaster);
  const std::tuple key{&font, glyph, size};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  AtlasGlyph stored = Store(font.Rasterize(glyph, size), size);
  return glyphs_.emplace(key, std::move(stored)).first->second;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap, float pixelsPerEm) {
  if (bitmap.coverage.empty()) return {};
  const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * kGlyphMargin;
  const glm::ivec2 corner = Reserve(size);
  Bitmap& pixels = page_->EditRows(corner.y + kGlyphMargin, bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.coverage.begin() + ptrdiff_t{row} * bitmap.width, bitmap.width,
                pixels.row(corner.y + kGlyphMargin + row) + corner.x + kGlyphMargin);
  }
  const auto scaled = [size](Vec2 min, float unit) {
    return Rect::FromCorners(min / unit, (min + Vec2(size)) / unit);
  };
  return {page_, scaled({corner.x, kPageSize - corner.y - size.y}, kPageSize),
          scaled(Vec2(bitmap.left, bitmap.top - bitmap.height) - float{kGlyphMargin}, pixelsPerEm)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (cursor_.x + size.x > kPageSize) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (!page_ || cursor_.y + size.y > kPageSize) {
    *this = {};
    page_ = New<Texture>(Bitmap(kPageSize, kPageSize, PixelFormat::Alpha));
  }
  const glm::ivec2 corner = cursor_;
  cursor_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return corner;
}

}  // namespace engine
