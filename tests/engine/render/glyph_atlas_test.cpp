// The glyph page: short at first, made taller as glyphs fill it, with the glyphs already stored
// still pointing at their own pixels; once drawn, its pixels live on the device alone.
#include "engine/text/glyph_atlas.h"

#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/ui/graphics/raw_image.h"
#include "tests/support/engine_test.h"

namespace {

constexpr float kLargeEm = 200;

/// The glyph's coverage as the font gives it, inside the empty pixel round it under its UV.
std::vector<uint8_t> Expected(Font& font, uint32_t glyph, float pixelsPerEm) {
  const GlyphBitmap bitmap = font.Rasterize(glyph, pixelsPerEm);
  const int width = bitmap.width + 2;
  std::vector<uint8_t> pixels(size_t(width) * (bitmap.height + 2));
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.coverage.begin() + ptrdiff_t{row} * bitmap.width, bitmap.width,
                pixels.begin() + ptrdiff_t{row + 1} * width + 1);
  }
  return pixels;
}

class GlyphAtlasTest : public EngineTest {
 protected:
  /// Draws the page, which sends what it gained to the device.
  void Draw(const Ref<Texture>& page) {
    const Ref<RawImage> image = GameObject::Create("Page", Stage())->AddComponent<RawImage>();
    image->texture = page;
    image->transform()->SetSize(Vec2(256, 64));
    host.RunFrame();
    Renderer::DrawFrame();
    Destroy(image->gameObject());
  }

  /// The coverage under a glyph's UV, top row first, as the device gives it back.
  std::vector<uint8_t> PixelsUnder(const AtlasGlyph& glyph) {
    if (glyph.page->bitmap().pixels.empty()) {
      Draw(glyph.page);
      Renderer::ReleaseDevice();
    }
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
};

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

TEST_F(GlyphAtlasTest, APageOnTheDeviceGainsGlyphsAndGrowsThereAndGivesAllBackWhenTheDeviceGoes) {
  Font& font = Font::Get(FontFamily::Sans, false, TextLanguage::English);
  const auto id = [&font](char16_t letter) {
    return font.Shape(std::u16string(1, letter)).at(0).id;
  };
  GlyphAtlas atlas;
  const AtlasGlyph first = atlas.Get(font, id(u'A'), 40);
  Draw(first.page);
  EXPECT_TRUE(first.page->bitmap().pixels.empty()) << "a drawn page is held by the device alone";

  // Glyphs written while the page is on the device, until it grows from what the device holds.
  Ref<Texture> page = first.page;
  for (char16_t letter :
       std::u16string_view(u"BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy")) {
    page = atlas.Get(font, id(letter), kLargeEm).page;
    if (page != first.page) break;
  }
  ASSERT_NE(page, first.page) << "the letters should have filled the page";
  const AtlasGlyph b = atlas.Get(font, id(u'B'), kLargeEm);
  Draw(page);
  EXPECT_TRUE(page->bitmap().pixels.empty());
  // One more glyph that has not reached the device when the device goes.
  const AtlasGlyph z = atlas.Get(font, id(u'z'), kLargeEm);
  ASSERT_EQ(z.page, page);

  Renderer::ReleaseDevice();
  const AtlasGlyph again = atlas.Get(font, id(u'A'), 40);
  EXPECT_EQ(again.page, page);
  EXPECT_EQ(PixelsUnder(again), Expected(font, id(u'A'), 40)) << "copied on the device as it grew";
  EXPECT_EQ(PixelsUnder(b), Expected(font, id(u'B'), kLargeEm)) << "written on the device";
  EXPECT_EQ(PixelsUnder(z), Expected(font, id(u'z'), kLargeEm)) << "written after the last frame";
  EXPECT_EQ(PixelsUnder(first), Expected(font, id(u'A'), 40)) << "the first page as it was";
}

}  // namespace
