// Battles whose master rows carry unusual values: a stage without its attribute list, a skill
// that needs no charge.
#include <gmock/gmock.h>

#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/teams/team_data_manager.h"
#include "net/master/battle_stage_data_manager.h"
#include "tests/dance_battle/battle_test.h"

namespace {

using TAVRO::SceneBattle::ActiveSkillController;
using TAVRO::SceneBattle::CharacterDataStorage;

// The ordinary stage whose master row the tests bend into the unusual shape they need.
constexpr int kRowStage = 1104;

class BattleStageRowTest : public BattleTest {};

TEST_F(BattleStageRowTest, AStageWithoutItsAttributeListIsDancedWithoutItsScenery) {
  const auto row = TAVRO::Data::BattleStageDataManager::Get(kRowStage);
  ASSERT_TRUE(row);
  // Changes the shared master row itself, so it has to happen before Launch, when the battle reads
  // its stage from it.
  row->sins_list = nullptr;
  Launch(kRowStage);
  WaitForBattle();
  EXPECT_EQ(TAVRO::SceneBattle::BattleSystem::stageData().mainSins, 0);
}

TEST_F(BattleStageRowTest, ABossStageWithoutItsAttributeListStillReportsItsEnd) {
  const auto row = TAVRO::Data::BattleStageDataManager::Get(kRowStage);
  ASSERT_TRUE(row);
  row->sins_list = nullptr;
  // A boss turns to its next attribute during the battle, so here the missing list is met again
  // after the start, on the way to the report.
  row->is_boss = 1;
  Launch(kRowStage);
  WaitForBattle();
  TAVRO::SceneBattle::ScoreController::player()->ScoreVariation(2400);
  driver.timeLimit = 120;
  driver.WaitUntil([&] { return server.Count("quest/endBattle") == 1; }, "the battle's report");
  EXPECT_EQ(TAVRO::Data::TeamDataManager::battle().mainSin, 0);
  // The battle team has two places for sub attributes, and both are filled with 0 when there are
  // none.
  EXPECT_THAT(TAVRO::Data::TeamDataManager::battle().subSin, testing::ElementsAre(0, 0));
}

TEST_F(BattleStageRowTest, ASkillThatNeedsNoChargeIsReadyOnceTheClockHasRun) {
  Launch(kRowStage);
  WaitForBattle();
  const auto& centre = CharacterDataStorage::player()->teamData()->sortedChara().at(0);
  ASSERT_TRUE(centre && centre->active());
  // With nothing to wait for, the gauge has a charge time of zero to be measured against.
  centre->active()->necessary_time = 0;
  const auto skills = ActiveSkillController::instance();
  driver.WaitUntil([&] { return skills->RemainingRatio(0, true) >= 1; }, "a full gauge");
  // The wait only shows that the ratio reached 1; this rules out a value beyond it, such as
  // infinity.
  EXPECT_FLOAT_EQ(skills->RemainingRatio(0, true), 1);
}

}  // namespace
