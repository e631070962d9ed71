/*
 * Runs the game from its root or boot scene up to a title, mostly on the driver of EngineTest and
 * in two tests with a real window. A one-panel layout takes the title's place, and its panel is
 * what the waits look for. Restarting means loading the root scene again, after which live
 * objects, music and voice are compared with the state before. The window tests build their own
 * host and driver, and shut the game down before those are destroyed.
 */
#include "app/boot_scene.h"
#include "app/game.h"
#include "content/sound/sound_manager.h"
#include "core/fade/fade.h"
#include "core/scene/scene_manager.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/host/window_host.h"
#include "engine/step/frame.h"
#include "tests/support/engine_test.h"

namespace {

using OrbisUtil::Scene::SceneManager;

/// Stands in for the title scene, which the engine does not know.
constexpr std::string_view kTitle = R"(<Scene><Panel name="TestTitle"/></Scene>)";

// The panel alone is not enough, since it can exist while the scene manager is still finishing the
// load.
bool IsShowingTitle() { return GameObject::Find("TestTitle") && !SceneManager::IsLoading(); }

/// Starts the game, then restarts it by loading scene 0, which must leave nothing behind.
void StartAndRestart(Driver& driver, const Path& folder) {
  WriteFile(folder / "Scenes/SceneTitle.xml", kTitle);
  Resources::AddFolder(folder);
  StartGame();
  driver.WaitUntil(IsShowingTitle, "the title");
  EXPECT_EQ(UI::Fade::Color().a, 0) << "the root scene fades in";
  // The layouts of the scenes left are read again when they come back, so they are not counted.
  const auto live = [] { return Object::LiveCount() - Resources::HeldObjectCount(); };
  // Taken with the title on screen, so that the later count is made in the same state and a
  // difference means something outlived the restart.
  const size_t before = live();

  SceneManager::Load(SceneId::SceneRoot);
  // Wait for the old title to go first. Otherwise the next wait could be met by the title that is
  // about to be replaced.
  driver.WaitUntil([] { return !GameObject::Find("TestTitle"); }, "the restart");
  driver.WaitUntil(IsShowingTitle, "the title again");
  EXPECT_EQ(live(), before) << Join(Object::LiveObjects(), ", ");
}

class RootSceneTest : public EngineTest {};

TEST_F(RootSceneTest, FadesInLoadsTheTitleAndRestartsCleanly) {
  StartAndRestart(driver, dataDir() / "layouts");
}

// The title of this test plays nothing, so whatever sounds after the restart is left over.
TEST_F(RootSceneTest, ARestartSilencesTheMusicAndTheVoiceOfTheLastRun) {
  WriteFile(dataDir() / "layouts/Scenes/SceneTitle.xml", kTitle);
  Resources::AddFolder(dataDir() / "layouts");
  StartGame();
  driver.WaitUntil(IsShowingTitle, "the title");
  auto samples = std::make_shared<engine::Samples>();
  // Rate times channels times four makes four seconds of zeros, long enough for the voice to be
  // still playing when it is checked below.
  samples->data.assign(engine::Samples::kRate * engine::Samples::kChannels * 4, 0);
  const Ref<engine::AudioClip> silence = New<engine::AudioClip>(std::move(samples));
  Sound::Manager::PlayBGM("bgm_before", silence, Sound::BgmFadeType::CutInOut, 0, true);
  Sound::Manager::PlayVoice("voice_before", silence, false);
  driver.WaitUntil([] { return Sound::Manager::CurrentBgmId() == "bgm_before"; }, "the music");
  // Proves that there is something to silence. Without it the checks after the restart would pass
  // even if no voice had ever started.
  ASSERT_TRUE(Sound::Manager::isPlayVoice());

  SceneManager::Load(SceneId::SceneRoot);
  driver.WaitUntil([] { return !GameObject::Find("TestTitle"); }, "the restart");
  driver.WaitUntil(IsShowingTitle, "the title again");
  EXPECT_EQ(Sound::Manager::CurrentBgmId(), "");
  EXPECT_FALSE(Sound::Manager::isPlayVoice());
}

TEST_F(RootSceneTest, TheBootSceneLeadsToTheOpenTestTitle) {
  WriteFile(dataDir() / "layouts/Scenes/SceneTitle_QN.xml", kTitle);
  Resources::AddFolder(dataDir() / "layouts");
  // Enters through the boot scene and not through StartGame, so the title reached is the open-test
  // one, and Boot itself must be gone by then.
  Scenes::Load("Boot");
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("TestTitle")); },
                   "the open-test title");
  EXPECT_TRUE(Scenes::Find(BootScene::kOpenTestTitle));
  EXPECT_FALSE(Scenes::Find("Boot"));
}

// Does not derive from EngineTest, because each test creates its own WindowHost and sets the data
// folder itself.
class RootSceneWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    GTEST_SKIP()
        << "The display's own libraries keep memory to the end, which the leak check blames.";
#endif
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display; ./test gives it one.";
    SetDataDir(folder / "data");
  }
  // Runs even when SetUp skipped the test. The folder may then not exist, which remove_all
  // accepts.
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The process id keeps test processes that run at the same time out of each other's files.
  const Path folder =
      std::filesystem::temp_directory_path() / fmt::format("tavro-window-{}", getpid());
};

TEST_F(RootSceneWindowTest, FadesInLoadsTheTitleAndRestartsCleanly) {
  // Counted before the host exists and compared after the block has destroyed both driver and
  // host, so objects held by either would show up.
  const size_t liveAtStart = Object::LiveCount();
  {
    WindowHost host("Tavro", {960, 540});
    Driver driver(host);
    StartAndRestart(driver, folder / "layouts");
    ShutDown();
  }
  EXPECT_EQ(Object::LiveCount(), liveAtStart);
}

// The root scene draws nothing, so a frame of it would put black between the first colour and the
// title.
TEST_F(RootSceneWindowTest, TheWindowKeepsItsFirstColourUntilTheTitleDraws) {
  // The camera clears to the same colour the window starts with, so the last check cannot depend
  // on a visible change of colour.
  constexpr std::string_view kDrawnTitle = R"(<Scene><Panel name="TestTitle">
      <Camera clearFlags="SolidColor" backgroundColor="#17132B"/></Panel></Scene>)";
  WriteFile(folder / "layouts/Scenes/SceneTitle.xml", kDrawnTitle);
  Resources::AddFolder(folder / "layouts");
  {
    WindowHost host("Tavro", {960, 540}, Color::FromBytes(0x17, 0x13, 0x2B));
    Driver driver(host);
    StartGame();
    bool keptOverTheRootScene = true;
    driver.WaitUntil(
        [&] {
          // The &= makes a single bad frame stick. Checking stops once the title exists, since
          // from then on a drawn frame is expected.
          if (!GameObject::Find("TestTitle")) keptOverTheRootScene &= host.ShowsFirstColor();
          return IsShowingTitle();
        },
        "the title");
    EXPECT_TRUE(keptOverTheRootScene) << "a frame of the root scene showed black";
    driver.Frames(1);
    EXPECT_FALSE(host.ShowsFirstColor()) << "the title's frame replaces it";
    ShutDown();
  }
}

}  // namespace
