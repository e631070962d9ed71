// The weekly quest app by taps against the local server: its first visit and the map.
#include <gmock/gmock.h>

#include "tests/weekly_quest/weekly_quest_test.h"

namespace {

using TAVRO::Network::Api::WeekQuestGetList;

class WeeklyMapTest : public WeeklyQuestTest {};

TEST_F(WeeklyMapTest, TheIconOpensTodaysMapOnceFetchedAndASecondVisitSendsNothing) {
  OpenWeeklyQuests();
  Shot("weekly_map");
  ASSERT_EQ(server.Count("weekQuest/getList"), 1);
  EXPECT_EQ(server.LastBody<WeekQuestGetList>().is_daily_update, 1);
  const auto week = Scene()->Map()->CurrentWeek();
  ASSERT_TRUE(week);
  EXPECT_EQ(week->location.size(), 3) << "Easy, Normal and Hard places";
  EXPECT_TRUE(driver.IsVisible("Pin_meadow/Plate"));
  EXPECT_TRUE(driver.IsVisible("Pin_meadow/Pin")) << "Easy is always open";
  EXPECT_TRUE(driver.IsVisible("Pin_tower/Lock")) << "Hard waits for Normal";
  EXPECT_TRUE(driver.IsVisible(ByText("5/5")));

  driver.Tap("TitleBar/BackApp");
  driver.WaitUntil([] { return !Scene() && EventSystemInstance::Enabled(); }, "the home");
  driver.Seconds(1);
  if (!driver.IsTappable("Icon_Weekquest")) {
    if (!driver.IsTappable("AppScroll")) ShowAppList();
    ShowAppPageOf("Icon_Weekquest");
  }
  server.ForgetReceived();
  driver.Tap("Icon_Weekquest");
  WaitForMap();
  EXPECT_EQ(server.Count("weekQuest/getList"), 0) << "the stored map is still current";
}

}  // namespace
