#include <filesystem>

#include "content/sound/sound_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/render/screen.h"
#include "engine/step/time.h"
#include "net/api/quest.h"
#include "net/api/scenario.h"
#include "platform/share/share.h"
#include "scenario/menu/log_view_controller.h"
#include "tests/scenario/story_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Adv::AutoPlayType;

constexpr std::string_view kFirstLine = "The tram rocks you gently";
constexpr std::string_view kSecondLine = "Last stop, miss";

bool Shows(const std::string& shown, std::string_view text) {
  return shown.find(text) != std::string::npos;
}

class AutoTest : public StoryTest {
 protected:
  /// The first line no longer waits: its window has closed for the next speaker.
  bool HasMovedOn() const {
    return !Box()->gameObject()->activeSelf() || !Shows(Shown(), kFirstLine);
  }
};

TEST_F(AutoTest, AutoGoesOnAfterASecondInNormalAndTypesFasterInFast) {
  const auto setting = Play("main_01_01");
  driver.Tap("Auto");
  EXPECT_EQ(Menu()->CurrentAutoPlayType, AutoPlayType::Normal);
  EXPECT_EQ(Box()->charsPerSecond, 30);
  WaitForPageEnd();
  driver.Seconds(0.9f);
  EXPECT_TRUE(Shows(Shown(), kFirstLine));
  EXPECT_TRUE(Box()->gameObject()->activeSelf());
  const float movesOnBy = Time::time() + 0.6f;
  driver.WaitUntil([&] { return HasMovedOn(); }, "auto to go on");
  EXPECT_LE(Time::time(), movesOnBy);
  // The next line's voice is watched from the move on: it runs by the device's clock, and a
  // loaded machine may end it before the line is typed.
  driver.WaitUntil(
      [] {
        return !::Sound::Manager::IsLoadVoice() && ::Sound::Manager::IsPlayVoice("vo009_adv0101");
      },
      "the next line's voice");
  driver.WaitUntil([&] { return Shows(Shown(), kSecondLine); }, "the next line");
  Shot("story_auto_normal");

  EXPECT_TRUE(Screen::neverSleep());
  driver.Tap("Auto");
  EXPECT_EQ(Menu()->CurrentAutoPlayType, AutoPlayType::Fast);
  EXPECT_EQ(Box()->charsPerSecond, 240);
  EXPECT_TRUE(Screen::neverSleep());
  driver.Tap("Auto");
  EXPECT_EQ(Menu()->CurrentAutoPlayType, AutoPlayType::Off);
  EXPECT_EQ(Box()->charsPerSecond, 60);
  // With auto off the screen sleeps as the system has it.
  EXPECT_FALSE(Screen::neverSleep());
  TapMenu("Skip");
  WaitForEnd(setting);
}

// Fast auto types at 240 characters a second, goes on as soon as a page is typed, and voices
// no line.
TEST_F(AutoTest, FastAutoGoesOnAtOnceAndVoicesNoLine) {
  const auto setting = Play("main_01_01");
  driver.Tap("Auto");
  driver.Tap("Auto");
  EXPECT_EQ(Box()->charsPerSecond, 240);
  driver.WaitUntil([&] { return Shows(Shown(), kSecondLine); }, "the voiced line");
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_FALSE(::Sound::Manager::isPlayVoice());
    driver.Frames();
  }
  driver.WaitUntil([&] { return !Shows(Shown(), kSecondLine); }, "the line to go on untapped");
  EXPECT_FALSE(::Sound::Manager::isPlayVoice());
  TapMenu("Skip");
  WaitForEnd(setting);
  // The story that kept the screen awake gives it back at its end.
  EXPECT_FALSE(Screen::neverSleep());
}

