/*
 * Runs the mission requests against the development server and counts them, to show when the list
 * is fetched and when the cached one serves. The tab list is asked for on each call, and its
 * contents decide about the mission list. Later tests claim rewards and check that the cached
 * list, the coins and the server agree, also when a claim fails. Faults set on the server replace
 * or hold back single replies.
 */
#include <gmock/gmock.h>

#include "devserver/player/wallet.h"
#include "missions/mission_api_manager.h"
#include "missions/mission_data_controller.h"
#include "net/api/mission.h"
#include "net/response_cache.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::SceneMission::MissionApiManager;
using TAVRO::SceneMission::MissionDataController;
namespace Api = TAVRO::Network::Api;

class MissionFetchTest : public GameTest {
 protected:
  // Returns without waiting for the mission list, whose reply may still be on its way; callers use
  // WaitForNetwork before they check results.
  void Get(bool bForceGetList = false) {
    Run(MissionApiManager::GetMissionData(data, {kNoOwner, [this] { ++arrived; }}, false,
                                          bForceGetList));
  }
  int Lists() { return server.Count("info/getMissionList"); }
  bool Updating(size_t tab) { return data->missionTab().at(tab)->IsNowUpdating; }

  // The amount the server holds, so a reward counts only when it was really given.
  int Coins() {
    int count = 0;
    OnServer(
        [&](devserver::Call& call) { count = devserver::CountOf(call, devserver::kCoinItemId); });
    return count;
  }

  // One controller serves all the calls of a test, so a later Get starts from what an earlier one
  // left in it.
  Shared<MissionDataController> data = MakeShared<MissionDataController>();
  // Counts the runs of the callback passed to GetMissionData.
  int arrived = 0;
};

TEST_F(MissionFetchTest, TheListIsFetchedWhenNeverFetchedForcedOrAnnouncedAndReusedOtherwise) {
  LogIn();
  Get();
  WaitForNetwork();
  EXPECT_EQ(server.Count("info/getMissionTabList"), 1);
  EXPECT_EQ(Lists(), 1) << "never fetched before";
  EXPECT_EQ(arrived, 1);
  ASSERT_TRUE(data->mission().has_value());
  EXPECT_GT(MissionApiManager::lastTabDate(), DateTime::MinValue()) << "the fetch covers now";

  // Without the sample's cooperation tabs, whose total changes all the time.
  server.Fail("info/getMissionTabList",
              Fault::Reply(R"({"api_status":{"api_status":1},"mission_tab":{"list":[
                  {"mission_tab_id":1},{"mission_tab_id":2}]}})"));
  Get();
  WaitForNetwork();
  EXPECT_EQ(server.Count("info/getMissionTabList"), 2) << "the tabs are always asked for";
  EXPECT_EQ(Lists(), 1) << "nothing changed: the cached list serves";
  EXPECT_TRUE(data->mission().has_value()) << "built at once from the cached list";

  // The prepared reply answered one request only. This call gets the sample's own tabs again, and
  // their cooperation mission forces a new list.
  Get();
  WaitForNetwork();
  EXPECT_EQ(Lists(), 2) << "a tab holds a cooperation mission";

  Get(true);
  WaitForNetwork();
  EXPECT_EQ(Lists(), 3);
  EXPECT_EQ(MissionApiManager::lastTabDate(), DateTime::MinValue())
      << "a forced fetch leaves every dated tab to be fetched again";

  // The notice has two parts, a flag and the ids of started missions. The fetch must clear both,
  // or the next call would fetch again for old news.
  MissionApiManager::SetIsNoticeMissionClear(true);
  MissionApiManager::NoticeStartMissions().push_back(7);
  Get();
  WaitForNetwork();
  EXPECT_EQ(Lists(), 4) << "a mission notice came";
  EXPECT_FALSE(MissionApiManager::IsNoticeMissionClear());
  EXPECT_TRUE(MissionApiManager::NoticeStartMissions().empty());
  // Five calls but four arrivals: the callback ran once for each fetched list and not for the call
  // served from the cache.
  EXPECT_EQ(arrived, 4);
}

