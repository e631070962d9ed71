// Pictures on the device: kept there alone once drawn, given back when the device goes, and
// smoothed by mipmaps only once they are shown small; the screen's capture among them.
#include "engine/render/texture.h"

#include "engine/render/camera.h"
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

TEST_F(TextureTest, ASeeThroughPictureGivenBackByTheDeviceDrawsAsBefore) {
  // Every alpha from 1 to 254 under many colours: what the device holds premultiplied must come
  // back so that it premultiplies to the very same bytes.
  Bitmap picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      picture.SetPixel(x, y, Color::FromBytes(x * 4, y * 4, 255 - x * 3, (x + y * 64) % 254 + 1));
    }
  }
  ShowPicture(picture, 64);
  const Bitmap before = Renderer::Capture();
  for (int loss = 0; loss < 2; ++loss) {
    Renderer::ReleaseDevice();
    EXPECT_TRUE(Renderer::Capture().pixels == before.pixels) << "after device loss " << loss + 1;
  }
}

TEST_F(TextureTest, ASeeThroughPictureShowsEachColourTimesItsAlphaRoundedToTheNearest) {
  // Every colour byte under every alpha, over black, where a pixel shows what the device holds.
  constexpr int kBytes = 256;
  Stage();
  GameObject::Find("StageCamera")->GetComponent<Camera>()->backgroundColor = Color::Black();
  Bitmap picture(kBytes, kBytes);
  for (int alpha = 0; alpha < kBytes; ++alpha) {
    for (int colour = 0; colour < kBytes; ++colour)
      picture.SetPixel(colour, alpha, Color::FromBytes(colour, 255 - colour, colour, alpha));
  }
  ShowPicture(picture, kBytes);
  const Bitmap screen = Renderer::Capture();
  const glm::ivec2 corner = (glm::ivec2(screen.width, screen.height) - kBytes) / 2;
  const auto times = [](int colour, int alpha) { return (colour * alpha + 127) / 255; };
  int wrong = 0;
  for (int alpha = 0; alpha < kBytes; ++alpha) {
    const uint8_t* row = screen.row(corner.y + alpha) + corner.x * 4;
    for (int colour = 0; colour < kBytes; ++colour) {
      const uint8_t* pixel = row + colour * 4;
      wrong += pixel[0] != times(colour, alpha) || pixel[1] != times(255 - colour, alpha) ||
               pixel[2] != times(colour, alpha);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(TextureTest, TheScreensCaptureShowsTheScreenAsItWasAndOutlivesTheDevice) {
  // A see-through background under a see-through picture whose rows differ: the capture must be as
  // opaque as the picture read from the screen, and the right way up.
  Stage();
  GameObject::Find("StageCamera")->GetComponent<Camera>()->backgroundColor =
      Color::FromBytes(40, 90, 160, 120);
  Bitmap picture(300, 200);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x)
      picture.SetPixel(x, y, Color::FromBytes(x % 256, y, (x * y) % 256, (x + y) % 255 + 1));
  }
  const Ref<RawImage> shown = ShowPicture(std::move(picture), 300);
  const Bitmap screen = Renderer::Capture();
  const Ref<Texture> still = Renderer::CaptureTexture();
  EXPECT_EQ(still->size(), Vec2(screen.width, screen.height));

  Destroy(shown->gameObject());
  const Ref<RawImage> over = GameObject::Create("Still", Stage())->AddComponent<RawImage>();
  over->texture = still;
  over->transform()->SetSize(still->size());
  host.RunFrame();
  EXPECT_TRUE(Renderer::Capture().pixels == screen.pixels);
  Renderer::ReleaseDevice();
  EXPECT_TRUE(still->bitmap().pixels == screen.pixels);
}

TEST_F(TextureTest, APictureShownSmallIsSmoothedAndOneShownWholeStaysSharp) {
  const Ref<RawImage> image = ShowPicture(Checkers(512), 512);
  for (const float grey : GreysAtCentre(8)) EXPECT_TRUE(grey == 0 || grey == 1) << grey;

  image->transform()->SetSize(Vec2(61));
  host.RunFrame();
  for (const float grey : GreysAtCentre(8)) EXPECT_NEAR(grey, 0.5f, 0.1f);
}

TEST_F(TextureTest, APictureFirstDrawnSmallLooksAsOneShrunkAfterItWasDrawnWhole) {
  // Sides that halve to odd ones, and colours under every kind of alpha: the mipmaps made with the
  // first upload must show what the device's own make of them shows, to a step of rounding.
  Bitmap picture(300, 200);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.SetPixel(
          x, y,
          Color::FromBytes((x * 7) % 256, (y * 5) % 256, (x ^ y) % 256, (x + 3 * y) % 255 + 1));
    }
  }
  Stage();
  const Bitmap blank = Renderer::Capture();
  for (const float side : {61.f, 23.f}) {
    const Ref<RawImage> small = ShowPicture(picture, side);
    const Bitmap firstSmall = Renderer::Capture();
    Destroy(small->gameObject());
    const Ref<RawImage> shrunk = ShowPicture(picture, 300);
    Renderer::DrawFrame();
    shrunk->transform()->SetSize(Vec2(side));
    host.RunFrame();
    const Bitmap later = Renderer::Capture();
    Destroy(shrunk->gameObject());
    int most = 0;
    for (size_t i = 0; i < later.pixels.size(); ++i)
      most = std::max(most, std::abs(int(firstSmall.pixels[i]) - int(later.pixels[i])));
    EXPECT_LE(most, 1) << "at " << side << " points";
    EXPECT_FALSE(firstSmall.pixels == blank.pixels) << "nothing was drawn";
  }
}

}  // namespace
