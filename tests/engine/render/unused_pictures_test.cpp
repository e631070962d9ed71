// Built-in pictures that nothing shows any more are forgotten, so that their memory goes; those
// still held stay the shared ones.
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/object/weak.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace {

class UnusedPicturesTest : public EngineTest {
 protected:
  // Sky is the one scene that shows the star, Blank shows nothing, and no scene shows the moon, so
  // a test can tell what a scene holds from what was merely loaded.
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"star", "moon"}) {
      WriteFile(dataDir() / "assets/Marks" / (std::string(name) + ".png"),
                Bitmap(8, 4).EncodePng());
    }
    WriteFile(dataDir() / "assets/Scenes/Sky.xml",
              R"(<Scene><Image name="star" sprite="Marks/star"/></Scene>)");
    WriteFile(dataDir() / "assets/Scenes/Blank.xml", "<Scene/>");
    Resources::AddFolder(dataDir() / "assets");
  }
};

TEST_F(UnusedPicturesTest, OnlyThePicturesThatNothingHoldsAreForgottenAndFreed) {
  Ref<Sprite> held = Resources::Require<Sprite>("Marks/star");
  const Weak<Texture> heldTexture = held->texture;
  // Weak references keep nothing alive: after these lines only the resources' own share can hold
  // the moon.
  const Weak<Texture> texture = Resources::Require<Texture>("Marks/moon");
  const Weak<Sprite> sprite = Resources::Require<Sprite>("Marks/moon");

  Resources::ForgetUnusedPictures();
  EXPECT_FALSE(texture) << "freed";
  EXPECT_FALSE(sprite) << "its texture goes with it";
  EXPECT_TRUE(heldTexture) << "a held sprite keeps its texture";
  EXPECT_EQ(Resources::Require<Sprite>("Marks/star"), held) << "still the shared one";
  EXPECT_TRUE(Resources::Require<Texture>("Marks/moon")) << "read again when asked for";

  // Letting go is followed by another call, since the resources still share the star until they
  // are told to forget.
  held = nullptr;
  Resources::ForgetUnusedPictures();
  EXPECT_FALSE(heldTexture);
}

TEST_F(UnusedPicturesTest, ASceneLoadedAloneForgetsThoseOfTheScenesItReplacesAFrameLater) {
  Scenes::SetBuildList({"Sky", "Blank"});
  Scenes::Load("Sky");
  driver.Frames(2);
  // No scene shows the moon, so it lasts just until the first forgetting; that makes it the probe
  // for the additive load.
  const Weak<Texture> shownOnce = Resources::Require<Texture>("Marks/moon");
  const Weak<Sprite> star = Resources::Require<Sprite>("Marks/star");
  Scenes::Load("Blank", LoadSceneMode::Additive);
  driver.Frames(2);
  EXPECT_TRUE(shownOnce) << "an added scene forgets nothing";

  Scenes::Load("Sky");
  // The forgetting comes a frame after the load, by which time the new Sky's image holds the star
  // again.
  driver.Frames(2);
  EXPECT_TRUE(star) << "the scene loaded again still shows it";

  Scenes::Load("Blank");
  driver.Frames(2);
  EXPECT_FALSE(shownOnce);
  EXPECT_FALSE(star) << "the layout of the scene left is read again on its next visit";
  Scenes::Load("Sky");
  driver.Frames(2);
  // With its layout forgotten too, the scene must still build its image anew.
  EXPECT_TRUE(GameObject::Find("star"));
}

}  // namespace
