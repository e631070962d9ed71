// A picture decoded ahead on a worker thread is the one its first load gets, once, and a file that
// is no picture fails its load as it would without.
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_test.h"

namespace {

class PrefetchedPictureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WritePicture(Color::White());
    WriteFile(Folder() / "Broken.png", "not a picture");
    Resources::AddFolder(dataDir() / "assets");
  }

  Path Folder() const { return dataDir() / "assets/Marks"; }

  void WritePicture(Color color) const {
    Bitmap picture(4, 2);
    picture.SetPixel(3, 1, color);
    WriteFile(Folder() / "Dot.png", picture.EncodePng());
  }

  static Color LoadedCorner() {
    return Resources::Require<Sprite>("Marks/Dot")->texture->bitmap().GetPixel(3, 1);
  }
};

TEST_F(PrefetchedPictureTest, TheFirstLoadTakesTheDecodedPictureAndLaterLoadsReadTheFile) {
  Texture::Prefetch("Marks/Dot");
  Texture::Prefetch("Marks/Dot");
  Texture::Prefetch("Marks/Missing");
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 1u) << "once for a picture, never for no file";

  EXPECT_EQ(LoadedCorner(), Color::White());
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 0u) << "nothing held once it is loaded";

  WritePicture(Color::Black());
  Resources::ForgetUnusedPictures();
  EXPECT_EQ(LoadedCorner(), Color::Black()) << "a picture read again is not the one decoded ahead";
}

TEST_F(PrefetchedPictureTest, AFileThatIsNoPictureFailsItsLoadNamingIt) {
  Texture::Prefetch("Marks/Broken");
  EXPECT_THAT([] { Resources::Require<Texture>("Marks/Broken"); },
              ThrowsMessage<FileError>(testing::HasSubstr("Broken.png is not a PNG")));
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 0u);
}

}  // namespace
