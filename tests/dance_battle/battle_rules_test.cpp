// The battle's rules on a bare battle root, without a scene or a server.
#include <gmock/gmock.h>

#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/scene/battle_child.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_use_situation.h"
#include "dance_battle/sound/battle_voice_names.h"
#include "dance_battle/system/battle_pauser.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/system/battle_types.h"
#include "dance_battle/system/stage_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/raw_image.h"
#include "tests/support/engine_test.h"

namespace {

using namespace TAVRO::SceneBattle;
using StageRow = TAVRO::Network::Response::MasterBattleStage::List;

// Gives each test a root object under the battle scene's root name and a BattleSystem of its own.
// What the rules keep in statics has to be undone by hand in TearDown.
class BattleRulesTest : public EngineTest {
 protected:
  void SetUp() override {
    root = GameObject::Create(std::string(kSceneRootName));
    system = GameObject::Create("Rules")->AddComponent<BattleSystem>();
  }
  void TearDown() override {
    // The singleton goes before the root, and the two frames let the destruction take effect. The
    // dice and the flags are static, so without the resets a fixed roll or a set flag would reach
    // the next test.
    BattleSystem::DestroySingleton();
    Destroy(root);
    driver.Frames(2);
    BattleDice::Reset();
    BattleSystem::Flags() = {};
    EngineTest::TearDown();
  }
  // Replaces both dice by functions that ignore the range asked for. The value given comes back
  // for every roll until the dice are reset, even if it lies outside that range.
  static void Roll(int integer, float real = 0) {
    BattleDice::Current() = {[integer](int, int) { return integer; },
                             [real](float, float) { return real; }};
  }

