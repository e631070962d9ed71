// The mission board against the local server: opened from the home's icon, its tabs, the daily
// screen and claims by taps.
#include <gmock/gmock.h>

#include "missions/board/mission_tab_ui.h"
#include "tests/missions/mission_test.h"

namespace {

using testing::ElementsAre;

// An empty subclass gives these tests a suite name of their own; the helpers they call come from
// its bases.
class MissionBoardTest : public MissionTest {};

TEST_F(MissionBoardTest, TheIconFetchesTabsThenTheListAndOpensOnTheBeginnerTab) {
  OpenMissions();
  Shot("missions_board");
  const auto names = server.Names();
  const auto tabs = std::ranges::find(names, "info/getMissionTabList");
  ASSERT_NE(tabs, names.end());
  // The search starts at the tab request, not at the beginning, so a list request sent only before
  // the tabs would not satisfy it.
  EXPECT_NE(std::find(tabs, names.end(), "info/getMissionList"), names.end())
      << "the list follows the tabs";
  EXPECT_TRUE(driver.IsVisible(ByText("Missions")));
  EXPECT_EQ(TAVRO::SceneHome::App::AppSceneManager::LatestScene()->BgmPath(), "bgm002");

  const auto& strip = Board()->Tabs();
  ASSERT_FALSE(strip.empty());
  EXPECT_EQ(strip.front()->tabData()->tab_type, 1) << "the beginner tab comes first";
  // The place among the siblings is checked apart from the place in the container, since a tab can
  // be first in one and not in the other.
  EXPECT_EQ(strip.front()->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(Board()->ShownTabId(), strip.front()->tabData()->id) << "and is the one shown";
  EXPECT_EQ(SceneMission::option().mission_id, 0);
}

// A notice may name a mission this player does not have: the board opens as it would plainly.
TEST_F(MissionBoardTest, AMissionThePlayerLacksOpensTheDefaultTab) {
  ReachAppList();
  // The option has to be set before the icon is tapped, because opening the board uses it up: the
  // last check finds it back at 0 even though no mission matched.
  SceneMission::option().mission_id = 987654;
  TapMissionIcon();
  WaitForBoard();
  const auto& strip = Board()->Tabs();
  ASSERT_FALSE(strip.empty());
  EXPECT_EQ(Board()->ShownTabId(), strip.front()->tabData()->id);
  EXPECT_EQ(SceneMission::option().mission_id, 0);
}

TEST_F(MissionBoardTest, ClaimingAnAchievedDailyOrderToastsItsRewardAndMarksItReceived) {
  OpenMissions();
  ShowTab("DailyTab", "DailyScreen/List");
  Shot("missions_daily");
  EXPECT_FALSE(driver.IsVisible(fmt::format("Order{}/Period", kDropByTheTheatre)))
      << "a daily order has no end of its own to show";
  // The badge and the coins are read before the claim, so the checks below compare differences and
  // do not depend on the totals the account starts with.
  const int badge = MissionApiManager::GetMissionbadgeNum();
  // A status of 0 is an order in progress, 1 one achieved and waiting to be claimed, 2 one
  // received. This order must start at 1, or the taps below would have nothing to claim.
  ASSERT_EQ(StatusOf(kDropByTheTheatre), 1);
  const int coins = ServerCount(3);

  server.ForgetReceived();
  // The position is taken once, before the first tap, so that the second lands on the same spot
  // whatever the first has done to the button.
  const Vec2 claim = driver.Locate(fmt::format("Order{}/Claim", kDropByTheTheatre));
  driver.TapAt(claim);
  driver.TapAt(claim);
  driver.WaitFor(ByText("Received Coin×500."));
  WaitForNetwork();
  driver.Seconds(1.5f);
  Shot("missions_daily_claimed");
  // This has to stop the test on failure: the next check reads element 0 of the same record.
  ASSERT_EQ(server.Count("info/receiveMission"), 1) << "a second quick tap sends nothing";
  EXPECT_THAT(ClaimedIds(server.received("info/receiveMission")[0]),
              ElementsAre(kDropByTheTheatre));
  EXPECT_EQ(ServerCount(3), coins + 500);
  EXPECT_EQ(StatusOf(kDropByTheTheatre), 2);
  EXPECT_EQ(MissionApiManager::GetMissionbadgeNum(), badge - 1);
  EXPECT_TRUE(driver.IsVisible(ByText("Claimed")));
  // A finished claim must leave no order marked as loading and the event system switched on, or
  // the board would stay deaf to further taps.
  EXPECT_TRUE(MissionApiManager::loadingOrderId().empty());
  EXPECT_TRUE(EventSystemInstance::Enabled());

  // Built again, the list shows the order stamped as it was, with no second stamping.
  ShowTab("ChainTab", "ChainScreen/List");
  ShowTab("DailyTab", "DailyScreen/List");
  const Ref<GameObject> order = GameObject::Find(fmt::format("Order{}", kDropByTheTheatre));
  ASSERT_TRUE(order);
  // activeInHierarchy also needs every ancestor to be active, so a stamp left under a hidden
  // StampRoot would fail here.
  EXPECT_TRUE(order->transform()->Find("StampRoot/Stamp")->gameObject()->activeInHierarchy());
  EXPECT_TRUE(driver.IsVisible(ByText("Claimed")));
}

// Each claim leads to the next. The single daily claim achieves kOneDone; the first tap on
// ReceiveAll takes that with two other orders; those achieve kTwoDone, which only the second tap
// can take.
TEST_F(MissionBoardTest, ClaimAllTakesTheAchievedOrdersAndLeavesTheCountRewardTheyAchieveToClaim) {
  OpenMissionsWithoutDrawsToday();
  ShowTab("DailyTab", "DailyScreen/List");
  ASSERT_EQ(StatusOf(kDraw), 0) << "nothing drawn today";
  // Claiming one order by itself first gives ReceiveAll a received order to pass over, beside
  // kDraw, which is still in progress.
  driver.Tap(fmt::format("Order{}/Claim", kDropByTheTheatre));
  WaitForNetwork();
  driver.Seconds(1.5f);
  ASSERT_EQ(StatusOf(kDropByTheTheatre), 2);
  server.ForgetReceived();
  driver.Tap("DailyScreen/Summary/ReceiveAll");
  WaitForNetwork();
  driver.Seconds(2);
  const auto claims = server.received("info/receiveMission");
  ASSERT_EQ(claims.size(), 1u) << "one claim for one tap";
  EXPECT_THAT(ClaimedIds(claims[0]), ElementsAre(kCheckOnTheCast, kClearThreeParts, kOneDone))
      << "neither the received order nor the one in progress; the count reward the first claim "
         "achieved goes with them";
  EXPECT_EQ(StatusOf(kDraw), 0);
  EXPECT_EQ(StatusOf(kCheckOnTheCast), 2);
  EXPECT_TRUE(driver.IsTappable("DailyTab")) << "the board takes taps";

  // The count reward that claim achieved comes in with its reply and waits for the next tap.
  ASSERT_TRUE(driver.IsTappable("DailyScreen/Summary/ReceiveAll"));
  // The record is emptied again so that the single claim expected below can only be the one from
  // this second tap.
  server.ForgetReceived();
  driver.Tap("DailyScreen/Summary/ReceiveAll");
  WaitForNetwork();
  driver.Seconds(2);
  const auto again = server.received("info/receiveMission");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_THAT(ClaimedIds(again[0]), ElementsAre(kTwoDone))
      << "the received orders are not offered again";
  EXPECT_EQ(StatusOf(kTwoDone), 2);

  // Nothing left to claim: the button is no longer lit, and a finger cannot press it.
  EXPECT_TRUE(driver.IsVisible("DailyScreen/Summary/ReceiveAll"));
  // A button that is missing altogether would not be tappable either, which is why its visibility
  // is checked first.
  EXPECT_FALSE(driver.IsTappable("DailyScreen/Summary/ReceiveAll"));
}

}  // namespace
