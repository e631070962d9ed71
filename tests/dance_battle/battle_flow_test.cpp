#include <gmock/gmock.h>

#include "dance_battle/score/score_controller.h"
#include "dance_battle/system/battle_system.h"
#include "net/api/quest.h"
#include "tests/dance_battle/battle_test.h"

namespace {

using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::CurrentOption;
using TAVRO::SceneBattle::ScoreController;
namespace Api = TAVRO::Network::Api;

constexpr int kStage = 1104;

class BattleFlowTest : public BattleTest {};

/// The stars of a winning score on stage 1104: steps at 400, 1,200 and 2,400.
int StarsFor(int score) { return score >= 2400 ? 3 : score >= 1200 ? 2 : score >= 400 ? 1 : 0; }

TEST_F(BattleFlowTest, ATimedBattleDancesTenTurnsAndReportsItsStars) {
  DrawAlways(50);
  Launch(kStage);
  WaitForBattle();
  EXPECT_FLOAT_EQ(Remaining(), 20);
  ScoreController::player()->ScoreVariation(1250);
  driver.WaitUntil([] { return !BattleSystem::IsInBattle(); });
  EXPECT_EQ(BattleSystem::Instance()->GetTurn(), 10);
  EXPECT_FLOAT_EQ(Remaining(), 0);
  WaitForMap();
  const auto body = server.LastBody<Api::QuestEndBattle>();
  EXPECT_EQ(body.part_id, kStage);
  EXPECT_EQ(body.result_type, 1);
  EXPECT_GE(body.score, 1250);
  EXPECT_EQ(body.star, StarsFor(body.score));
  EXPECT_EQ(body.combo, 0);
  EXPECT_EQ(body.battle_cut, 0);
  EXPECT_TRUE(CurrentOption().IsWin);
  EXPECT_EQ(CurrentOption().MissionCount, body.star);
}

TEST_F(BattleFlowTest, ALostBattleShowsTheGameOverWithThisBattlesTipAndLeavesForTheMap) {
  DrawAlways(50);
  Launch(kStage);
  WaitForBattle();
  ScoreController::enemy()->ScoreVariation(1000);
  driver.WaitFor(ByText("Game over"));
  EXPECT_TRUE(driver.IsVisible(ByText("Cards whose attribute matches")));
  driver.Tap("GameOverScreen/Panel/Ok");
  WaitForMap();
  EXPECT_EQ(server.LastBody<Api::QuestEndBattle>().result_type, 2);
  EXPECT_FALSE(CurrentOption().IsWin);
  EXPECT_EQ(CurrentOption().MissionCount, 0);
}

TEST_F(BattleFlowTest, ACutBattleWinsWithThreeStarsWithoutATurn) {
  Launch(kStage, true);
  WaitForMap();
  const auto body = server.LastBody<Api::QuestEndBattle>();
  EXPECT_EQ(body.result_type, 1);
  EXPECT_EQ(body.star, 3);
  EXPECT_EQ(body.battle_cut, 1);
  EXPECT_TRUE(CurrentOption().IsWin);
  EXPECT_EQ(CurrentOption().MissionCount, 3);
  EXPECT_FALSE(CurrentOption().IsBattleCut) << "the next battle is danced again";
}

}  // namespace
