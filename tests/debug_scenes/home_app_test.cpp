// The developers' app over the home: it opens once its second of preparing has passed, and the
// next release of a finger brings the home back.
#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "debug/scenes/test_scene_home_app.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::SceneHome::App::AppSceneManager;

class HomeAppTest : public HomeTest {
 protected:
  static bool IsOpen() {
    return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::Test_SceneHomeApp) &&
           !AppSceneManager::IsLoading();
  }
};

TEST_F(HomeAppTest, OpensAfterItsSecondAndALetGoGoesBackToTheHome) {
  ReachHome();
  WaitForSilence();
  AppSceneManager::LoadAppScene(SceneId::Test_SceneHomeApp);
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
}

}  // namespace
