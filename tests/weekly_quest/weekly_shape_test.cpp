// The weekly quest's screens at each window shape and in each language: the first visit's lesson,
// the map, the day dialog, an open and a locked place's order, the buy-back of weekly AP, the spell
// game with its pause and retire questions, its end and the results.
#include <gmock/gmock.h>

#include "devserver/player/tutorials.h"
#include "engine/render/screen.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_contrast.h"
#include "tests/weekly_quest/weekly_quest_test.h"

namespace WeeklyShapeTest {
namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::TutorialType;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;

class WeeklyShapeTest : public ShapedTest<WeeklyQuestTest> {
 protected:
  WeeklyShapeTest() : ShapedTest("weekly_shape") {}

  static auto Words(const char* key) { return ByText(LocalizeManager::Get(key)); }
  /// The lesson of a player who has yet to see it, on both sides.
  void OpenForTheFirstTime() {
    ReachAppList();
    OnServer([](devserver::Call& call) {
      call.Get<devserver::Tutorials>().Set(TutorialType::WeekQuest, 0);
      devserver::WeekApOf(call) = 0;
    });
    TutorialManager::SetTutorialStep(TutorialType::WeekQuest, TutorialStep::Start, false);
    driver.Tap("Icon_Weekquest");
    driver.WaitFor("Modal_Tutorial/Card/Right");
  }
  void StartMeadow() {
    OpenOrder("meadow");
    driver.Tap("OrderModal/Side/Start");
  }
};

TEST_P(WeeklyShapeTest, TheLessonMapDaysAndOrdersReadWell) {
  OpenForTheFirstTime();
  Look("lesson", 0.5f);
  driver.Tap("Modal_Tutorial/Card/Right");
  Look("lesson_last", 0.5f);
  driver.Tap("Modal_Tutorial/Card/Close");
  WaitForMap();
  Look("map");

  driver.Tap("DayPanel/Days");
  driver.WaitUntil([] { return Scene()->Map()->OpenAttribute() && EventSystemInstance::Enabled(); },
                   "the day dialog");
  Look("days", 0.5f);
  EXPECT_THAT(TextsHardToRead(GameObject::Find("AttributeModal")->transform()), testing::IsEmpty())
      << "the chosen day and its word read against its tab";
  driver.Tap(
      Format("AttributeModal/Days/Day{0}", (Scene()->Map()->CurrentWeek()->week_no + 1) % 7));
  Look("days_closed", 0.5f);
  driver.Back();
  driver.WaitUntil([] { return !Scene()->Map()->OpenAttribute(); }, "the day dialog to close");

  OpenOrder("lake");
  Look("order_locked");
  driver.Back();
  driver.WaitUntil([] { return !Scene()->Map()->OpenOrder(); }, "the order to close");
  driver.Seconds(0.5f);

  // With no weekly AP left the start offers to buy some back.
  StartMeadow();
  driver.WaitUntil([] { return Scene()->ChallengeModal() && EventSystemInstance::Enabled(); },
                   "the buy-back dialog");
  Look("buy_back", 0.5f);
  driver.Back();
  driver.WaitUntil([] { return !Scene()->ChallengeModal(); }, "the buy-back dialog to close");
  driver.Back();
  driver.WaitUntil([] { return !Scene()->Map()->OpenOrder(); }, "the order to close");
  driver.Seconds(0.5f);

  // A place the server sent without a quest: nothing to pick, the start still there.
  const auto meadow = Scene()->Map()->CurrentWeek()->location.Find(
      [](const auto& place) { return place->location_code == "meadow"; });
  meadow->week_quest = decltype(meadow->week_quest)::Empty();
  OpenOrder("meadow");
  Look("order_no_quest");
}

TEST_P(WeeklyShapeTest, TheSpellGameItsPauseItsEndAndTheResultsReadWell) {
  OpenWeeklyQuests();
  OpenOrder("meadow");
  Look("order");
  driver.Tap("OrderModal/Side/Start");
  WaitForPlay();
  Look("game");
  TraceOrder();
  Look("game_second_order");

  driver.Back();
  driver.WaitFor(Words("WEEKQUEST_GAME_PAUSEMODAL_TEXT"));
  Look("pause", 0.5f);
  driver.Tap(Words("WEEKQUEST_GAME_PAUSEMODAL_END"));
  driver.WaitFor(Words("WEEKQUEST_GAME_RETIRE_CONFIRM_TEXT"));
  Look("retire", 0.5f);
  driver.Tap(Words("WEEKQUEST_GAME_RETIRE_CONFIRM_CANCEL"));
  driver.WaitFor(Words("WEEKQUEST_GAME_PAUSEMODAL_TEXT"));
  driver.Tap(Words("WEEKQUEST_GAME_PAUSEMODAL_RESUME"));
  driver.WaitUntil([] { return !Game()->Data().IsPause; }, "the game to go on");

  // Wrong circles until the lives are out.
  while (Game() && Game()->Data().CurrentLife > 0) {
    const int lives = Game()->Data().CurrentLife;
    TapSpell(WrongSpell());
    driver.WaitUntil([lives] { return !Game() || Game()->Data().CurrentLife < lives; }, "a miss");
    driver.Seconds(1);
  }
  driver.WaitUntil([this] { return server.Count("weekQuest/end") == 1; }, "the report");
  Look("game_end", 1);
  driver.Seconds(1.6f);
  driver.TapAt({Screen::width() / 2.0f, Screen::height() / 2.0f});
  driver.WaitUntil([] { return Scene()->ResultScreen()->gameObject()->activeSelf(); },
                   "the result");
  Look("result", 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WeeklyShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(EnglishShapes, WeeklyShapeTest,
                         ::testing::ValuesIn(kEnglishAtTheOtherShapes), ShapeName);

}  // namespace
}  // namespace WeeklyShapeTest
