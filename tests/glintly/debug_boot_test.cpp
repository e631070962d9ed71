// The developers' start scene against the local server: one login per process, the name it sets,
// and the scenes it goes to.
#include <gmock/gmock.h>

#include "core/screen/screen_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "debug/boot/debug_boot_scene.h"
#include "engine/base/preferences.h"
#include "engine/render/screen.h"
#include "net/api/user.h"
#include "quest/scene/scene_quest.h"
#include "tests/glintly/glintly_test.h"

#if TAVRO_DEVELOPER_SCENES

namespace {

namespace Api = TAVRO::Network::Api;

class DebugBootTest : public GlintlyTest {
 protected:
  void OpenDebugBoot() {
    Scenes::Load(DebugBootScene::kSceneName, LoadSceneMode::Single);
    driver.WaitFor("DebugBoot/Flickreel");
    driver.Seconds(0.6f);
  }
};

// Opened from the home, as the debug buttons of other screens open it.
TEST_F(DebugBootTest, LogsInOnceSetsTheNameAndOpensTheShortVideosThenTheDateMap) {
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  const int logins = server.Count("user/login");
  OpenDebugBoot();
  Shot("debug_boot");
  driver.Tap("DebugBoot/Name");
  driver.Type("Kestrel");
  driver.Tap("DebugBoot/Flickreel");
  driver.WaitUntil([] { return Feed() && Feed()->VisiblePage()->IsWantPlaying(); },
                   "the short-video app");
  EXPECT_TRUE(ScreenManager::IsPoartrait());
  EXPECT_EQ(server.Count("user/login"), logins + 1);
  ASSERT_EQ(server.Count("user/setUserName"), 1);
  EXPECT_EQ(server.LastBody<Api::UserSetUserName>().name, "Kestrel");
  EXPECT_GE(server.Count("flickreel/getList"), 1);
  EXPECT_TRUE(DebugBootScene::IsLogined());
  Shot("debug_boot_flickreel");

  // Coming back skips the chain; an empty name sends nothing.
  ScreenManager::ChangeRotate(false, false);
  OpenDebugBoot();
  const int urls = server.Count("system/getUrl");
  driver.Tap("DebugBoot/Name");
  for (int i = 0; i < 8; ++i) driver.PressKey(Key::Backspace);
  driver.Tap("DebugBoot/RoomDate");
  driver.Seconds(0.2f);
  EXPECT_TRUE(engine::Preferences::HasKey("RoomTimeType"));
  EXPECT_EQ(engine::Preferences::GetInt("RoomTimeType", -1), 0);
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneHomeDate")); }, "the date map");
  EXPECT_EQ(server.Count("system/getUrl"), urls);
  EXPECT_EQ(server.Count("user/login"), logins + 1);
  EXPECT_EQ(server.Count("user/setUserName"), 1);
  TakeErrors();
}

// The quest target brings the home's data first; a developer's account has every lesson behind it.
// Back at the start scene, only the target's own fetches run again.
TEST_F(DebugBootTest, TheQuestTargetFetchesTheHomesDataAndAReturnSkipsTheChain) {
  using TAVRO::Network::TutorialType;
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  const auto onMap = [] {
    const Ref<GameObject> root = GameObject::Find("SceneQuest");
    const auto quest = root ? root->GetComponent<TAVRO::SceneQuest::SceneQuest>() : nullptr;
    return quest && quest->CurrentState() == TAVRO::SceneQuest::QuestState::MAIN;
  };
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  OpenDebugBoot();
  // A lesson still to come, whatever the server holds, is taken as read after the login.
  TutorialManager::SetTutorialStep(TutorialType::Umbracast, TutorialStep::Start, false);
  server.ForgetReceived();
  driver.Tap("DebugBoot/Quest");
  driver.WaitUntil(onMap, "the quest map");
  Shot("debug_boot_quest");
  EXPECT_EQ(Screen::targetFrameRate(), 60);
  for (const char* chain : {"system/getUrl", "user/connectPf", "user/login", "card/get"})
    EXPECT_GE(server.Count(chain), 1) << chain;
  const auto names = server.Names();
  const auto at = [&](std::string_view name) { return std::ranges::find(names, name); };
  EXPECT_LT(at("user/login"), at("info/getHomeData")) << "the home's data after the login";
  EXPECT_EQ(server.Count("flickreel/getList"), 0) << "another target's fetch";
  EXPECT_TRUE(TutorialManager::IsTutorial(TutorialType::Umbracast, TutorialStep::End));

  OpenDebugBoot();
  server.ForgetReceived();
  driver.Tap("DebugBoot/Quest");
  driver.WaitUntil(onMap, "the quest map again");
  for (const char* chain : {"system/getUrl", "user/connectPf", "user/login"})
    EXPECT_EQ(server.Count(chain), 0) << chain;
  EXPECT_EQ(server.Count("info/getHomeData"), 1);
}

// The developers' list opens the short-video test scene in portrait, as the short videos run.
TEST_F(DebugBootTest, TheShortVideoTestSceneOpensInPortraitAndLeavesForTheDebugBootInLandscape) {
  ReachHome();
  WaitForSilence();
  OpenDebugBoot();
  driver.Tap("DebugBoot/Scenes/FlickreelScene");
  driver.WaitFor("FlickreelScene/Exit");
  EXPECT_TRUE(ScreenManager::IsPoartrait());
  driver.Seconds(0.6f);
  Shot("debug_flickreel_scene");
  driver.Tap("FlickreelScene/Exit");
  driver.WaitFor("DebugBoot/Flickreel");
  EXPECT_FALSE(ScreenManager::IsPoartrait());
  EXPECT_FALSE(Scenes::Find("FlickreelScene"));
}

}  // namespace

#endif  // TAVRO_DEVELOPER_SCENES