  Ref<GameObject> root;
  Ref<BattleSystem> system;
};

TEST_F(BattleRulesTest, WithoutInfluencesATurnIsNiceTwoThirdsOfTheTimeAndGreatTheRest) {
  // The rolls sit on both sides of the border: 0 to 66 are 67 of 100 values and give NICE, 67 to
  // 99 are the other 33 and give GREAT.
  const std::vector<std::pair<int, ScoreGrade>> rolls = {{0, ScoreGrade::NICE},
                                                         {66, ScoreGrade::NICE},
                                                         {67, ScoreGrade::GREAT},
                                                         {99, ScoreGrade::GREAT}};
  for (const auto& [roll, grade] : rolls) {
    Roll(roll);
    EXPECT_EQ(system->GradeJudgment(true), grade) << "roll " << roll;
  }
}

TEST_F(BattleRulesTest, CriticalChancesStayFiniteWhenTheTeamBehindHasNoStatus) {
  // Puts the player's side behind by 500 with no characters set up, so the chances are worked out
  // from a team without any status.
  ScoreController::enemy()->ScoreVariation(500);
  system->turnNum = 3;
  for (const float chance : system->GetCriticalProbability(true))
    EXPECT_TRUE(std::isfinite(chance));
  const auto chances = system->GetCriticalProbability(true);
  // The four chances share out 100 percent between them; the tolerance is for float rounding.
  EXPECT_NEAR(chances[0] + chances[1] + chances[2] + chances[3], 100, 0.01);
}

TEST_F(BattleRulesTest, RatiosAgainstALimitOfZeroAreZero) {
  const auto player = ScoreController::player();
  player->ScoreVariation(300);
  // No limit has been set yet, so the ratio has nothing to divide by and must come out as 0. With
  // a limit of 600 the same 300 points give 300 / 600 = 50 percent.
  EXPECT_EQ(player->GetScoreRatio(true), 0);
  EXPECT_EQ(player->GetScoreRatio(false), 0);
  EXPECT_FALSE(player->IsGrooveRatioOver());
  player->SetMaxScore(600);
  EXPECT_EQ(player->GetScoreRatio(true), 50);
}

TEST_F(BattleRulesTest, AScoreNeverFallsBelowZeroAndAFullGaugeIsRaisedByTheWaitingTurn) {
  const auto player = ScoreController::player();
  player->SetMaxScore(100);
  int raised = 0;
  player->OnScoreMaxAction = {kNoOwner, [&raised] { ++raised; }};
  player->ScoreVariation(-50);
  EXPECT_EQ(player->GetScore(), 0);
  // Only asks whether 100 more would fill the gauge. The score is still 0 afterwards, and it is
  // the real addition below that calls the action, once.
  EXPECT_TRUE(player->IsMaxAddScore(100));
  player->ScoreVariation(100);
  EXPECT_EQ(raised, 1);
}

// The two second clock runs for one second, rests for one, and is then given two for the one it
// has left. It must stop at 0 and report its end once; starting it again brings no second report.
TEST_F(BattleRulesTest, TheClockGoesOnWhereItStoppedAndNeverAgainOnceItHasRunOut) {
  const auto timer = GameObject::Create("Clock")->AddComponent<BattleTimer>();
  int finished = 0;
  timer->Init(2, {}, {kNoOwner, [&finished](bool) { ++finished; }});
  timer->StartTimer();
  driver.Seconds(1);
  timer->StopTimer();
  const float stopped = timer->GetTime();
  driver.Seconds(1);
  EXPECT_FLOAT_EQ(timer->GetTime(), stopped);
  timer->StartTimer();
  driver.Seconds(2);
  EXPECT_FLOAT_EQ(timer->GetTime(), 0) << "a long frame stops at exactly 0";
  EXPECT_EQ(finished, 1);
  timer->StartTimer();
  driver.Seconds(1);
  EXPECT_EQ(finished, 1);
  Destroy(timer->gameObject());
}

TEST_F(BattleRulesTest, APauserThatGoesWhilePausedGivesTimeBack) {
  const auto pauser = GameObject::Create("Pauser")->AddComponent<BattlePauser>();
  // The request is static and the pauser acts on it in its own update, hence the frames before the
  // time scale is read.
  BattleSystem::PauseBattle();
  driver.Frames(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  // The time scale is global: if the pauser went without restoring it, the whole game would stay
  // at 0.
  Destroy(pauser->gameObject());
  driver.Frames(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(BattlePauser::IsPause());
}

TEST_F(BattleRulesTest, APauseStopsThePicturesClipsAndGivesThemBack) {
  const Ref<GameObject> root = GameObject::Create("Pauser");
  const auto picture = [&](const char* name, const Ref<GameObject>& parent) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform());
    object->AddComponent<RawImage>();
    const auto clips = object->AddComponent<Animation>();
    clips->unscaledTime = true;
    return clips;
  };
  const auto stage = picture("Stage", root);
  const auto stopped = picture("Stopped", root);
  // Stopped before the pause begins, so a resume that simply enabled every clip would be caught.
  stopped->SetEnabled(false);
  root->AddComponent<BattlePauser>();
  BattleSystem::PauseBattle();
  driver.Frames(2);
  EXPECT_FALSE(stage->enabled())
      << "it runs in real time, so the time scale alone would not stop it";
  BattleSystem::ResumeBattle();
  driver.Frames(2);
  EXPECT_TRUE(stage->enabled());
  EXPECT_FALSE(stopped->enabled()) << "one that was stopped before stays so";
  Destroy(root);
}

TEST_F(BattleRulesTest, StagesTakeTheirSubAttributesAndBossesRotateThem) {
  // Builds a master row with only the boss flag and the attribute list, in the order given; that
  // order decides which attribute is the main one.
  const auto stage = [](int isBoss, std::vector<int> sins) {
    auto row = MakeShared<StageRow>();
    row->is_boss = isBoss;
    for (const int sin : sins)
      row->sins_list->list.Add(MakeShared<StageRow::SinsList::List>({sin}));
    return row;
  };
  StageData data;
  data.SetData(stage(0, {1, 2, 3}));
  EXPECT_EQ(data.subSins, (std::vector<int>{2, 3}));
  // The same StageData is filled again, so this also shows that the sub attributes of the row
  // before are replaced and not added to.
  data.SetData(stage(0, {1, 2}));
  EXPECT_EQ(data.subSins, (std::vector<int>{2}));
  data.SetData(stage(1, {4, 5}));
  // A boss moves on to the next attribute and the old main one joins the subs: {4, 5} starts with
  // 4 and turns to main 5, sub 4. A list of one, as below, turns onto itself and has no subs.
  data.NextStage();
  EXPECT_EQ(data.mainSins, 5);
  EXPECT_EQ(data.subSins, (std::vector<int>{4}));
  data.SetData(stage(1, {6}));
  data.NextStage();
  EXPECT_EQ(data.mainSins, 6);
  EXPECT_TRUE(data.subSins.empty());
  auto bare = stage(1, {});
  bare->sins_list = nullptr;
  data.SetData(bare);
  data.NextStage();
  EXPECT_EQ(data.mainSins, 0) << "a row without its list has no attribute";
  EXPECT_TRUE(data.subSins.empty());
}

// Both sides bring 300. The result is not netted to 0 but comes out as -300, the negative sign
// standing for the side passed as false.
TEST_F(BattleRulesTest, AnActivationsResultGoesToTheCounterSideOnATie) {
  ActiveSkillUseSituation used;
  used.SetData(true, 0, 300);
  used.SetData(false, 1, 300);
  EXPECT_EQ(used.GetScore(false), 0);
  EXPECT_EQ(used.GetResultScore(), -300);
  EXPECT_TRUE(used.IsUseCounter(false, 1));
  EXPECT_FALSE(used.IsUseCounter(true, -1));
}

TEST(BattleVoiceNamesTest, ALineNamesItsCharacterInThreeDigitsAndItsVariantOnlyWhereItHasOne) {
  using TAVRO::SceneBattle::BattleVoiceNames::VoiceFileName;
  struct Case {
    int line, chara, variant;
    std::string_view file;
  };
  for (const Case& c : {Case{3, 12, 1, "vo012_battle004_01"}, Case{3, 12, 2, "vo012_battle004_02"},
                        Case{12, 908, 3, "vo908_battle013"}, Case{0, 7, -1, "vo007_battle001"},
                        Case{11, 1, 3, "vo001_battle012_03"}, Case{18, 914, 1, "vo914_battle019"}})
    EXPECT_EQ(VoiceFileName(c.line, c.chara, c.variant), c.file);
}

}  // namespace
