#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "tests/support/game_test.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::SceneTitle::SceneTitle;
using ::testing::ElementsAre;

class TitleTest : public GameTest {
 protected:
  /// Until the title takes the tap.
  void ReachTitle(SampleAccount account) {
    Launch(account);
    driver.WaitUntil([] { return SceneTitle::Current() && !LoadingManager::IsViewSimple(); },
                     "the title");
    driver.WaitFor("GameStart");
  }
};

TEST_F(TitleTest, ReturningPlayerLogsInLoadsAndGoesHome) {
  ReachTitle(SampleAccount::Veteran());
  EXPECT_EQ(LoadingManager::MaxProgress(), 5);
  EXPECT_THAT(driver.Dump(), ::testing::HasSubstr("1.0.0.107.2"));
  Shot("title_returning");
  driver.Tap("GameStart");
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew; },
                   "the home to be asked for");
  const auto names = server.Names();
  ASSERT_GE(names.size(), 3u);
  EXPECT_THAT(std::vector(names.begin(), names.begin() + 3),
              ElementsAre("system/getUrl", "user/connectPf", "user/login"));
}

}  // namespace