TEST_F(AutoTest, TheBacklogHoldsTheAutoTimerAndListsTheLinesSoFar) {
  const auto setting = Play("main_01_01");
  // Unfolded beforehand, so that opening the backlog takes no time of the timer.
  driver.Tap("MenuToggle");
  driver.Tap("Auto");
  WaitForPageEnd();
  driver.Seconds(0.5f);
  TapMenu("Log");
  driver.Seconds(3);
  EXPECT_TRUE(Shows(Shown(), kFirstLine));
  EXPECT_TRUE(setting->IsPause());
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("BacklogRow")); });
  Shot("story_backlog");
  driver.Tap("Backlog/Sheet/Close");
  driver.WaitUntil([&] { return !setting->IsPause(); }, "the backlog to close");
  driver.Seconds(0.3f);
  EXPECT_TRUE(Shows(Shown(), kFirstLine));
  driver.Seconds(1.2f);
  EXPECT_TRUE(HasMovedOn());
  // The close button serves every opening.
  TapMenu("Log");
  driver.WaitUntil([&] { return setting->IsPause(); }, "the backlog again");
  driver.Tap("Backlog/Sheet/Close");
  driver.WaitUntil([&] { return !setting->IsPause(); }, "the backlog to close again");
  TapMenu("Skip");
  WaitForEnd(setting);
}

TEST_F(StoryTest, SkipEndsTheStoryAndReportsNoParametersOrChoices) {
  const auto setting = Play("main_01_01", true);
  TapMenu("Skip");
  WaitForEnd(setting);
  const auto end = server.LastBody<Api::ScenarioEnd>();
  EXPECT_EQ(end.is_skip, 1);
  EXPECT_TRUE(end.parameter.empty());
  EXPECT_TRUE(end.select.empty());
  EXPECT_FALSE(GameObject::Find("MessageBox"));
}

TEST_F(StoryTest, TheBackKeyEndsTheStoryAtTheNextRowAndStillReportsIt) {
  const auto setting = Play("main_01_01");
  driver.Back();
  WaitForEnd(setting);
  EXPECT_EQ(server.LastBody<Api::ScenarioEnd>().is_skip, 0);
}

// Each layout folds out only the buttons that make sense there.
TEST_F(StoryTest, TheMenuOfAStoryAChatAndACallOffersTheirOwnButtons) {
  const auto setting = Play("main_01_01");
  driver.Tap("MenuToggle");
  driver.WaitUntil([&] { return driver.IsTappable("Menu/ToggleMenu/Fold/Buttons/Share"); },
                   "the menu");
  driver.Seconds(0.4f);
  Shot("story_menu_open");
  const auto shown = [&](const std::string& button) {
    return driver.IsVisible("Menu/ToggleMenu/Fold/Buttons/" + button);
  };
  for (const char* button : {"Log", "Skip", "Hide", "Share"}) EXPECT_TRUE(shown(button)) << button;
  Menu()->SetSnsMode();
  EXPECT_FALSE(shown("Log"));
  EXPECT_FALSE(shown("Skip"));
  EXPECT_TRUE(driver.IsVisible("AutoSns"));
  EXPECT_FALSE(driver.IsVisible("Menu/Auto"));
  Menu()->SetPhoneMode();
  EXPECT_FALSE(shown("Hide"));
  Menu()->SetAdvMode();
  driver.Tap("MenuToggle");
  driver.WaitUntil([&] { return shown("Skip"); }, "the story menu");
  TapMenu("Skip");
  WaitForEnd(setting);
}

TEST_F(StoryTest, TheVolumeButtonHoldsTheStoryUnderTheSoundSettings) {
  const auto setting = Play("main_01_01");
  TapMenu("Volume");
  driver.WaitUntil([&] { return driver.IsTappable("Return"); }, "the sound settings");
  EXPECT_TRUE(setting->IsPause());
  driver.Seconds(0.4f);
  Shot("story_volume");
  driver.Tap("Return");
  driver.WaitUntil([&] { return !GameObject::Find("SoundModal"); }, "the settings to close");
  EXPECT_FALSE(setting->IsPause());
  TapMenu("Skip");
  WaitForEnd(setting);
}

// The touch that hides the window is not the one that brings it back; the next one is, and it
// does not turn the page.
TEST_F(StoryTest, HidingTheWindowHoldsTheStoryUntilTheNextTouch) {
  const auto setting = Play("main_01_01");
  WaitForPageEnd();
  const std::string page = Shown();
  const Vec3 placed = Box()->transform()->localPosition();
  TapMenu("Hide");
  driver.Frames(3);
  EXPECT_TRUE(setting->IsPause());
  EXPECT_NE(Box()->transform()->localPosition(), placed);
  Shot("story_window_hidden");
  TapStory();
  driver.Frames(3);
  EXPECT_FALSE(setting->IsPause());
  EXPECT_EQ(Box()->transform()->localPosition(), placed);
  EXPECT_EQ(Shown(), page);
}

