#include "content/bundles/manager.h"
#include "engine/ui/graphics/image.h"
#include "tests/scenario/story_test.h"

namespace {

constexpr int kModalLayer = 21;

bool IsWiping() { return static_cast<bool>(GameObject::Find("BgSwitch")); }

std::string FrontPicture() {
  const Ref<GameObject> front = GameObject::Find("BgFront");
  const auto image = front ? front->GetComponent<Image>() : nullptr;
  return image && image->sprite ? image->sprite->name : "";
}

// The picture changes while the wipe covers the screen, and the end of the story leaves the
// screen covered by the same wipe until the next scene takes over.
TEST_F(StoryTest, TheBackgroundChangesBehindTheWipeAndTheStoryClosesUnderIt) {
  const auto setting = Play("main_01_02");
  ReadUntil("Welcome to the company.");
  TapStory();
  driver.Tap("Choice1");
  ReadUntil("a second lamp flickers");
  const std::string theatre = FrontPicture();
  TapStory();
  driver.WaitUntil(IsWiping, "the wipe");
  driver.Seconds(0.3f);
  Shot("story_background_wipe");
  EXPECT_EQ(FrontPicture(), theatre);
  driver.WaitUntil([] { return !IsWiping(); }, "the wipe to pass");
  EXPECT_NE(FrontPicture(), theatre);
  // Only the background on show keeps its bundle.
  EXPECT_FALSE(AssetBundles::Manager::GetLoadedAssetbundle("adv/bg/" + ToLower(theatre)));
  EXPECT_TRUE(AssetBundles::Manager::GetLoadedAssetbundle("adv/bg/" + ToLower(FrontPicture())));
  ReadUntil("Outside, the street has not moved");

  TapStory();
  driver.WaitUntil(
      [] {
        return IsWiping() &&
               GameObject::Find("BgSwitch")->transform()->parent()->gameObject()->name == "UI";
      },
      "the closing wipe");
  // Over the window and the menu from the first frame of its slide, not only once it covers.
  EXPECT_EQ(GameObject::Find("BgSwitch")->layer, kModalLayer);
  WaitForEnd(setting);
  // Frozen over the last picture, it covers the story scene until the next scene is loaded.
  driver.Seconds(1);
  EXPECT_TRUE(IsWiping());
}

}  // namespace
