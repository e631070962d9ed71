// A developer's start: the root opens the developers' start scene in place of the title, which
// logs in by its own chain and goes where it is asked.
#include <gmock/gmock.h>

#include "core/boot/scene_root.h"
#include "core/screen/screen_manager.h"
#include "debug/boot/debug_boot_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/screen_space.h"
#include "glintly/glintly_manager.h"
#include "net/api/user.h"
#include "phone_frame/entry.h"
#include "tests/home/home_test.h"
#include "title/scene/scene_title.h"

namespace {

/// How many pixels of `area` (screen pixels, y up) differ between two pictures of the screen.
int Differing(const Bitmap& a, const Bitmap& b, Rect area) {
  int count = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.max().y); ++y) {
    const int row = a.height - 1 - y;
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.max().x); ++x)
      count += a.GetPixel(x, row) != b.GetPixel(x, row);
  }
  return count;
}

class DeveloperStartTest : public HomeTest {
 protected:
  void TearDown() override {
    TAVRO::SceneRoot::SceneRoot::SetFirstScene("");
    HomeTest::TearDown();
  }
};

TEST_F(DeveloperStartTest, TheRootOpensTheDebugBootWhichLogsInWithoutTheTitle) {
  TAVRO::SceneRoot::SceneRoot::SetFirstScene(DebugBootScene::kSceneName);
  Launch(SampleAccount::Veteran());
  driver.WaitFor("DebugBoot/Flickreel");
  EXPECT_FALSE(TAVRO::SceneTitle::SceneTitle::Current());
  driver.Seconds(0.6f);
  driver.Tap("DebugBoot/Flickreel");
  driver.WaitUntil([] { return static_cast<bool>(TAVRO::Glintly::GlintlyManager::Instance()); },
                   "the short-video app");
  EXPECT_TRUE(DebugBootScene::IsLogined());
  EXPECT_EQ(server.Count("user/login"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::UserLogin>().udp_store_name, "");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::UserConnectPf>().udp_store_name, "");
  EXPECT_TRUE(ScreenManager::IsPoartrait());
  driver.Seconds(1);
  Shot("debug_developer_start");
  ScreenManager::ChangeRotate(false, false);
}

// Over the home the home's frame lies around the room; opened alone, the room draws its own, in
// front of the room's picture: hiding its signal and battery changes what the screen shows there.
TEST_F(DeveloperStartTest, ARoomOpenedWithoutTheHomeDrawsThePhonesFrame) {
  TAVRO::SceneRoot::SceneRoot::SetFirstScene(DebugBootScene::kSceneName);
  Launch(SampleAccount::Veteran());
  driver.WaitFor("DebugBoot/RoomDate");
  driver.Seconds(0.6f);
  driver.Tap("DebugBoot/RoomDate");
  driver.WaitFor("Pin103");
  driver.Seconds(1);
  driver.Tap("Pin103");
  driver.WaitFor("DateChoice1");
  EXPECT_FALSE(Scenes::Find("SceneHomeNew"));
  EXPECT_TRUE(driver.IsVisible("RoomUI/PhoneFrame/Powers/Case"));
  Shot("debug_room_alone");
  const Rect indicators = engine::ScreenRect(*GameObject::Find("Indicators")->transform());
  const Bitmap shown = Renderer::Capture();
  TAVRO::PhoneFrame::SetFrameActive(false);
  driver.Frames(1);
  EXPECT_GT(Differing(shown, Renderer::Capture(), indicators), indicators.width)
      << "the frame lies under the room";
  TAVRO::PhoneFrame::SetFrameActive(true);
  // The developers' own button takes them back to where they started.
  driver.Tap("AdvMenu/MenuToggle");
  driver.Tap("DisconnectButton");
  driver.WaitFor("DebugBoot/RoomDate");
  EXPECT_FALSE(Scenes::Find("room000_00") || Scenes::Find("room000_01"));
}

}  // namespace
