/*
 * Sends battle reports straight to the test server, without playing a battle, and checks how it
 * answers. A test first begins a battle for the part, then reports its end, and reads the status,
 * the saved state of the part and the tips from the reply.
 */
#include <gmock/gmock.h>

#include "net/api/quest.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;
using BattleStatus = TAVRO::Network::Response::PartSave::BattleStatus;

class BattleServerTest : public GameTest {
 protected:
  void SetUp() override { LogIn(); }

  // Sends one report with a fixed score. In resultType 1 is a win and 2 a loss.
  Ref<Api::QuestEndBattle> Report(int resultType, int star, int partId = 1104) {
    const auto request = New<Api::QuestEndBattle>();
    // Refusals are among the expected answers, so a failed request must not open a dialog.
    request->IsDisplayModalIfFailed = false;
    request->post_data.part_id = partId;
    request->post_data.result_type = resultType;
    request->post_data.star = star;
    request->post_data.score = 900;
    return Send(request);
  }
};

TEST_F(BattleServerTest, AReportMarksThePartWonOrLostAndTipsFollowALoss) {
  BeginBattle(1104);
  const auto won = Report(1, 2);
  ASSERT_EQ(won->Status, Status::Success);
  EXPECT_EQ(won->response_data->part_save->battle_status, ToInt(BattleStatus::END_WIN));
  ASSERT_EQ(won->response_data->battle_result->list.size(), 1);
  EXPECT_EQ(won->response_data->battle_result->list[0]->star, 2);
  EXPECT_TRUE(won->response_data->battle_result->tips.empty());
  // The first report has closed its battle, so the second needs one of its own.
  BeginBattle(1104);
  const auto lost = Report(2, 0);
  ASSERT_EQ(lost->Status, Status::Success);
  EXPECT_EQ(lost->response_data->part_save->battle_status, ToInt(BattleStatus::END_LOSE));
  EXPECT_FALSE(lost->response_data->battle_result->tips.empty());
}

// Stars go up to five, as the rhythm game reports its rank with them; the map keeps three.
TEST_F(BattleServerTest, AReportOfMoreThanFiveStarsOrOfNoBattleIsRefused) {
  BeginBattle(1104);
  TakeErrors();
  EXPECT_NE(Report(1, 6)->Status, Status::Success);
  // The battle begun is for 1104, so a report for part 9999 belongs to none.
  EXPECT_NE(Report(1, 1, 9999)->Status, Status::Success);
  TakeErrors();
}

}  // namespace
