/*
 * Checks how the AP count refills with time, how the countdown is written and how AP is settled
 * with the server after a pause. The recovery tests store cap, interval, held AP and clock through
 * Player, pass the moment of being full to SetServerTimeParameter, and then let the driver advance
 * time. The last test runs the logged-in game instead, so there the server's answer decides the
 * count.
 */
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "data/items/item_data_manager.h"
#include "engine/scene/lifecycle.h"
#include "net/api/home.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "tests/support/game_test.h"
#include "ui_common/header/ap_count_down.h"
#include "ui_common/header/ap_recovery_manager.h"

namespace {

using TAVRO::Common::APRecoveryManager;
using TAVRO::Common::Header::ApCountDown;
using TAVRO::Data::ItemDataManager;
namespace Api = TAVRO::Network::Api;
using ServerTime = Api::ApiResponseBase::ServerTime;

constexpr char kBase[] = "2030-03-10 12:00:00 +00:00";

// Single quotes in the JSON become double quotes before parsing, so no value passed here can
// contain an apostrophe.
template <class Request>
void Hold(const std::string& json) {
  auto request = New<Request>();
  *request->response_data = *FromJson<typename Request::ResponseData>(Replace(json, "'", "\""));
  TAVRO::Network::ResponseCache::Set(request);
}

// A player with `ap` of `cap` AP and the given interval, and the server clock at kBase.
void Player(int ap, int cap, int interval) {
  Hold<Api::MetaGetData>("{'master_item':{'list':[{'item_id':5,'item_type':4}]}}");
  Hold<Api::InfoGetHomeData>(fmt::format(
      "{{'user':{{'list':[{{'max_ap':{}}}]}},'server_setting':{{'list':[{{'id':1,'value':{}}}]}}}}",
      cap, interval));
  TAVRO::Network::Response::Item items;
  // The two amounts add up to ap: for ap = 5 they are 1 and 4, and the tests then read a count of
  // 5.
  items.list.Add(MakeShared<TAVRO::Network::Response::Item::List>(5, 1, ap - 1));
  ItemDataManager::Set(items);
  TAVRO::App::GameTimer::SettingServerBaseTime(kBase);
}

// The server tells when AP will be full, not when the next point comes, so the tests state seconds
// until full, counted from kBase.
ServerTime FullIn(double seconds) {
  ServerTime time;
  time.base_time = kBase;
  time.SetFullTime(time.BaseTime().AddSeconds(seconds));
  return time;
}

class ApRecoveryTest : public EngineTest {};

// At 300 seconds a point, 1000 seconds to full is three whole intervals plus 100, so the next
// point is 100 seconds away and the last one lies 200 seconds before kBase. 900 divides evenly,
// which must give a whole interval of 300 and not 0.
TEST_F(ApRecoveryTest, TheNextPointComesWhatIsLeftOfAnIntervalLater) {
  const struct {
    double fullIn;
    double recoveryTime;
  } cases[] = {{1000, 100}, {900, 300}};
  for (const auto& [fullIn, recoveryTime] : cases) {
    Player(5, 10, 300);
    APRecoveryManager::SetServerTimeParameter(FullIn(fullIn));
    EXPECT_DOUBLE_EQ(APRecoveryManager::recoveryTime(), recoveryTime) << fullIn;
    EXPECT_EQ(APRecoveryManager::lastRecoveryTime(),
              FullIn(0).BaseTime().AddSeconds(recoveryTime - 300))
        << fullIn;
    EXPECT_TRUE(APRecoveryManager::IsRecoverying()) << fullIn;
  }
}

TEST_F(ApRecoveryTest, FullOnTheServerRaisesTheCountToTheCap) {
  Player(5, 10, 300);
  APRecoveryManager::SetServerTimeParameter(FullIn(0));
  EXPECT_EQ(APRecoveryManager::Ap(), 10);
  EXPECT_FALSE(APRecoveryManager::IsRecoverying());
}

TEST_F(ApRecoveryTest, CountsDownToThePointThenStartsTheNextInterval) {
  Player(5, 10, 300);
  APRecoveryManager::SetServerTimeParameter(FullIn(1000));
  EXPECT_EQ(ApCountDown::FormatRecoveryTime(APRecoveryManager::recoveryTime()), "01:40");
  // The point is due at 100 seconds, so the count is read at 99 and again at 101.
  driver.Seconds(99);
  EXPECT_EQ(APRecoveryManager::Ap(), 5);
  driver.Seconds(2);
  EXPECT_EQ(APRecoveryManager::Ap(), 6);
  EXPECT_NEAR(APRecoveryManager::recoveryTime(), 299, 1);
}

TEST_F(ApRecoveryTest, ALongPauseAddsTheMissingPointsAtOnceAndNoMore) {
  Player(8, 10, 300);
  APRecoveryManager::SetServerTimeParameter(FullIn(600));
  // 1200 seconds are worth four points, but only two are missing, so the count must stop at 10 and
  // not reach 12.
  driver.Seconds(20 * 60);
  EXPECT_EQ(APRecoveryManager::Ap(), 10);
  EXPECT_FALSE(APRecoveryManager::IsRecoverying());
}

TEST_F(ApRecoveryTest, NoIntervalOrNoApItemMeansNoRegeneration) {
  Player(5, 10, 0);
  APRecoveryManager::SetServerTimeParameter(FullIn(1000));
  EXPECT_FALSE(APRecoveryManager::IsRecoverying());
  driver.Seconds(2000);
  EXPECT_EQ(APRecoveryManager::Ap(), 5);

  Player(5, 10, 300);
  // Player has just stored a list that holds the AP item. It is replaced by an empty one and the
  // item manager refreshed, after which the count reads 0.
  Hold<Api::MetaGetData>("{'master_item':{'list':[]}}");
  ItemDataManager::Refresh();
  APRecoveryManager::SetServerTimeParameter(FullIn(1000));
  driver.Seconds(2000);
  EXPECT_EQ(APRecoveryManager::Ap(), 0);
}

TEST(ApCountDownTest, ShowsMinutesAndSecondsAndHoursOnlyWhenThereAreAny) {
  EXPECT_EQ(ApCountDown::FormatRecoveryTime(59.4), "00:59");
  EXPECT_EQ(ApCountDown::FormatRecoveryTime(100), "01:40");
  // 3725 is 3600 + 2 * 60 + 5. Zero and negative times give an empty text, not 00:00.
  EXPECT_EQ(ApCountDown::FormatRecoveryTime(3725), "01:02:05");
  EXPECT_EQ(ApCountDown::FormatRecoveryTime(0), "");
  EXPECT_EQ(ApCountDown::FormatRecoveryTime(-1), "");
}

}  // namespace

namespace {

class ApRecoveryGameTest : public GameTest {};

TEST_F(ApRecoveryGameTest, ComingBackFromTheBackgroundSettlesApWithTheServer) {
  LogIn();
  const int serverAp = APRecoveryManager::Ap();
  // A local count that ran ahead of the server's, as after a spend.
  ServerTime time;
  time.SetBaseTime(TAVRO::App::GameTimer::Now());
  time.SetFullTime(TAVRO::App::GameTimer::Now().AddSeconds(1000));
  // The local count is set three below the server's with 1000 seconds to go, so a recovery is
  // running when the pause begins.
  APRecoveryManager::SetAp(serverAp - 3);
  APRecoveryManager::SetServerTimeParameter(time);
  ASSERT_TRUE(APRecoveryManager::IsRecoverying());

  engine::Lifecycle::NotifyPause(true);
  engine::Lifecycle::NotifyPause(false);
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/recoveryAp"), 1);
  EXPECT_EQ(APRecoveryManager::Ap(), serverAp);
  EXPECT_TRUE(APRecoveryManager::isReachedMaxAp());
}

}  // namespace
