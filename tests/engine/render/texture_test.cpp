// Pictures on the device: kept there alone once drawn, given back when the device goes, and
// smoothed by mipmaps only once they are shown small. Built-in pictures wait in their files until
// they are drawn.
#include "engine/render/texture.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/raw_image.h"
#include "tests/support/engine_test.h"

namespace {

/// Black and white pixels in turn, which a picture shown small without mipmaps turns to noise.
Bitmap Checkers(int side) {
  Bitmap picture(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      picture.SetPixel(x, y, (x + y) % 2 ? Color::White() : Color::Black());
  }
  return picture;
}

class TextureTest : public EngineTest {
 protected:
  Ref<RawImage> ShowPicture(Bitmap picture, float side) {
    const Ref<RawImage> image = GameObject::Create("Picture", Stage())->AddComponent<RawImage>();
    image->texture = New<Texture>(std::move(picture));
    image->transform()->SetSize(Vec2(side));
    host.RunFrame();
    return image;
  }

  /// The screen's pixels under the picture's middle, as grey levels.
  static std::vector<float> GreysAtCentre(int count) {
    const Bitmap screen = Renderer::Capture();
    std::vector<float> greys;
    for (int i = 0; i < count; ++i) {
      greys.push_back(screen.GetPixel(screen.width / 2 - count / 2 + i, screen.height / 2).r);
    }
    return greys;
  }
};

TEST_F(TextureTest, ADrawnPictureLivesOnTheDeviceAloneUntilTheDeviceGoes) {
  const Bitmap original = Checkers(64);
  const Ref<RawImage> image = ShowPicture(original, 64);
  Renderer::DrawFrame();
  EXPECT_TRUE(image->texture->bitmap().pixels.empty());
  EXPECT_EQ(image->texture->size(), Vec2(64));

  Renderer::ReleaseDevice();
  EXPECT_TRUE(image->texture->bitmap().pixels == original.pixels);
  EXPECT_EQ(GreysAtCentre(2), (std::vector<float>{1, 0}));
}

TEST_F(TextureTest, APictureShownSmallIsSmoothedAndOneShownWholeStaysSharp) {
  const Ref<RawImage> image = ShowPicture(Checkers(512), 512);
  for (const float grey : GreysAtCentre(8)) EXPECT_TRUE(grey == 0 || grey == 1) << grey;

  image->transform()->SetSize(Vec2(61));
  host.RunFrame();
  for (const float grey : GreysAtCentre(8)) EXPECT_NEAR(grey, 0.5f, 0.1f);
}

TEST_F(TextureTest, ABuiltInPictureIsDecodedOnlyWhenItIsDrawnOrEdited) {
  constexpr std::string_view kPicture = "Icon/icon_reward_s/icon_reward_s_11";
  const Bitmap original = *Bitmap::Decode(*ReadFile(*Resources::FindFile(kPicture, ".png")));
  const Ref<Texture> texture = Resources::Require<Texture>(kPicture);
  EXPECT_TRUE(texture->bitmap().pixels.empty());
  EXPECT_EQ(texture->size(), Vec2(original.width, original.height));

  const Ref<RawImage> image = GameObject::Create("Picture", Stage())->AddComponent<RawImage>();
  image->texture = texture;
  image->transform()->SetSize(texture->size());
  host.RunFrame();
  Renderer::DrawFrame();
  // Decoded and sent to the device, which alone holds it now.
  EXPECT_EQ(texture->bitmap().format, original.format);
  EXPECT_TRUE(texture->bitmap().pixels.empty());

  const Ref<Texture> edited = Texture::FromFile(*Resources::FindFile(kPicture, ".png"));
  EXPECT_TRUE(edited->Edit().pixels == original.pixels);
}

TEST_F(TextureTest, APictureWhoseFileChangedBeforeItWasDrawnStaysClearAndSaysSo) {
  const Path file = dataDir() / "picture.png";
  WriteFile(file, Checkers(8).EncodePng());
  const Ref<Texture> texture = Texture::FromFile(file);
  WriteFile(file, Checkers(16).EncodePng());
  EXPECT_EQ(texture->Edit().pixels, std::vector<uint8_t>(8 * 8 * 4, 0));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("picture.png")));
}

}  // namespace