TEST_F(StoryTest, ASharedPictureShowsTheLogoAndTheStoryGoesOnAfterwards) {
  const auto setting = Play("main_01_01");
  WaitForPageEnd();
  const Vec3 placed = Menu()->transform()->Find("ToggleMenu")->localPosition();
  TapMenu("Share");
  driver.WaitUntil([] { return !OrbisUtil::Share::Share::LastShared().empty(); }, "the share");
  driver.WaitUntil([&] { return !setting->IsPause(); }, "the story to go on");
  EXPECT_TRUE(std::filesystem::exists(OrbisUtil::Share::Share::LastShared()));
  EXPECT_FALSE(driver.IsVisible("Menu/Logo"));
  EXPECT_EQ(Menu()->transform()->Find("ToggleMenu")->localPosition(), placed);
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/share"), 1);
}

// The prologue's last story ends the first-run tutorial and leads into the opening movie, which
// skips on a tap when the player asks.
TEST_F(StoryTest, TheLastStoryOfThePrologueEndsTheTutorialWithTheOpeningMovie) {
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  constexpr auto kPrologue = TAVRO::Network::TutorialType::Prologue;
  TutorialManager::SetTutorialStep(kPrologue, TutorialStep::Adv_1_4, false);
  // As the tutorial's story part is handed to the story player.
  TAVRO::SceneQuest::Option().SavePlayScenaroInfo(1101);
  TAVRO::SceneQuest::Option().toLoadScene = TAVRO::SceneQuest::SceneOption::ToLoadScene::Adv;
  const auto setting = Play("main_01_01", true);
  TapMenu("Skip");
  const auto moviePlays = [] {
    const Ref<GameObject> movie = GameObject::Find("FullScreenViewMedia");
    return movie && movie->activeInHierarchy();
  };
  driver.WaitUntil(moviePlays, "the opening movie");
  driver.Seconds(1);
  Shot("story_opening_movie");
  driver.WaitUntil([&] { return !moviePlays(); }, "the opening movie to end");
  WaitForEnd(setting);
  EXPECT_TRUE(TutorialManager::IsTutorial(kPrologue, TutorialStep::End));
  // The quest part of the story tells the server with its end that the tutorial is over.
  const auto endPart = server.LastBody<Api::QuestEndPart>();
  EXPECT_EQ(endPart.tutorial_type, ToInt(kPrologue));
  EXPECT_EQ(endPart.tutorial_step, ToInt(TutorialStep::End));
}

}  // namespace

namespace {

// Leaving a story at any point, by skip or by the back key, leaves nothing behind: no answers
// on the screen, no voice, no music and no held pause.
TEST_F(StoryTest, LeavingAtAnyPointLeavesNoChoiceSoundOrPause) {
  for (const float readFor : {0.1f, 1.0f, 2.5f, 4.0f, 5.5f, 7.0f, 9.0f}) {
    for (const bool byBack : {false, true}) {
      SCOPED_TRACE(fmt::format("after {} s by {}", readFor, byBack ? "back" : "skip"));
      const auto setting = Play("main_01_02");
      for (float read = 0; read < readFor; read += 0.1f) {
        if (driver.IsTappable("Choice1")) {
          driver.Tap("Choice1");
          // Until the answers have gone, every touch is held.
          driver.WaitUntil([] { return !GameObject::Find("Choice1"); }, "the answers to go");
        } else if (!Box()->IsMessaging) {
          TapStory();
        }
        driver.Seconds(0.1f);
      }
      if (byBack) {
        // While an answer is being taken the overlay holds the back key, as everywhere.
        driver.WaitUntil(
            [&] {
              driver.Back();
              return setting->IsFinishRequest;
            },
            "the back key to be heard");
      } else {
        // The skip button is the menu's, tested above; a tap on it could meet answers sliding in,
        // which hold every touch, so the skip is asked for as the button would.
        Menu()->IsSkip = true;
      }
      WaitForEnd(setting);
      // The music fades out over a second.
      driver.Seconds(1.2f);
      EXPECT_FALSE(GameObject::Find("Choice1"));
      EXPECT_FALSE(::Sound::Manager::isPlayVoice());
      const auto music = ::Sound::Manager::CurrentBgmSource();
      EXPECT_FALSE(music && music->isPlaying());
      EXPECT_FALSE(setting->IsPause());
    }
  }
}

}  // namespace
