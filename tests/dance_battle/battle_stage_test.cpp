#include <gmock/gmock.h>

#include <cmath>

#include "dance_battle/loader/stage_loader.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/ui/battle_stage_ui.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/save/save_data.h"
#include "engine/ui/graphics/raw_image.h"
#include "tests/dance_battle/battle_test.h"
#include "tests/support/screen_shape.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Data::SaveData;
using TAVRO::Data::UserData;
using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::BattleTimer;
using TAVRO::SceneBattle::BattleUI;
using TAVRO::SceneBattle::Loader::StageLoader;
using TAVRO::SceneBattle::UI::BattleStageUI;
using TAVRO::SceneBattle::UI::BattleTimerUI;

class BattleStageTest : public BattleTest {
 protected:
  void TearDown() override {
    SaveData::Instance().userData.SetBattleSetting(UserData::BattleSettingType::Full);
    BattleTest::TearDown();
  }
  static void UseDisplay(UserData::BattleSettingType type) {
    SaveData::Instance().userData.SetBattleSetting(type);
  }
  static bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
  /// Into the battle, with the still of the screen left taken away as the quest map would.
  void Enter(int stageId) {
    Launch(stageId);
    WaitForBattle();
    TAVRO::Common::Loading::LoadingManager::SetTouchBlock(false);
  }
  static Ref<Texture> Picture(const std::string& path) { return Resources::Load<Texture>(path); }
  /// The curtain's lower edge against the screen's (the canvas') lower and upper edges.
  struct CurtainHeight {
    float bottom, screenBottom, screenTop;
  };
  static CurtainHeight Curtain() {
    const Ref<Transform> curtain = GameObject::Find("StageCurtainDrop")->transform();
    const auto screen = curtain->parent()->GetWorldCorners();
    return {curtain->GetWorldCorners()[0].y, screen[0].y, screen[1].y};
  }
  /// Wholly above the screen, so that nothing under it is hidden.
  static bool CurtainRaised() {
    const CurtainHeight c = Curtain();
    return c.bottom >= c.screenTop - Rounding(c);
  }
  static bool CurtainDown() {
    const CurtainHeight c = Curtain();
    return std::abs(c.bottom - c.screenBottom) <= Rounding(c);
  }
  /// The world's units are a few per screen, so its corners round off in the sixth digit.
  static float Rounding(const CurtainHeight& c) { return (c.screenTop - c.screenBottom) * 1e-4f; }
};

TEST_F(BattleStageTest, TheFullDisplayStandsTheSinsStageUnderItsCurtainAndLightsItForTheFever) {
  DrawAlways(0);
  Enter(1104);
  const Ref<BattleUI> ui = BattleUI::instance();
  const Ref<GameObject> model = ui->CurrentStageModel();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->transform()->parent(), GameObject::Find("StageParent")->transform());
  const Ref<BattleStageUI> lights = model->GetComponent<BattleStageUI>();
  ASSERT_TRUE(lights);
  EXPECT_TRUE(Shown(lights->nomalLightObj));
  EXPECT_FALSE(Shown(lights->feverLightObj));
  EXPECT_FALSE(Shown(lights->feverFilterObj));
  EXPECT_EQ(ui->StageCurtainTexture()->texture, Picture(StageLoader::GetStageBGCurtainPath(1)));
  EXPECT_FALSE(Shown(GameObject::Find("ReducedStage")));
  EXPECT_TRUE(driver.IsVisible(ByText("Stage of Pride")));
  Shot("battle_stage_full");

  driver.WaitFor("FeverTop");
  EXPECT_TRUE(Shown(lights->feverLightObj));
  EXPECT_TRUE(Shown(lights->feverFilterObj));
  EXPECT_FALSE(Shown(lights->nomalLightObj));
  EXPECT_LT(ui->StageCurtainTexture()->color.r, 0.5f) << "the curtain dims for the fever";
  Shot("battle_stage_fever");
  driver.WaitUntil([] { return !BattleSystem::Flags().isFever; });
  EXPECT_TRUE(Shown(lights->nomalLightObj));
  EXPECT_FALSE(Shown(lights->feverLightObj));
  EXPECT_FALSE(Shown(lights->feverFilterObj));
  EXPECT_FLOAT_EQ(ui->StageCurtainTexture()->color.r, 1);
}

