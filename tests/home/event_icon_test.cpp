#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "home/icons/event_icon_press.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Home::EventIconPress;

TEST(EventIconPressTest, OnlyWebAddressesGoToTheSystemsOpener) {
  EXPECT_TRUE(EventIconPress::IsWebAddress("https://tavro.example/festival"));
  EXPECT_TRUE(EventIconPress::IsWebAddress("http://tavro.example/"));
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "tavro.example",
                          "; rm -rf ~", "HTTPS:/x", ""}) {
    EXPECT_FALSE(EventIconPress::IsWebAddress(url)) << url;
  }
}

class EventIconTest : public HomeTest {};

TEST_F(EventIconTest, TheFestivalTakesTheEventSlotOfThePageAndSaysHowLongItRuns) {
  ReachHome();
  WaitForSilence();
  driver.WaitFor("AppGrid/Icon_Event");
  EXPECT_TRUE(driver.IsVisible(ByText("Starlit Festival")));
  const auto left = EventIconPress::TimeLeftText(101, TAVRO::App::GameTimer::Now());
  ASSERT_TRUE(left);
  EXPECT_THAT(*left, ::testing::EndsWith("days left"));
  EXPECT_TRUE(driver.IsVisible(ByText(*left)));
  Shot("home_event_icon");
}

}  // namespace
