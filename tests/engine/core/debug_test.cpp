/*
 * Checks the debugging aids: stop watches and their report, exceptions logged with their object,
 * calls that run in debug builds, the log view and the in-game menu. The stop watches read a clock
 * that the fixture replaces with a variable, so a test moves time by adding to it and can expect
 * exact milliseconds. The menu is driven by taps on its visible labels, and its texts are read
 * back after a frame.
 */
#include "debug/debug_log_view.h"
#include "debug/debug_stop_watch.h"
#include "debug/entry.h"
#include "debug/in_game_debug_menu.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "tests/support/engine_test.h"

namespace {

using namespace std::chrono_literals;

// Stands at namespace scope so that the fixture's lambda can read it without a capture. It is not
// set back between tests, which does no harm as the watches report differences.
DebugStopWatch::Clock::time_point now;

class DebugTest : public EngineTest {
 protected:
  DebugTest() {
    DebugStopWatch::Instance().now = [] { return now; };
  }
};

// The second start of load leaves 490 + 56 + 688 = 1234 ms, and scenename runs from its restart to
// its stop, 56 ms. The longest key has 9 letters, so the numbers begin in the column after 9
// letters and a blank.
TEST_F(DebugTest, StopWatchesReportTheirMillisecondsInTheOrderTheyStarted) {
  EXPECT_THAT(DebugStopWatch::Report(), testing::ElementsAre("DebugTimes:\n"));
  DebugStopWatch::Start("load");
  DebugStopWatch::Start("scenename");
  now += 10ms;
  DebugStopWatch::Start("load");  // From zero again, in its place.
  now += 490ms;
  DebugStopWatch::Start("scenename");
  now += 56ms;
  DebugStopWatch::Stop("scenename");
  // Stopping a key that was never started must neither fail nor add a row to the report.
  DebugStopWatch::Stop("never started");
  now += 688ms;
  EXPECT_THAT(DebugStopWatch::Report(),
              testing::ElementsAre("DebugTimes:\nload      1234\nscenename 56\n"));

  DebugStopWatch::Reset();
  EXPECT_THAT(DebugStopWatch::Report(), testing::ElementsAre("DebugTimes:\n"));
}

TEST_F(DebugTest, ALongReportComesInPiecesOfAThousandCharacters) {
  for (int i = 0; i < 40; ++i) DebugStopWatch::Start(fmt::format("{:030}", i));
  const std::vector<std::string> pieces = DebugStopWatch::Report();
  ASSERT_EQ(pieces.size(), 2u);
  // A row is a key of 30, a blank, a 0 and a line end, 33 characters, and the heading takes 12.
  // With 29 rows that makes 969; a thirtieth would reach 1002, so row 29 opens the second piece,
  // which has no heading of its own.
  EXPECT_EQ(pieces[0].size(), 12 + 29 * 33u);
  EXPECT_THAT(pieces[1], testing::StartsWith(fmt::format("{:030} 0\n", 29)));
}

// The keys' letters line the times up, whatever the script: a Japanese letter is one, as a Latin
// one is.
TEST_F(DebugTest, KeysInJapaneseLineUpByTheirLetters) {
  constexpr const char* kTwentyOneAs = "あああああああああああああああああああああ";
  DebugStopWatch::Start("読み込み");
  DebugStopWatch::Start("scene");
  now += 7ms;
  // The first key has 4 letters and the second 5, so the first gets the extra blank. Counted in
  // bytes it would be the longer one, with 12, and the blanks would go to scene.
  EXPECT_THAT(DebugStopWatch::Report(),
              testing::ElementsAre("DebugTimes:\n読み込み  7\nscene 7\n"));
  DebugStopWatch::Reset();
  // 28 lines of 34 letters fit the first piece of 1000 letters, though they take 2128 bytes.
  for (int i = 0; i < 28; ++i) DebugStopWatch::Start(fmt::format("{:010}{}", i, kTwentyOneAs));
  EXPECT_EQ(DebugStopWatch::Report().size(), 1u);
}

TEST_F(DebugTest, AnExceptionIsReportedWithTheObjectItConcerns) {
  const Ref<GameObject> holder = GameObject::Create("Holder", Stage());
  const Ref<Component> part =
      GameObject::Create("Part", holder->transform())->AddComponent<Image>();
  Debug::LogException(std::runtime_error("lost"), part);
  Debug::LogException(std::runtime_error("alone"), nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::StartsWith("lost (at "),
                                                                testing::EndsWith("Holder/Part)")),
                                                 "alone"));
}

// A debug build runs what DEBUG_CALL holds, its arguments' work with it.
TEST_F(DebugTest, ADebugCallRunsWithItsArgumentsInADebugBuild) {
  int worked = 0;
  const auto describe = [&worked] { return fmt::format("call {}", ++worked); };
  DEBUG_CALL(Debug::Log(describe()));
  DEBUG_CALL(Debug::LogFormat(Ref<Component>(), "{}", describe()));
  // The counter goes up when an argument is worked out, so 0 shows that a disabled call skips its
  // arguments too.
  EXPECT_EQ(worked, Debug::kIsEnabled ? 2 : 0);
}

TEST_F(DebugTest, TheLogViewIsSwitchedOff) {
  // Asking for the instance must not create one while the view is off, and printing must then pass
  // silently.
  DebugLogView::Instance();
  EXPECT_FALSE(DebugLogView::IsExistInstance());
  DebugLogView::Print("nobody sees this");
  EXPECT_FALSE(DebugLogView::Enable());
}

TEST_F(DebugTest, TheMenuOpensOnItsButtonAndShowsTheClocks) {
  const Ref<InGameDebugMenu> menu = Show<InGameDebugMenu>("Debug/InGameDebugMenu");
  EXPECT_FALSE(driver.IsVisible("Menu"));
  driver.Tap(ByText("デバッグメニュー表示"));
  // The button's label changes with the menu's state, so finding the new label proves that the tap
  // took effect.
  driver.WaitFor(ByText("デバッグメニュー非表示"));
  menu->SetGameTimers(1.5f, 2, 0.25f, -0.125f);
  // A frame has to pass before the texts are read. The first value and the last are checked, each
  // shown with five decimals.
  driver.Frames();
  EXPECT_EQ(Find<Text>("textGameTimer")->text, "マネージャ側の経過時間:1.50000");
  EXPECT_EQ(Find<Text>("textOffsetTime")->text, "経過時間のオフセット(サウンド除く)\n-0.12500");
  Shot("debug_menu");

  driver.Tap(ByText("デバッグメニューの背景表示"));
  EXPECT_FALSE(Find<Image>("Background")->enabled());
  driver.Tap(ByText("デバッグメニュー非表示"));
  EXPECT_FALSE(driver.IsVisible("Menu"));
}

}  // namespace
