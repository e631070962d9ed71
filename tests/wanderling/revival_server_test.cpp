// The re-run app's operations against the local server: the list with the player's marks and
// free starts, what a re-run costs, and starting one with each way to pay.
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "net/api/event.h"
#include "net/api/present.h"
#include "net/response_cache.h"
#include "tests/support/game_test.h"
#include "wanderling/wanderling_api_manager.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::ResponseCache;
using TAVRO::SceneWanderling::WanderlingApiManager;
using testing::ElementsAre;

// The sample's re-runs (sample/home/server/revival_events.tsv, sample/wanderling/server): 201 to
// 203 are running, 204 to 206 over; 204's first start is free, 205 takes two tickets and 206
// paid currency only.
constexpr int kMasquerade = 201, kRoseTea = 204, kRooftop = 205, kLibrary = 206;
constexpr int kTicket = 1301, kNocta = 1;

// Each test starts logged in and with the re-run list already in the cache, which Row needs before
// its first call.
class RevivalServerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LogIn();
    Send(New<Api::EventGetRevivalList>());
  }
  // Reads the cached list reply, not the server. A change the server made on its own shows here
  // only after the list is sent for again, and the id must be one the list holds.
  static Shared<TAVRO::Network::Response::RevivalEvent::List> Row(int eventId) {
    const auto reply = ResponseCache::Get<Api::EventGetRevivalList>();
    return reply->revival_event->list.Find([&](auto& row) { return row->event_id == eventId; });
  }
  // An item id of 0 asks for the free start, any other names the item to pay with. A refused start
  // comes back as false.
  bool Start(int eventId, int itemId) {
    return Run(WanderlingApiManager::RevivalStart(eventId, itemId, false));
  }
  // The cache is looked up by request type, not by event, so the detail is asked for each time
  // before it is read.
  Shared<TAVRO::Network::Response::RevivalDetail> Detail(int eventId) {
    Run(WanderlingApiManager::RevivaDetail(eventId, nullptr, false));
    return ResponseCache::Get<Api::EventGetRevivalDetail>()->revival_detail;
  }
};

TEST_F(RevivalServerTest, ADetailNamesItsCostsAndItsOwnEvent) {
  const auto detail = Detail(kRooftop);
  EXPECT_EQ(detail->event_id, kRooftop);
  EXPECT_EQ(detail->revival_days, 7);
  ASSERT_EQ(detail->cost.size(), 1);
  EXPECT_EQ(detail->cost[0]->item_id, kTicket);
  EXPECT_EQ(detail->cost[0]->need_count, 2);
  // Comes from the same reply as the detail above, so it is read before the library's detail is
  // requested below.
  const auto release = ResponseCache::Get<Api::EventGetRevivalDetail>()->release_event;
  ASSERT_EQ(release->list.size(), 1);
  EXPECT_EQ(release->list[0]->id, kRooftop);
  EXPECT_EQ(Detail(kLibrary)->cost[0]->item_id, kNocta);
}

TEST_F(RevivalServerTest, TheFreeStartIsOfferedOnceAndOpensTheEventForItsDays) {
  EXPECT_EQ(Row(kRoseTea)->is_free, 1);
  EXPECT_FALSE(Row(kRoseTea)->free_close_datetime.empty());
  EXPECT_EQ(Row(kRooftop)->is_free, 0);
  // Taken before the start, so the new term measures 7 days plus the moment the request took; 0.01
  // of a day allows about 14 minutes.
  const DateTime before = TAVRO::App::GameTimer::Now();
  ASSERT_TRUE(Start(kRoseTea, 0));
  // The cached row has its new close date at once.
  EXPECT_NEAR((Row(kRoseTea)->CloseDatetime() - before).TotalDays(), 7, 0.01);
  EXPECT_EQ(server.LastBody<Api::EventStartRevivalEvent>().item_id, 0);

  // A fresh list shows that the server itself recorded the free start as used.
  Send(New<Api::EventGetRevivalList>());
  EXPECT_EQ(Row(kRoseTea)->is_free, 0) << "used";
  EXPECT_EQ(Detail(kRoseTea)->revival_count, 1);
  // Running now: it cannot be started again until it closes.
  EXPECT_FALSE(Start(kRoseTea, kTicket));
}

