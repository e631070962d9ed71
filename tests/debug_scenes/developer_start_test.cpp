// A developer's start: the root opens the developers' start scene in place of the title, which
// logs in by its own chain and goes where it is asked.
#include <gmock/gmock.h>

#include "core/boot/scene_root.h"
#include "core/screen/screen_manager.h"
#include "debug/boot/debug_boot_scene.h"
#include "engine/scene/scenes.h"
#include "glintly/glintly_manager.h"
#include "tests/home/home_test.h"
#include "title/scene/scene_title.h"

namespace {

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
  EXPECT_TRUE(ScreenManager::IsPoartrait());
  driver.Seconds(1);
  Shot("debug_developer_start");
  ScreenManager::ChangeRotate(false, false);
}

// Over the home the home's frame lies around the room; opened alone, the room draws its own.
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
}

}  // namespace
