// The glyph page: short at first, made taller as glyphs fill it, with the glyphs already stored
// still pointing at their own pixels.
#include "engine/text/glyph_atlas.h"

#include "engine/text/font.h"
#include "tests/support/engine_test.h"

namespace {

constexpr float kLargeEm = 200;

/// The coverage under a glyph's UV, top row first.
std::vector<uint8_t> PixelsUnder(const AtlasGlyph& glyph) {
  const Bitmap& page = glyph.page->bitmap();
  const int left = int(std::lround(glyph.uv.min().x * page.width));
  const int top = int(std::lround((1 - glyph.uv.max().y) * page.height));
  const int width = int(std::lround(glyph.uv.size().x * page.width));
  const int height = int(std::lround(glyph.uv.size().y * page.height));
  std::vector<uint8_t> pixels;
  for (int row = top; row < top + height; ++row) {
    pixels.insert(pixels.end(), page.row(row) + left, page.row(row) + left + width);
  }
  return pixels;
}

class GlyphAtlasTest : public EngineTest {};

TEST_F(GlyphAtlasTest, APageGrowsAsItFillsAndTheGlyphsStoredBeforeKeepTheirPixels) {
  Font& font = Font::Get(FontFamily::Sans, false, TextLanguage::English);
  GlyphAtlas atlas;
  const AtlasGlyph first = atlas.Get(font, font.Shape(u"A").at(0).id, 40);
  const Ref<Texture> firstPage = first.page;
  const std::vector<uint8_t> firstPixels = PixelsUnder(first);
  ASSERT_LT(firstPage->height(), firstPage->width()) << "a new page starts short";
  EXPECT_TRUE(std::ranges::any_of(firstPixels, [](uint8_t a) { return a > 0; }));

  std::u16string letters = u"BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  Ref<Texture> page = firstPage;
  for (char16_t letter : letters) {
    const AtlasGlyph& glyph =
        atlas.Get(font, font.Shape(std::u16string(1, letter)).at(0).id, kLargeEm);
    page = glyph.page;
    if (page->height() > firstPage->height()) break;
  }
  ASSERT_GT(page->height(), firstPage->height()) << "the letters should have filled the page";
  EXPECT_EQ(page->width(), firstPage->width());

  const AtlasGlyph again = atlas.Get(font, font.Shape(u"A").at(0).id, 40);
  EXPECT_EQ(again.page, page) << "a stored glyph moves to the taller page";
  EXPECT_EQ(PixelsUnder(again), firstPixels);
  EXPECT_EQ(PixelsUnder(first), firstPixels) << "a mesh built before still draws from its page";
}

}  // namespace
