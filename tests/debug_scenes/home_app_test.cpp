// The developers' app over the home, reached from the debug boot scene's list: the home comes up
// first, the app opens once its second of preparing has passed, and the next release of a finger
// brings the home back.
#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "debug/boot/debug_boot_scene.h"
#include "debug/scenes/test_scene_home_app.h"
#include "home/entry.h"
#include "tests/debug_scenes/developer_scenes_test.h"

namespace {

using TAVRO::SceneHome::App::AppSceneManager;

class HomeAppTest : public DeveloperScenesTest {
 protected:
  static bool IsOpen() {
    return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::Test_SceneHomeApp) &&
           !AppSceneManager::IsLoading();
  }
};

TEST_F(HomeAppTest, TheListOpensItOverTheHomeAndALetGoGoesBack) {
  Open(DebugBootScene::kSceneName, "DebugBoot/Scenes/Test_SceneHomeApp");
  driver.Seconds(0.6f);
  driver.Tap("DebugBoot/Scenes/Test_SceneHomeApp");
  driver.WaitUntil([] { return TAVRO::Home::IsHomeWaiting(); }, "the home");
  EXPECT_FALSE(IsOpen());
  driver.WaitUntil(
      [] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::Test_SceneHomeApp); },
      "the app to load");
  driver.Seconds(0.5f);
  EXPECT_FALSE(IsOpen()) << "still preparing";
  driver.WaitUntil(IsOpen, "the app");
  driver.Seconds(0.5f);
  Shot("debug_home_app");
  driver.Tap("Test_SceneHomeAppCanvas/Bg");
  driver.WaitUntil(
      [] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::Test_SceneHomeApp); },
      "the home");
  EXPECT_FALSE(AppSceneManager::LatestScene()) << "no app is left over the home";
  driver.WaitUntil([] { return TAVRO::Home::IsHomeWaiting(); }, "the home again");
}

}  // namespace
