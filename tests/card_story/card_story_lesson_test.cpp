// The first run's card story lesson: from the home's pointer at the app, through a character's
// tab, a card and its stories, back to the list and on to the next part of the first run.
#include <gmock/gmock.h>

#include <set>

#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/api/character.h"
#include "net/api/system.h"
#include "net/master/master_quest_data_manager.h"
#include "net/response_cache.h"
#include "tests/card_story/card_story_test.h"

namespace CardStoryLessonTests {
namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Network::TutorialType;
using TAVRO::SceneHome::App::AppSceneManager;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;

constexpr Vec2 kScreenMiddle{960, 540};
constexpr int kLessonFrames = 60 * 60 * 2;

// What the lesson points at, in turn; under its filter only the one pointed at can be reached.
constexpr const char* kLessonTargets[] = {
    "Icon_Cardstory/Button",
    "Band/Viewport/Tabs/Tab2",
    "Card1002",
    "TitleBar/BackScreen/Back",
};

/// The words about the tiles, which follow the tab whether or not there is one to point at, and
/// the last words.
const std::vector<std::string> kWatchedMessages = {"TUTORIAL_MESSAGE_CARDSTORY_3_0",
                                                   "TUTORIAL_MESSAGE_CARDSTORY_5_0"};

class CardStoryLessonTest : public CardStoryTest {
 protected:
  /// Whether the button at `path` in the app takes taps. Without the app (while it loads, or once
  /// it has gone) there is no header, and nothing in it does.
  static bool Interactable(const char* path) {
    const Ref<SceneCardStory> app = App();
    return app && app->transform()
                      ->Find(path)
                      ->gameObject()
                      ->GetComponentInChildren<Button>(true)
                      ->interactable;
  }

  /// Follows the lesson from the title until the first run's next story begins (or `over`
  /// holds): reads every message and taps whatever of `kLessonTargets` it points at, noting those
  /// taps. `atHome` runs once the title has been left.
  void FollowTheLesson(const std::function<bool()>& over = nullptr,
                       const std::function<void()>& atHome = nullptr) {
    TapTitle(SampleAccount::AtStep(15));
    if (atHome) atHome();
    const auto done = [&] { return SceneManager::IsLoaded(SceneId::SceneAdv) || (over && over()); };
    for (int frame = 0; frame < kLessonFrames && !done(); ++frame) {
      if (driver.IsVisible("Message_Tutorial/Box")) {
        if (App()) ++messageTaps;
        for (const std::string& key : kWatchedMessages) {
          if (driver.IsVisible(ByText(TAVRO::Localize::LocalizeManager::Get(key))))
            read.insert(key);
        }
        driver.TapAt(kScreenMiddle);
        driver.Seconds(0.3f);
        continue;
      }
      if (!TapPointedAt()) driver.Frames();
    }
  }

  int messageTaps = 0;
  std::vector<std::string> tapped;
  /// Those of `kWatchedMessages` that were shown whole.
  std::set<std::string> read;

 private:
  bool TapPointedAt() {
    for (const char* target : kLessonTargets) {
      if (!driver.IsTappable(target)) continue;
      // Once tapped, the icon is not tapped again while the app opens behind its splash.
      if ((App() || AppSceneManager::IsLoading()) && std::string(target) == "Icon_Cardstory/Button")
        continue;
      if (std::string(target) == "TitleBar/BackScreen/Back") {
        // The lesson holds the back key: only the back it points at leaves the detail.
        driver.Back();
        driver.Seconds(0.3f);
        EXPECT_EQ(CurrentSequence(), 1);
      }
      if (std::string(target) == "Band/Viewport/Tabs/Tab2") {
        // Nothing in the header leads out of the lesson.
        EXPECT_FALSE(Interactable("Root/Header/HeaderCommon/Home"));
        EXPECT_FALSE(Interactable("Root/Header/TitleBar/BackApp"));
      }
      driver.Tap(target);
      tapped.emplace_back(target);
      driver.Seconds(0.5f);
      return true;
    }
    return false;
  }
};

TEST_F(CardStoryLessonTest, TheLessonGoesThroughATabACardAndBackThenStartsTheNextPart) {
  FollowTheLesson();
  ASSERT_TRUE(SceneManager::IsLoaded(SceneId::SceneAdv))
      << "taps: " << testing::PrintToString(tapped);
  EXPECT_THAT(tapped, testing::ElementsAreArray(kLessonTargets));
  EXPECT_TRUE(TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Adv_1_4));
  const auto step = server.LastBody<TAVRO::Network::Api::SystemStepTutorial>();
  EXPECT_EQ(step.tutorial_type, 1);
  EXPECT_EQ(step.tutorial_step, 16);
  // Every lesson message of the app was shown and read, from "_0_0" to "_5_0".
  EXPECT_GE(messageTaps,
            static_cast<int>(
                TAVRO::Localize::LocalizeManager::GetKeys("TUTORIAL_MESSAGE_CARDSTORY_.*").size()));
}

// With no character tab to point at and no card, the lesson says its words and goes on: the
// first run never waits for a tap its filter covers.
TEST_F(CardStoryLessonTest, WithNoTabOrCardToPointAtTheLessonStillEndsAndStartsTheNextPart) {
  TAVRO::Network::Api::CharacterGetCardStory::ResponseData empty;
  empty.api_status.api_status = ToInt(TAVRO::Network::AppStatus::Success);
  empty.card_story = MakeShared<TAVRO::Network::Response::CardStory>();
  server.Fail("character/getCardStory", Fault::Reply(ToJson(empty)), TestServer::kAlways);
  FollowTheLesson();
  ASSERT_TRUE(SceneManager::IsLoaded(SceneId::SceneAdv))
      << "taps: " << testing::PrintToString(tapped);
  EXPECT_THAT(tapped, testing::ElementsAre("Icon_Cardstory/Button"));
  EXPECT_THAT(read, testing::ElementsAreArray(kWatchedMessages));
  const auto step = server.LastBody<TAVRO::Network::Api::SystemStepTutorial>();
  EXPECT_EQ(step.tutorial_step, 16);
}

// When the first run's next part cannot start (its story is missing), the lesson lets go: the
// player keeps the list, his taps and the way home, not a screen that takes none.
TEST_F(CardStoryLessonTest, WhenTheNextPartCannotStartTheListIsThePlayersAgain) {
  const auto lessonOver = [] {
    return TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Adv_1_4) &&
           EventSystemInstance::Enabled();
  };
  const auto dropThePartsStory = [] {
    const int part = TAVRO::Data::MasterQuestDataManager::GetPartID_Tutorial23_18();
    for (const auto& quest : TAVRO::Network::ResponseCache::Tables().master_quest.list)
      quest->partScenarios.erase(part);
  };
  FollowTheLesson(lessonOver, dropThePartsStory);
  ASSERT_TRUE(lessonOver()) << "taps: " << testing::PrintToString(tapped);
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneAdv));
  ASSERT_TRUE(App());
  EXPECT_FALSE(driver.IsVisible("Attention_Tutorial")) << "the lesson's dimming is gone";
  driver.WaitUntil([] { return Interactable("Root/Header/HeaderCommon/Home"); }, "the way home");
  EXPECT_TRUE(Interactable("Root/Header/TitleBar/BackApp"));
  driver.Seconds(0.5f);  // for the picture: the buttons' tints settle
  Shot("card_story_after_the_lesson_let_go");
  OpenDetail(1002);
  EXPECT_EQ(CurrentSequence(), 1);
}

}  // namespace
}  // namespace CardStoryLessonTests
