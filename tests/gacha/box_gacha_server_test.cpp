// The box gachas of the lantern festival, by the requests the box gacha screen sends.
#include "devserver/player/gacha_draws.h"
#include "devserver/player/wallet.h"
#include "net/api/gacha.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;

constexpr int kEvent = 161;
constexpr int kTokens = 1610;
// Boxes 16111 to 16113 belong to gacha 1611 and are gone through in this order; the last one can't
// be skipped. Boxes 16121 and 16122 belong to gacha 1612, which refills its last box.
constexpr int kLanternBox1 = 16111;
constexpr int kLanternBox2 = 16112;
constexpr int kLanternBox3 = 16113;
constexpr int kStarlitBox1 = 16121;
constexpr int kStarlitBox2 = 16122;
constexpr int kStarlitBoxSize = 50;
constexpr int kStarlitCost = 50;

// Every test starts with a fresh session and 100000 tokens, far more than the 2500 that emptying a
// Starlit box costs. The helpers return the answered request, so a test can read its status and
// its reply; a refusal is an expected result there and not a failure of the helper.
class BoxGachaServerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartSession();
    SetServerCount(kTokens, 100000);
  }
  Ref<Api::GachaGetBoxList> List() {
    auto request = New<Api::GachaGetBoxList>();
    request->post_data.event_id = kEvent;
    return Send(request);
  }
  Ref<Api::GachaBuyBox> Buy(int boxId, int count) {
    auto request = New<Api::GachaBuyBox>();
    request->post_data.box_id = boxId;
    request->post_data.count = count;
    return Send(request);
  }
  Ref<Api::GachaResetBox> Reset(int boxId) {
    auto request = New<Api::GachaResetBox>();
    request->post_data.box_id = boxId;
    return Send(request);
  }
  /// Marks the current box's prize as drawn, as a lucky draw would.
  void DrawPrizeOf(int boxGachaId, int prizeRewardId) {
    // Writes the draw straight into the server's record of that gacha. No tokens are spent and no
    // other reward leaves the box.
    OnServer([&](devserver::Call& call) {
      RowFor(call.Get<devserver::BoxGachaDraws>().Of(boxGachaId).drawn,
             &devserver::BoxGachaDraws::Reward::reward_id, prizeRewardId)
          .get_count = 1;
    });
  }
};

TEST_F(BoxGachaServerTest, TheListShowsEachBoxGachaAtItsFirstBoxAndTheHelpPagesUntilSeen) {
  const auto list = List();
  ASSERT_EQ(list->Status, Status::Success);
  const auto& record = *list->response_data->box_gacha;
  ASSERT_EQ(record.list.size(), 2u);
  // The list keeps the gachas in a fixed order, Lantern at 0 and Starlit at 1, and the later tests
  // index it that way.
  EXPECT_EQ(record.list[0]->box_id, kLanternBox1);
  EXPECT_EQ(record.list[1]->box_id, kStarlitBox1);
  EXPECT_EQ(record.point, 100000);
  EXPECT_EQ(record.is_page_view, 0);
  EXPECT_EQ(record.text.size(), 3u);
  auto view = New<Api::GachaViewBox>();
  view->post_data.event_id = kEvent;
  ASSERT_EQ(Send(view)->Status, Status::Success);
  // The list is asked for again, since the seen mark is kept by the server and the first reply
  // still holds 0.
  EXPECT_EQ(List()->response_data->box_gacha->is_page_view, 1);
}

TEST_F(BoxGachaServerTest, DrawsSpendPointsTakeRewardsOutAndAnEmptiedBoxMovesOn) {
  EXPECT_NE(Buy(kStarlitBox1, 11)->Status, Status::Success) << "at most ten at once";
  EXPECT_NE(Buy(kStarlitBox2, 1)->Status, Status::Success) << "not the current box";
  // 50 rewards at ten a draw take five rounds, so is_finish is expected only in the round with
  // draw 4.
  for (int draw = 0; draw < kStarlitBoxSize / 10; ++draw) {
    const auto buy = Buy(kStarlitBox1, 10);
    ASSERT_EQ(buy->Status, Status::Success);
    EXPECT_EQ(buy->response_data->box_gacha_result->list.size(), 10u);
    EXPECT_EQ(buy->response_data->box_gacha_result->is_finish, draw == 4 ? 1 : 0);
  }
  // 100000 less 50 times 50 leaves 97500. The exact sum also shows that the two refused draws at
  // the start cost nothing.
  EXPECT_EQ(ServerCount(kTokens), 100000 - kStarlitBoxSize * kStarlitCost);
  const auto record = List()->response_data->box_gacha;
  EXPECT_EQ(record->list[1]->box_id, kStarlitBox2) << "the next box";
  for (const auto& reward : record->list[1]->GetBox(kStarlitBox2)->reward)
    EXPECT_EQ(reward->get_count, 0) << "the next box starts full";
  for (const auto& reward : record->list[1]->GetBox(kStarlitBox1)->reward)
    EXPECT_GT(reward->get_count, 0) << "the emptied box shows all drawn";
}

TEST_F(BoxGachaServerTest, ShortOfPointsOrRewardsADrawIsRefusedAndNothingIsTaken) {
  // 149 would pay for one draw at 100 but not for two. The request is refused as a whole, and no
  // single draw is made from it.
  SetServerCount(kTokens, 149);
  EXPECT_NE(Buy(kLanternBox1, 2)->Status, Status::Success) << "two draws cost 200";
  EXPECT_EQ(ServerCount(kTokens), 149);
  SetServerCount(kTokens, 100000);
  // Ten is the most in one request, so it takes two to bring the box of 20 down to its last
  // reward.
  ASSERT_EQ(Buy(kLanternBox1, 10)->Status, Status::Success);
  ASSERT_EQ(Buy(kLanternBox1, 9)->Status, Status::Success);
  EXPECT_NE(Buy(kLanternBox1, 2)->Status, Status::Success) << "one reward is left";
}

TEST_F(BoxGachaServerTest, ABoxIsSkippedOnlyOnceItsPrizesAreDrawnAndWhileABoxFollows) {
  ASSERT_EQ(List()->Status, Status::Success);
  EXPECT_NE(Reset(kLanternBox1)->Status, Status::Success) << "its prize is still inside";
  // Skipping depends on the box's prize alone; the other rewards are still inside when the reset
  // succeeds.
  DrawPrizeOf(1611, 161101);
  ASSERT_EQ(Reset(kLanternBox1)->Status, Status::Success);
  DrawPrizeOf(1611, 161111);
  const auto second = Reset(kLanternBox2);
  ASSERT_EQ(second->Status, Status::Success);
  // A reset moves the gacha on: after box 2 is skipped, the reply already names box 3 as the
  // current one.
  EXPECT_EQ(second->response_data->box_gacha->list[0]->box_id, kLanternBox3);
  DrawPrizeOf(1611, 161121);
  EXPECT_NE(Reset(kLanternBox3)->Status, Status::Success) << "the last box of a gacha that ends";

  DrawPrizeOf(1612, 161201);
  ASSERT_EQ(Reset(kStarlitBox1)->Status, Status::Success);
  DrawPrizeOf(1612, 161211);
  const auto looped = Reset(kStarlitBox2);
  ASSERT_EQ(looped->Status, Status::Success) << "a looping gacha refills its last box";
  // After the skip the current box is the same one again, where the Lantern gacha refused at its
  // last box.
  EXPECT_EQ(looped->response_data->box_gacha->list[1]->box_id, kStarlitBox2);
}

}  // namespace
