// The dance battle's end at each window shape and in each language it is looked at in: the
// result of a win and of a loss, and the game over that follows a loss.
#include "content/localize/localize_manager.h"
#include "dance_battle/score/score_controller.h"
#include "data/quests/scene_option.h"
#include "tests/dance_battle/battle_test.h"
#include "tests/support/shape_look.h"

namespace BattleResultShapeTest {
namespace {

using TAVRO::SceneBattle::ScoreController;

constexpr int kStage = 1104;

class BattleResultShapeTest : public ShapedTest<BattleTest> {
 protected:
  BattleResultShapeTest() : ShapedTest("battle_result_shape") {}

  void SetUp() override {
    ShapedTest::SetUp();
    auto& option = TAVRO::SceneQuest::Option();
    option.toLoadScene = TAVRO::SceneQuest::SceneOption::ToLoadScene::Battle;
    option.nowPlayPartID = kStage;
    option.isClearNowPlayPart = true;
  }
  /// Plays until the result has shown all it has to tell.
  void PlayTo(int playerScore, int enemyScore) {
    Launch(kStage);
    WaitForBattle();
    ScoreController::player()->ScoreVariation(playerScore);
    ScoreController::enemy()->ScoreVariation(enemyScore);
    driver.timeLimit = 120;
    driver.WaitFor("OkGroup/Ok");
    driver.Seconds(4);
  }
};

TEST_P(BattleResultShapeTest, AWonBattlesResultFitsInEachLanguage) {
  PlayTo(2400, 0);
  Look("result_won");
}

TEST_P(BattleResultShapeTest, ALostBattlesResultAndGameOverFitInEachLanguage) {
  DrawAlways(50);
  PlayTo(0, 1000);
  Look("result_lost");
  ConfirmResult();
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("BATTLE_GAMEOVER_PLAY")));
  driver.Seconds(2);
  Look("game_over");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleResultShapeTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);

}  // namespace
}  // namespace BattleResultShapeTest
