/*
 * Drives a HomeSwipeEvent with a simulated finger and checks which directions and long presses it
 * reports. SetUp shows the component on a panel filling the screen and has its move event append
 * to a list, which the first test clears before a drag and compares after it. The long press test
 * counts calls through a handler of its own.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "home/ui/home_swipe_event.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::SceneHome::UI::HomeSwipeEvent;
using Direction = HomeSwipeEvent::EMoveDirection;

class HomeSwipeTest : public EngineTest {
 protected:
  void SetUp() override {
    swipe =
        ShowXml(R"(<Panel name="Area" anchor="fill" style="hit-area"><HomeSwipeEvent/></Panel>)")
            ->GetComponentInChildren<HomeSwipeEvent>();
    swipe->OnMoveEvent() = {kNoOwner, [this](Direction direction) { told.push_back(direction); }};
  }

  /// One drag from the middle of the screen by `sweep`, in steps.
  void Sweep(Vec2 sweep) {
    // The last move ends at one and a half times the sweep, so a long drag is past the threshold
    // on more than one step and must still report once.
    const Vec2 middle = Vec2(Screen::width(), Screen::height()) / 2.0f;
    driver.Press(middle);
    driver.MoveTo(middle + sweep * 0.5f);
    driver.MoveTo(middle + sweep);
    driver.MoveTo(middle + sweep * 1.5f);
    driver.Release();
    driver.Frames(1);
  }

  Ref<HomeSwipeEvent> swipe;
  std::vector<Direction> told;
};

TEST_F(HomeSwipeTest, ADragReportsOneDirectionOnceItRunsASixteenthOfTheScreen) {
  const float across = Screen::width() / 16.0f;
  const float up = Screen::height() / 16.0f;
  struct Case {
    Vec2 sweep;
    std::vector<Direction> told;
  };
  // Y grows upward, and the longer axis decides. The sweep of two thirds of `up` ends at exactly
  // `up`, which is not yet enough; the last case ends one unit further and reports.
  const Case cases[] = {
      {{-2 * across, 0}, {Direction::eLeft}},
      {{2 * across, across / 2}, {Direction::eRight}},
      {{0, 2 * up}, {Direction::eUp}},
      {{across / 4, -2 * up}, {Direction::eDown}},
      // Each step of the drag is two thirds of the distance: the last one is past it.
      {{0, up * 2 / 3}, {}},
      {{0, (up + 1) * 2 / 3}, {Direction::eUp}},
  };
  for (const Case& c : cases) {
    told.clear();
    Sweep(c.sweep);
    EXPECT_EQ(told, c.told) << c.sweep.x << " " << c.sweep.y;
  }
  swipe->Enable(false);
  told.clear();
  Sweep({-2 * across, 0});
  EXPECT_TRUE(told.empty()) << "switched off";
}

TEST_F(HomeSwipeTest, AHeldPressIsReportedOnceAndADragEndsTheWait) {
  int held = 0;
  swipe->OnLongPressed = {kNoOwner, [&held] { ++held; }};
  const Vec2 middle = Vec2(Screen::width(), Screen::height()) / 2.0f;
  driver.Press(middle);
  driver.Seconds(0.4f);
  EXPECT_EQ(held, 0);
  // The press has now lasted 0.6 seconds, so the wait has to end between 0.4 and 0.6.
  driver.Seconds(0.2f);
  EXPECT_EQ(held, 1);
  driver.Seconds(1);
  EXPECT_EQ(held, 1) << "once a press";
  driver.Release();
  driver.Press(middle);
  driver.MoveTo(middle + Vec2(200, 0));
  driver.Seconds(1);
  EXPECT_EQ(held, 1) << "a drag is no long press";
  driver.Release();
}

}  // namespace