TEST_F(BattleStageTest, TheSimpleDisplayShowsOnlyTheReducedBackgroundAndChangesItWithTheStage) {
  UseDisplay(UserData::BattleSettingType::Simple);
  DrawAlways(99);
  Enter(1107);
  const Ref<BattleUI> ui = BattleUI::instance();
  const auto background = GameObject::Find("ReducedStage")->GetComponent<RawImage>();
  EXPECT_FALSE(ui->CurrentStageModel());
  EXPECT_EQ(GameObject::Find("StageParent")->transform()->childCount(), 0);
  EXPECT_TRUE(Shown(background->gameObject()));
  EXPECT_EQ(background->texture, Picture(StageLoader::GetStageRedutionBGPath(3)));
  Shot("battle_stage_simple");
  EXPECT_TRUE(CurtainRaised());
  driver.timeLimit = 90;
  const Ref<Texture> next = Picture(StageLoader::GetStageRedutionBGPath(5));
  driver.WaitUntil([&] { return background->texture == next; }, "the stage change");
  EXPECT_TRUE(CurtainDown()) << "the stage changes behind the curtain";
  driver.Seconds(1);
  EXPECT_TRUE(CurtainRaised());
  EXPECT_FALSE(ui->CurrentStageModel());
  EXPECT_TRUE(driver.IsVisible(ByText("Stage of Lust")));
}

TEST_F(BattleStageTest, TheClockCountsTheLastThreeSecondsInItsBigDigitAndTurnsItsHandHalfRound) {
  Enter(1104);
  const auto clock = GameObject::Find("Clock")->GetComponent<BattleTimerUI>();
  BattleTimer::battleFirstTime() = 20;
  struct Case {
    float sec;
    const char* small;
    bool smallShown;
    const char* big;
    float hand;
  };
  for (const Case c : {Case{20, "20", true, "", 0}, Case{3.2f, "04", true, "", -151.2f},
                       Case{3, "03", false, "3", -153}, Case{-0.5f, "00", false, "0", -184.5f}}) {
    clock->UpdateTimer(c.sec);
    EXPECT_EQ(clock->timerTxt->text, c.small) << c.sec;
    EXPECT_EQ(Shown(clock->timerTxt->gameObject()), c.smallShown) << c.sec;
    if (*c.big) EXPECT_EQ(clock->countdownTxt->text, c.big) << c.sec;
    // The hand's angle reads back within one turn.
    EXPECT_NEAR(std::remainder(clock->hari->localEulerAngles.z - c.hand, 360.0f), 0, 0.01f)
        << c.sec;
  }
  EXPECT_NEAR(BattleTimerUI::RingAt(0), 0.0567f, 1e-4f);
  EXPECT_NEAR(BattleTimerUI::RingAt(1), 0.9392f, 1e-3f);
}

class BattleShapeTest : public BattleStageTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  void TearDown() override {
    ScreenShape::Reset();
    BattleStageTest::TearDown();
  }
};

// The canvas is taller than the reference at 4:3: a curtain that rose by a fixed height stayed
// over the top quarter, hiding the score bars, the clock and the stage's title.
TEST_P(BattleShapeTest, TheRisenCurtainLeavesTheScoreBarsTheClockAndTheTitleInSight) {
  GetParam().Apply();
  DrawAlways(0);
  Enter(1104);
  EXPECT_TRUE(CurtainRaised());
  for (const char* name : {"PlayerScore", "EnemyScore", "Clock", "StageTitle", "Pause"})
    EXPECT_TRUE(driver.IsVisible(name)) << name;
  Shot("battle_shape_" + GetParam().Name());
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
