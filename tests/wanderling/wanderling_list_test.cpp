// The re-run app's list against the local server: opened from the home's folder of past events,
// its tabs by year, the panels turned by tabs, arrows and swipes.
#include <gmock/gmock.h>

#include "tests/wanderling/wanderling_test.h"

namespace WanderlingTest {
namespace {

using testing::ElementsAre;

class WanderlingListTest : public WanderlingTest {};

TEST_F(WanderlingListTest, TheFolderOpensTheAppOnItsTabsAndTheFirstEventsDetail) {
  OpenApp();
  EXPECT_GE(server.Count("event/getRevivalList"), 1);
  Shot("wanderling_list");
  EXPECT_TRUE(driver.IsVisible(ByText("Journeys")));
  WaitForDetail(TabIds().front());
  EXPECT_EQ(server.LastBody<Api::EventGetRevivalDetail>().event_id, TabIds().front());
}

}  // namespace
}  // namespace WanderlingTest