TEST_F(RevivalServerTest, AStartIsPaidInFullOrRefusedWithNothingTaken) {
  SetServerCount(kTicket, 1);
  // A successful start changes the cached row's close date at once, so an unchanged date shows
  // that a refusal left the row alone.
  const auto closeBefore = Row(kRooftop)->close_datetime;
  EXPECT_FALSE(Start(kRooftop, kTicket)) << "two tickets needed";
  EXPECT_FALSE(Start(kRooftop, 0)) << "no free start";
  EXPECT_FALSE(Start(kRooftop, kNocta)) << "not sold for paid currency";
  EXPECT_EQ(ServerCount(kTicket), 1);
  EXPECT_EQ(Row(kRooftop)->close_datetime, closeBefore) << "no echo of a refused start";

  // One ticket more than the price: 3 - 2 leaves 1, which tells paying the price from emptying the
  // stock.
  SetServerCount(kTicket, 3);
  EXPECT_TRUE(Start(kRooftop, kTicket));
  EXPECT_EQ(ServerCount(kTicket), 1);

  const int nocta = ServerCount(kNocta);
  ASSERT_GE(nocta, 500);
  EXPECT_TRUE(Start(kLibrary, kNocta));
  EXPECT_EQ(ServerCount(kNocta), nocta - 500);
}

// Each re-run's hunt (sample/wanderling/server/revival_hunts.json): its first reward at 50 points.
TEST_F(RevivalServerTest, AReRunsRewardsAreClaimedWhileItRunsAndAreLateOnceItHasClosed) {
  constexpr int kMasqueradePoints = 2201, kRoseTeaPoints = 2204;
  // Claims one reward of page 1 and returns its status. Status 0 answers both a reward already
  // taken and one with too few points.
  const auto claim = [this](int rewardId) {
    const auto request = New<Api::InfoReceiveHuntEventReward>();
    request->post_data.hunt_event_reward = {{.page_no = 1, .reward_id = rewardId}};
    Send(request);
    return request->response_data->hunt_event_reward_result->status;
  };
  constexpr int kGranted = 1, kTooLate = 2;
  SetServerCount(kMasqueradePoints, 50);
  const int coins = ServerCount(3);
  EXPECT_EQ(claim(20101), kGranted);
  EXPECT_EQ(ServerCount(3), coins + 500);
  EXPECT_EQ(claim(20101), 0) << "taken once";
  EXPECT_EQ(claim(20102), 0) << "100 points needed";

  // Far above the 50 points of the first reward, so only the closed term can be the reason for the
  // refusal.
  SetServerCount(kRoseTeaPoints, 600);
  EXPECT_EQ(claim(20401), kTooLate) << "its re-run is over";
  EXPECT_EQ(ServerCount(3), coins + 500);
  // Running again, it is the player's own re-run whose term counts.
  ASSERT_TRUE(Start(kRoseTea, 0));
  // The same reward as the late claim, which therefore did not use it up.
  EXPECT_EQ(claim(20401), kGranted);
}

TEST_F(RevivalServerTest, TheMarksOfShownAndToldReRunsAreKept) {
  // The mark reads 0 until the server has been told of the re-run and 1 afterwards, the reverse of
  // what its name suggests.
  EXPECT_EQ(Row(kMasquerade)->is_new, 0);
  Run(WanderlingApiManager::EventSelectRevival({kMasquerade}));
  Run(WanderlingApiManager::viewRevival({kMasquerade}));
  EXPECT_THAT(server.LastBody<Api::EventSelectRevival>().event_list,
              ElementsAre(testing::Field(&Api::EventSelectRevival::EventList::id, kMasquerade)));
  Send(New<Api::EventGetRevivalList>());
  EXPECT_EQ(Row(kMasquerade)->is_new, 1);
  EXPECT_EQ(Row(kMasquerade)->is_view, 1);
}

}  // namespace
