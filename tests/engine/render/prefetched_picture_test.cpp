// A picture decoded ahead on a worker thread is the one its first load gets, once, and a file that
// is no picture fails its load as it would without. One loaded without is decoded only once its
// pixels are wanted.
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "tests/support/engine_test.h"

namespace {

// Writes small PNG files into a folder of the test's own data, loads them through `Resources` and
// watches when their pixels are decoded. `UnclaimedPrefetches` counts the pictures decoded ahead
// that no load has taken, and `isDecoded` tells whether a texture has its pixels yet. Rewriting a
// file in another colour between loads shows which source the pixels came from.
class PrefetchedPictureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WritePicture(Color::White());
    WriteFile(Folder() / "Broken.png", "not a picture");
    // The folder is added once its files are written; a test that writes a file under a new name
    // adds it again before loading.
    Resources::AddFolder(dataDir() / "assets");
  }

  Path Folder() const { return dataDir() / "assets/Marks"; }

  void WritePicture(Color color) const {
    Bitmap picture(4, 2);
    // Colours the last pixel of the 4 by 2 picture, the one `LoadedCorner` reads back.
    picture.SetPixel(3, 1, color);
    WriteFile(Folder() / "Dot.png", picture.EncodePng());
  }

  static Color LoadedCorner() {
    // The sprite is held just for this expression, so the helper itself keeps no picture in use
    // afterwards.
    return Resources::Require<Sprite>("Marks/Dot")->texture->bitmap().GetPixel(3, 1);
  }
};

TEST_F(PrefetchedPictureTest, TheFirstLoadTakesTheDecodedPictureAndLaterLoadsReadTheFile) {
  Texture::Prefetch("Marks/Dot");
  Texture::Prefetch("Marks/Dot");
  Texture::Prefetch("Marks/Missing");
  // Three calls leave one picture: the second repeats the first, and the third names a file that
  // is not there.
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 1u) << "once for a picture, never for no file";

  EXPECT_EQ(LoadedCorner(), Color::White());
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 0u) << "nothing held once it is loaded";

  WritePicture(Color::Black());
  // Without this the next load could be given the white picture still in memory, and the new file
  // would go unread.
  Resources::ForgetUnusedPictures();
  EXPECT_EQ(LoadedCorner(), Color::Black()) << "a picture read again is not the one decoded ahead";
}

TEST_F(PrefetchedPictureTest, AFileThatIsNoPictureFailsItsLoadNamingIt) {
  // A broken file does not fail here; the error comes out of the load below, which also leaves
  // nothing unclaimed.
  Texture::Prefetch("Marks/Broken");
  EXPECT_THAT([] { Resources::Require<Texture>("Marks/Broken"); },
              ThrowsMessage<FileError>(testing::HasSubstr("Broken.png is not a PNG")));
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 0u);
}

TEST_F(PrefetchedPictureTest, ALayoutDecodesItsPicturesAheadAndLeavesNoneOfThemHeld) {
  Bitmap other(2, 2);
  WriteFile(Folder() / "Ring.png", other.EncodePng());
  Resources::AddFolder(dataDir() / "assets");
  // Held to the end of the test, so Ring is in memory when the layout asks for it and its sprite
  // must share this very texture.
  const Ref<Texture> inMemory = Resources::Require<Texture>("Marks/Ring");
  Stage();
  const Ref<GameObject> screen = ShowXml(R"(
    <Panel name="Marks" anchor="fill">
      <RawImage name="Dot" texture="Marks/Dot" size="4 2"/>
      <Image name="Ring" sprite="Marks/Ring" size="2 2"/>
    </Panel>)");
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 0u)
      << "each picture decoded ahead is claimed, and one in memory is not decoded again";
  EXPECT_EQ(screen->transform()->Find("Dot")->GetComponent<RawImage>()->texture,
            Resources::Load<Texture>("Marks/Dot"));
  EXPECT_EQ(screen->transform()->Find("Ring")->GetComponent<Image>()->sprite->texture, inMemory);
}

TEST_F(PrefetchedPictureTest, APictureLoadedWithoutDecodingAheadIsDecodedOnceDrawnOrRead) {
  const Ref<Texture> dot = Resources::Require<Texture>("Marks/Dot");
  EXPECT_FALSE(dot->isDecoded()) << "nothing has drawn or read it yet";
  EXPECT_EQ(dot->size(), Vec2(4, 2)) << "its size is read from the file's header";
  const Ref<RawImage> shown = GameObject::Create("Dot", Stage())->AddComponent<RawImage>();
  shown->texture = dot;
  shown->transform()->SetSize(Vec2(4, 2));
  host.RunFrame();
  EXPECT_FALSE(dot->isDecoded()) << "a frame that is not drawn needs no pixels";
  // Capturing draws the screen, which `RunFrame` alone does not, and drawing is what needs the
  // pixels.
  Renderer::Capture();
  EXPECT_TRUE(dot->isDecoded());

  WritePicture(Color::Black());
  // `dot` and the `RawImage` still hold the texture, so it is unloaded by name rather than left to
  // `ForgetUnusedPictures`.
  Resources::Unload(dot);
  EXPECT_EQ(LoadedCorner(), Color::Black()) << "reading the pixels decodes them";
}

TEST_F(PrefetchedPictureTest, APictureWhoseBodyIsDamagedPastItsHeaderReadsAsClearAndSaysSo) {
  Bitmap picture(8, 8);
  for (int y = 0; y < 8; ++y) picture.SetPixel(y, y, Color::White());
  const std::string bytes = picture.EncodePng();
  // Half the file still holds the whole header, which takes the first 33 bytes, so the load
  // succeeds and the size is known; the damage shows once `bitmap` decodes the body.
  WriteFile(Folder() / "Cut.png", bytes.substr(0, bytes.size() / 2));
  Resources::AddFolder(dataDir() / "assets");
  const Ref<Texture> cut = Resources::Require<Texture>("Marks/Cut");
  EXPECT_EQ(cut->size(), Vec2(8));
  // This pixel lies on the white diagonal, so reading it as clear shows that the picture's own
  // colour did not come through.
  EXPECT_EQ(cut->bitmap().GetPixel(3, 3), Color::Clear());
  // `ElementsAre` with one matcher asks for exactly one error, so a second report of the same
  // damage would fail here.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
}

}  // namespace
