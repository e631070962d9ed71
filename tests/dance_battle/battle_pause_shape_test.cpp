// The battle's pause at each window shape and in each language it is looked at in: the pause
// dialog, and the team skill list opened from it.
#include "content/localize/localize_manager.h"
#include "tests/dance_battle/battle_test.h"
#include "tests/support/shape_look.h"

namespace BattlePauseShapeTest {
namespace {

using TAVRO::Localize::LocalizeManager;

constexpr int kStage = 1104;

class BattlePauseShapeTest : public ShapedTest<BattleTest> {
 protected:
  BattlePauseShapeTest() : ShapedTest("battle_pause_shape") {}
};

TEST_P(BattlePauseShapeTest, ThePauseAndTheTeamSkillListFitInEachLanguage) {
  Launch(kStage);
  WaitForBattle();
  driver.Tap("BattleHud/Pause");
  driver.WaitFor("BattlePauseModal/Resume");
  Look("pause", 1);
  driver.Tap("OwnSide/Skills");
  driver.WaitFor(ByText(LocalizeManager::Get("BATTLE_SKILL_LIST_CHARA_CARDS")));
  Look("skill_list", 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattlePauseShapeTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);

}  // namespace
}  // namespace BattlePauseShapeTest
