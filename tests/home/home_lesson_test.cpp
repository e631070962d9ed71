/*
 * Plays the home's tutorial lessons from an account placed at a chosen step, through the lesson's
 * messages to the arrow and the icon tap that ends it. TapTitle enters the game with that account,
 * ReadMessages turns the messages one by one, and the checks then look at the loaded scene or at
 * the last request the server received. One lesson is reached instead by changing the player's
 * tutorial row on the server and starting again. Three further lessons share one test body and
 * differ by a row of a table.
 */
#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_step.h"
#include "devserver/player/tutorials.h"
#include "home/icons/app_scroll_rect.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/master/master_quest_data_manager.h"
#include "tests/home/home_test.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Tutorial::TutorialStep;

class HomeLessonTest : public HomeTest {
 protected:
  // The key is turned into the current language's text first, so the tests look for what the
  // player reads and survive a change of wording.
  static Target Message(const char* key) { return ByText(LocalizeManager::Get(key)); }

  /// The lesson's messages, each turned by a tap anywhere.
  void ReadMessages(const std::vector<const char*>& keys) {
    for (const char* key : keys) {
      driver.WaitFor(Message(key));
      // The message gets 0.4 seconds before the tap, and the next key is looked for after this one
      // has gone, so that one tap turns one message.
      driver.Seconds(0.4f);
      driver.TapAt({960, 540});
      driver.WaitUntilGone(Message(key));
    }
  }
};

TEST_F(HomeLessonTest, TheFirstLessonPointsAtThePhoneAndEndsWithItsTap) {
  TapTitle(SampleAccount::AtStep(ToInt(TutorialStep::Home1)));
  ReadMessages({"TUTORIAL_MESSAGE_23_07_0", "TUTORIAL_MESSAGE_23_07_1"});
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  Shot("home_lesson_phone");
  EXPECT_FALSE(driver.IsTappable("Icon_Quest")) << "only the lesson's icon takes taps";
  driver.Tap("Icon_Phone");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::ScenePhone); }, "the phone");
  EXPECT_FALSE(driver.IsVisible("Arrow_Tutorial"));
}

TEST_F(HomeLessonTest, TheDaysLoginBonusWaitsWhileTheHomeTeachesItsLessons) {
  ReachTitle(SampleAccount::AtStep(ToInt(TutorialStep::Home1)));
  // The server's clock moves on between the title and GameStart, so the player enters on a new
  // day, when the bonus would otherwise be due.
  server.game().AdvanceClock(TimeSpan::FromDays(1));
  driver.Tap("GameStart");
  driver.WaitFor(Message("TUTORIAL_MESSAGE_23_07_0"));
  // A bonus scene or request that comes late gets a second to appear; checked at once, both
  // expectations could hold too early.
  driver.Seconds(1);
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneLogin));
  EXPECT_EQ(server.Count("info/receiveLoginBonusList"), 0);
}

TEST_F(HomeLessonTest, ThePartOfTheTutorialLeftUnfinishedIsOfferedAgainAndPlaysItsStory) {
  TapTitle(SampleAccount::AtStep(ToInt(TutorialStep::Adv_1_4)));
  driver.WaitFor(Message("HOME_REPLAY_SAVE_PART_TUTORIAL"));
  driver.Seconds(0.5f);
  Shot("home_resume_tutorial_part");
  driver.Tap(Message("HOME_REPLAY_SAVE_PART_TUTORIAL_BUTTON"));
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the part's story");
  // A loaded story scene alone would not tell which story plays; the part id in the request does.
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::QuestStartPart>().part_id,
            TAVRO::Data::MasterQuestDataManager::GetPartID_Tutorial23_18());
  EXPECT_EQ(server.Count("quest/retirePart"), 0) << "a tutorial part is never given up";
}