TEST_F(MissionFetchTest, OnlyATabUpdatedSinceTheLastFetchIsMarkedUntilTheListComes) {
  LogIn();
  Get();
  WaitForNetwork();
  server.Fail("info/getMissionTabList",
              Fault::Reply(R"({"api_status":{"api_status":1},"mission_tab":{"list":[
                  {"mission_tab_id":1,"update_datetime":"2099-01-01 00:00:00 +00:00"},
                  {"mission_tab_id":2,"update_datetime":"2000-01-01 00:00:00 +00:00"}]}})"));
  // Holding the list back keeps the tabs in their waiting state long enough to be looked at.
  server.Fail("info/getMissionList", Fault::Stall());
  Get();
  driver.WaitUntil([&] { return Lists() == 2; }, "the list request");
  ASSERT_EQ(data->missionTab().size(), 2u);
  // Positions count from 0, so 0 is tab 1, dated 2099, and 1 is tab 2, dated 2000. Only the first
  // date lies after the last fetch.
  EXPECT_TRUE(Updating(0)) << "updated after the last fetch";
  EXPECT_FALSE(Updating(1));
  server.Recover();
  WaitForNetwork();
  EXPECT_FALSE(Updating(0)) << "the list has come";
  EXPECT_EQ(arrived, 2);
}

constexpr int kDropByTheTheatre = 100101;  // Done by the login; 500 coins.

/// The order's status in the cached mission list; -1 when it is not there.
int StatusOf(int orderId) {
  // Needs a mission list in the cache, as it is dereferenced unchecked; the tests run ListGet
  // first.
  const auto list = TAVRO::Network::ResponseCache::Get<Api::InfoGetMissionList>();
  for (const auto& mission : list->mission->list) {
    for (const auto& order : mission->order) {
      if (order->order_id == orderId) return order->mission_status;
    }
  }
  return -1;
}

TEST_F(MissionFetchTest, AClaimedOrderCountsAsReceivedGivesItsRewardAndCannotBeClaimedTwice) {
  LogIn();
  Run(MissionApiManager::ListGet());
  ASSERT_EQ(StatusOf(kDropByTheTheatre), 1);
  const int before = Coins();

  Run(MissionApiManager::GetReward({kDropByTheTheatre}));
  // No new list was fetched since the claim, so the 2 was written into the cached record by the
  // claim itself.
  EXPECT_EQ(StatusOf(kDropByTheTheatre), 2) << "the cached list knows at once";
  EXPECT_EQ(Coins(), before + 500);
  EXPECT_THAT(MissionApiManager::changeOrderId(), ::testing::ElementsAre(kDropByTheTheatre));
  EXPECT_TRUE(MissionApiManager::loadingOrderId().empty());

  // Asks the server afresh, so the status no longer rests on the client's own change. The same
  // call empties the list of changed orders.
  Run(MissionApiManager::ListGet());
  EXPECT_EQ(StatusOf(kDropByTheTheatre), 2) << "the server keeps it received";
  EXPECT_TRUE(MissionApiManager::changeOrderId().empty()) << "the stamp has been shown";

  // Built by hand to go past GetReward, so the refusal comes from the server.
  auto again = New<Api::InfoReceiveMission>();
  again->post_data.mission.push_back({kDropByTheTheatre});
  again->IsDisplayModalIfFailed = false;
  Send(again);
  EXPECT_NE(again->Status, TAVRO::Network::Status::Success);
  EXPECT_EQ(Coins(), before + 500);
}

// A claim that the server did not take leaves its reward to be claimed again.
TEST_F(MissionFetchTest, AFailedClaimLeavesItsRewardToClaim) {
  LogIn();
  Run(MissionApiManager::ListGet());
  const int before = Coins();
  server.Fail("info/receiveMission", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Run(MissionApiManager::GetReward({kDropByTheTheatre}));
  EXPECT_EQ(StatusOf(kDropByTheTheatre), 1);
  EXPECT_EQ(Coins(), before);

  // Nor does a time-limited reward that was not given count as claimed.
  const auto list = TAVRO::Network::ResponseCache::Get<Api::InfoGetMissionList>();
  // A copy and not a reference: list is the cached record, which a claim could change in place,
  // and a reference would then be compared with itself.
  const std::string unclaimed = list->mission->time_limit_last_time;
  server.Fail("info/receiveMissionTimeLimit", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Run(MissionApiManager::InfoReceiveMissionTimeLimit());
  EXPECT_EQ(list->mission->time_limit_last_time, unclaimed);
}

}  // namespace
