// The local server's rewarded adverts: today's allowances, refilled on a new day, and what an
// advert pays for, which the server grants only as far as its own records allow.
#include "devserver/player/adverts.h"
#include "devserver/player/quest_progress.h"
#include "net/api/quest.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;

constexpr int kApItemId = 5;
/// The sample's settings: adverts of each kind a day, AP an advert gives, AP it is offered below.
constexpr int kDailyAdverts = 3;
constexpr int kApByAdvert = 10;
constexpr int kApThreshold = 30;
/// A battle of the main story's first chapter, whose plays a test may limit.
constexpr int kBattle = 1104;

class AdvertOperationsTest : public GameTest {
 protected:
  void SetAdverts(int count, int battleCount, const std::string& day = "") {
    OnServer([&](devserver::Call& call) {
      devserver::Adverts& adverts = devserver::Adverts::Today(call);
      adverts.count = count;
      adverts.battle_count = battleCount;
      if (!day.empty()) adverts.day = day;
    });
  }
  devserver::Adverts Stored() {
    devserver::Adverts stored;
    OnServer([&](devserver::Call& call) { stored = call.Get<devserver::Adverts>(); });
    return stored;
  }
  Status WatchForAp() { return Send<Api::QuestRecoveryApByAd>()->Status; }
};

TEST_F(AdvertOperationsTest, AnApAdvertGivesItsApOnlyBelowTheThresholdAndWhileAdvertsLast) {
  LogIn();
  SetServerCount(kApItemId, kApThreshold - 1);
  EXPECT_EQ(WatchForAp(), Status::Success);
  EXPECT_EQ(ServerCount(kApItemId), kApThreshold - 1 + kApByAdvert);
  EXPECT_EQ(Stored().count, kDailyAdverts - 1);
  EXPECT_NE(WatchForAp(), Status::Success) << "at the threshold";
  EXPECT_EQ(ServerCount(kApItemId), kApThreshold - 1 + kApByAdvert);
  SetServerCount(kApItemId, 0);
  SetAdverts(0, kDailyAdverts);
  EXPECT_NE(WatchForAp(), Status::Success) << "none left today";
  EXPECT_EQ(ServerCount(kApItemId), 0);
}

TEST_F(AdvertOperationsTest, APlaysAdvertIsRefusedForAStageThatStillHasPlays) {
  LogIn();
  OnServer([](devserver::Call& call) {
    for (const auto& quest : call.master().master_quest.list)
      for (const auto& chapter : quest->chapter)
        for (const auto& mode : chapter->mode)
          if (mode->Get(kBattle)) mode->limit_count = 3;
    call.Get<devserver::QuestProgress>().Play(kBattle).play_count = 2;
  });
  const auto reset = New<Api::QuestResetBattleCount>();
  reset->post_data = {.part_id = kBattle, .reset_cost_type = 2, .quantity = 1};
  EXPECT_NE(Send(reset)->Status, Status::Success);
  EXPECT_EQ(Stored().battle_count, kDailyAdverts);
}

TEST_F(AdvertOperationsTest, TheFirstLookOfANewDayRefillsBothAllowances) {
  LogIn();
  SetAdverts(0, 0, "2020-01-01 00:00:00 +00:00");
  const auto chapter = Send<Api::QuestGetChapter>();
  ASSERT_EQ(chapter->Status, Status::Success);
  EXPECT_EQ(chapter->response_data->ad->count, kDailyAdverts);
  EXPECT_EQ(chapter->response_data->ad->battle_count, kDailyAdverts);
  SetAdverts(1, 0);
  EXPECT_EQ(Send<Api::QuestGetChapter>()->response_data->ad->count, 1) << "the same day";
}

}  // namespace