TEST_F(HomeLessonTest, TheLessonOfTheQuestIconOpensTheMapAndMovesTheTutorialOn) {
  TapTitle(SampleAccount::AtStep(ToInt(TutorialStep::Home3)));
  ReadMessages({"TUTORIAL_MESSAGE_23_14_1"});
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  driver.Tap("Icon_Quest");
  driver.WaitUntilGone("Arrow_Tutorial");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneQuest); }, "the quest map");
  // The new step is sent while the map opens, so the network has to fall quiet before the last
  // body is read.
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::SystemStepTutorial>().tutorial_step,
            ToInt(TutorialStep::Quest1));
}

}  // namespace

namespace {

class HomeLessonFromQuestTest : public HomeLessonTest {};

TEST_F(HomeLessonFromQuestTest, BackFromTheQuestLessonTheHomeRepeatsItsWordAndCountsTheLessonDone) {
  ReachTitle();
  // The edit is made in the server's own record, so the running game does not see it; the relaunch
  // below makes a new start that reads the changed step.
  OnServer([](devserver::Call& call) {
    using Row = devserver::Tutorials::Row;
    auto& tutorials = call.Get<devserver::Tutorials>().list;
    devserver::RowFor(tutorials, &Row::type, ToInt(TAVRO::Network::TutorialType::Home)).step =
        ToInt(TutorialStep::EndIntroTutorial_Home_FromQuest);
  });
  Relaunch();
  TapTitle();
  ReadMessages({"TUTORIAL_MESSAGE_23_14_0"});
  WaitForHome();
  WaitForNetwork();
  const auto body = server.LastBody<TAVRO::Network::Api::SystemStepTutorial>();
  EXPECT_EQ(body.tutorial_type, ToInt(TAVRO::Network::TutorialType::Home));
  EXPECT_EQ(body.tutorial_step, ToInt(TutorialStep::EndIntroTutorial));
  EXPECT_FALSE(driver.IsVisible("Modal_Tutorial")) << "no picture pages this time";
}

}  // namespace

namespace {

/// A home lesson of the first-run tutorial: its messages and the icon it ends on.
struct LessonCase {
  // Serves both as the end of the screenshot's name and as the test's suffix, so it must be unique
  // in the table and hold just letters, digits and underscores.
  const char* name;
  TutorialStep step;
  std::vector<const char*> messages;
  const char* icon;
  /// The app pages hold still while the arrow points.
  bool locksPages;
};

class HomeLessonTableTest : public HomeLessonTest,
                            public ::testing::WithParamInterface<LessonCase> {};

TEST_P(HomeLessonTableTest, TheMessagesLeadToTheArrowAtTheIconWhoseTapEndsTheLesson) {
  const LessonCase& lesson = GetParam();
  TapTitle(SampleAccount::AtStep(ToInt(lesson.step)));
  ReadMessages(lesson.messages);
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  Shot(std::string("home_lesson_") + lesson.name);
  // The flag is compared with the negation of the scroll's horizontal setting: the gacha row has
  // true and expects no sideways scrolling, while the chat row has false and expects the pages to
  // move.
  EXPECT_EQ(!TAVRO::SceneHome::UI::AppMenuManager::AppScroll()->horizontal, lesson.locksPages);
  EXPECT_TRUE(driver.IsTappable(lesson.icon));
  driver.Tap(lesson.icon);
  driver.WaitUntilGone("Arrow_Tutorial");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HomeLessonTableTest,
    ::testing::Values(LessonCase{"chat",
                                 TutorialStep::HomeChat,
                                 {"TUTORIAL_MESSAGE_HOME_CHAT_0", "TUTORIAL_MESSAGE_HOME_CHAT_1"},
                                 "Icon_Chat",
                                 false},
                      LessonCase{"gacha",
                                 TutorialStep::Home2,
                                 {"TUTORIAL_MESSAGE_23_11_0", "TUTORIAL_MESSAGE_23_11_1"},
                                 "Icon_Gacha",
                                 true},
                      LessonCase{"card_story",
                                 TutorialStep::CardStory,
                                 {"TUTORIAL_MESSAGE_23_19_0", "TUTORIAL_MESSAGE_23_19_1"},
                                 "Icon_Cardstory",
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
