// The passive skill engine on a bare battle root: effects in force, their priorities, firings and
// what acts at once.
#include <gmock/gmock.h>

#include "dance_battle/passive/influence.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/scene/battle_child.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/system/battle_types.h"
#include "data/cards/card_enums.h"
#include "tests/support/engine_test.h"

namespace {

using namespace TAVRO::SceneBattle;
using Type = TAVRO::Data::CardEnums::PassiveSkillType;
using End = TAVRO::Data::CardEnums::PassiveSkillEndType;
using Trigger = TAVRO::Network::PassiveSkillTrigger;
using Skill = PassiveSkillController::SkillData;
using Master = TAVRO::Network::Response::MasterPassiveSkill::List;

// Tests fill this by position, so the order of the fields matters. The defaults describe an effect
// of strength 10 on the player's whole team: a target of -1 means the team, 0 to 2 one dancer.
struct EffectRow {
  Type type;
  int value = 10;
  int target = -1;
  bool onPlayer = true;
  End end = End::Time;
  float time = -1;
  int triggerValue = 0;
};

class PassiveEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    // The root is created before the engine is asked for; TearDown goes the other way and lets go
    // of the engine before it destroys the root.
    root = GameObject::Create(std::string(kSceneRootName));
    engine = PassiveSkillController::instance();
    // The engine reads the clock and the turn through these functions, so a test moves time just
    // by assigning `remaining` or `turn` and then calling a check.
    engine->SetTimeFunc({kNoOwner, [this] { return remaining; }});
    engine->SetTurnFunc({kNoOwner, [this] { return turn; }});
    // Every draw gives its lower bound, which keeps chance out of the results.
    BattleDice::Current() = {[](int min, int) { return min; },
                             [](float min, float) { return min; }};
  }
  void TearDown() override {
    engine = nullptr;
    Destroy(root);
    driver.Frames(2);
    // The dice are shared by the whole process, so without this reset later tests would go on
    // drawing minimums.
    BattleDice::Reset();
    EngineTest::TearDown();
  }

  // Builds a fresh master row for each effect, so a test can change one effect's time or trigger
  // without touching another's. Strength and target are written both to the row and to the skill.
  static Skill Effect(const EffectRow& row) {
    auto master = MakeShared<Master>();
    master->effect_type = ToInt(row.type);
    master->value = row.value;
    master->target_num = row.target;
    master->end_type = ToInt(row.end);
    master->effect_time = row.time;
    master->trigger_value = row.triggerValue;
    master->probability = 100;
    Skill skill;
    skill.skill = master;
    skill.value = row.value;
    skill.probability = 100;
    skill.isTargetPlayer = row.onPlayer;
    skill.targetCharaNo = row.target;
    return skill;
  }
  /// Sets the effect as a firing would; false when the rules refuse it.
  bool Set(const EffectRow& row) { return !engine->SetData({Effect(row)}).empty(); }
  // Asks about the player's side only. A `charaNo` of -1 asks for what holds for the whole team,
  // and `deleteWait` leaves out effects that have not started yet.
  int Influence(SkillInfluence kind, int charaNo, bool deleteWait = false, int target = -1) {
    return engine->GetSkillInfluence(ToInt(kind), true, target, charaNo, deleteWait);
  }
  /// A waiting skill of the player's card at `charaNo`.
  Skill& Wait(Trigger trigger, int triggerValue, Type type, int value, int reuse, int charaNo = 0) {
    // The tests pass a `reuse` of 1 for a skill that fires once, 2 for one that waits `run_time`
    // between firings and 3 for one that may fire at each new cause. The returned reference lets a
    // test adjust the queued skill in the same statement.
    Skill skill = Effect({type, value, -1});
    skill.skill->trigger_type = ToInt(trigger);
    skill.skill->trigger_value = triggerValue;
    skill.skill->reuse_type = reuse;
    skill.skill->target_team = ToInt(TAVRO::Data::CardEnums::PassiveSkillTargetTeam::my);
    skill.isPlayer = true;
    skill.charaNo = charaNo;
    engine->WaitingSkills.push_back(skill);
    return engine->WaitingSkills.back();
  }

  Ref<GameObject> root;
  Ref<PassiveSkillController> engine;
  float remaining = 20;
  int turn = 1;
};

// Dancer 1 gets the team's 20 less its own 5, so 15, while dancer 0 and the team keep 20. The
// refresh works without a call to InstantlySkill, and the last check shows that the other side
// never had the effect.
TEST_F(PassiveEngineTest, InfluencesAddUpByTargetAndARefreshCancelsMostKinds) {
  EXPECT_EQ(Influence(SkillInfluence::appeal, -1), 0);
  ASSERT_TRUE(Set({Type::appealUp, 20}));
  ASSERT_TRUE(Set({Type::appealDown, 5, 1}));
  EXPECT_EQ(Influence(SkillInfluence::appeal, 1), 15);
  EXPECT_EQ(Influence(SkillInfluence::appeal, 0), 20);
  EXPECT_EQ(Influence(SkillInfluence::appeal, -1), 20) << "a targeted effect is not the team's";
  ASSERT_TRUE(Set({Type::bad, 10, 2}));
  EXPECT_EQ(Influence(SkillInfluence::bad, 2), 10) << "bad reads as a positive chance";
  ASSERT_TRUE(Set({Type::eventProbabilityUp, 7}));
  ASSERT_TRUE(Set({Type::refresh, 1}));
  EXPECT_EQ(Influence(SkillInfluence::appeal, 0), 0);
  EXPECT_EQ(engine->GetSkillInfluence(ToInt(SkillInfluence::appeal), false, -1, 0, false), 0);
}

// The effect goes straight into the list in force, past the rules of SetData, so that its start
// can lie in turn 2 while the turn is still 1. Paralysis of strength 1 reads as -1.
TEST_F(PassiveEngineTest, AStatusStartingNextTurnCountsOnlyWhenNotStartedEffectsAreAsked) {
  engine->ValidSkills.push_back(Effect({Type::paralysis, 1, 0, true, End::turnRoundUp, 2}));
  engine->ValidSkills.back().startTime = 2;
  EXPECT_EQ(Influence(SkillInfluence::paralysis, 0, true), 0);
  EXPECT_EQ(Influence(SkillInfluence::paralysis, 0, false), -1);
}

// The effect keeps its grade in the trigger value, and the query passes the grade it asks about as
// its target.
TEST_F(PassiveEngineTest, AStatusBonusCountsForItsOwnGradeOnly) {
  ASSERT_TRUE(
      Set({Type::statusBonusUp, 30, -1, true, End::Time, -1, ToInt(ScoreGrade::EXCELLENT)}));
  EXPECT_EQ(Influence(SkillInfluence::statusBonus, -1, false, ToInt(ScoreGrade::EXCELLENT)), 30);
  EXPECT_EQ(Influence(SkillInfluence::statusBonus, -1, false, ToInt(ScoreGrade::GREAT)), 0);
}

// The replacement leaves 20, not 15 + 20, as the weaker effect goes. The paralysis on dancer 1
// clears only the block set on that same dancer; the counter block was set on the team and still
// reaches dancer 1.
TEST_F(PassiveEngineTest, AStrongerEffectReplacesAWeakerOneAndStatusesPushBlocksAside) {
  ASSERT_TRUE(Set({Type::excellent, 15, 0}));
  EXPECT_FALSE(Set({Type::excellent, 10, 0}));
  EXPECT_TRUE(Set({Type::excellent, 20, 0}));
  EXPECT_EQ(Influence(SkillInfluence::excellent, 0), 20);
  ASSERT_TRUE(Set({Type::skillBlock, 1, 1}));
  ASSERT_TRUE(Set({Type::counterBlock, 1, -1}));
  EXPECT_TRUE(Set({Type::paralysis, 1, 1}));
  EXPECT_EQ(Influence(SkillInfluence::skillBlock, 1), 0) << "the paralysis removed the block";
  EXPECT_FALSE(Set({Type::skillBlock, 1, 1})) << "no block on a paralysed dancer";
  EXPECT_NE(Influence(SkillInfluence::counterBlock, 1), 0) << "the team's block is another target";
}

TEST_F(PassiveEngineTest, AnExtensionLengthensOnlyTheEffectsOfItsTarget) {
  ASSERT_TRUE(Set({Type::appealUp, 5, 1, true, End::turn, 3}));
  ASSERT_TRUE(Set({Type::appealUp, 5, 2, true, End::turn, 3}));
  // An extension carries the type it lengthens as its value and the added length as its time.
  EffectRow extension{Type::effectExtendedTime, ToInt(Type::appealUp), 1, true, End::Time, 2};
  ASSERT_TRUE(Set(extension));
  engine->InstantlySkill();
  std::vector<float> times;
  for (const Skill& effect : engine->ValidSkills) times.push_back(effect.skill->effect_time);
  // 3 + 2 gives 5 for dancer 1, and dancer 2 keeps 3. Two entries also mean that the extension
  // itself has left the list once it has acted.
  EXPECT_THAT(times, ::testing::ElementsAre(5, 3));
}

// The extension is set before the paralysis it lengthens, and a single pass handles both: 2 + 2
// gives 4. Lengthening must not stand in for starting, so the state action still has to report
// position 1, exactly once.
TEST_F(PassiveEngineTest, AStatusLengthenedInTheSamePassStillStarts) {
  std::vector<int> shown;
  engine->SetStateAction(
      {kNoOwner, [&shown](bool, int position, int) { shown.push_back(position); }});
  ASSERT_TRUE(Set({Type::effectExtendedTime, ToInt(Type::paralysis), 1, true, End::Time, 2}));
  ASSERT_TRUE(Set({Type::paralysis, 1, 1, true, End::turn, 2}));
  engine->InstantlySkill();
  ASSERT_EQ(engine->ValidSkills.size(), 1u);
  EXPECT_EQ(engine->ValidSkills.front().skill->effect_time, 4);
  EXPECT_TRUE(engine->ValidSkills.front().isStart);
  EXPECT_THAT(shown, ::testing::ElementsAre(1));
}

TEST_F(PassiveEngineTest, AOnceOnlyTurnSkillFiresAtItsTurnAndNeverAgain) {
  Wait(Trigger::turn, 3, Type::appealUp, 10, 1);
  // The loop counts with the fixture's own `turn`, which the engine reads. The skill fires at 3
  // and leaves the waiting list, so turns 4 and 5 find nothing to fire.
  for (turn = 1; turn <= 5; ++turn) engine->TimingCheck();
  EXPECT_EQ(engine->ValidSkills.size(), 1u);
  EXPECT_TRUE(engine->WaitingSkills.empty());
}

TEST_F(PassiveEngineTest, AScoreRaisingSkillThatTheScoreSetsOffFiresOnceACause) {
  // The high maximum keeps these few points far from a full gauge.
  ScoreController::player()->SetMaxScore(100000);
  Wait(Trigger::myScore, 1, Type::scoreUp, 50, 3);
  ScoreController::player()->ScoreVariation(1);
  // 1 point sets off 50 more, which makes 51. If the raise counted as a new cause, the skill would
  // set itself off again. The next point adds another 51, for 102.
  EXPECT_EQ(ScoreController::player()->GetScore(), 51) << "its own raise does not fire it again";
  ScoreController::player()->ScoreVariation(1);
  EXPECT_EQ(ScoreController::player()->GetScore(), 102);
}

// The first skill waits for an appeal-up effect on its own team and answers with one of its own.
// The turn skill gives 10 and the answer 5; an answer to the answer would take the sum past 15.
TEST_F(PassiveEngineTest, ASkillThatAnswersItsOwnKindOfEffectDoesNotAnswerItself) {
  Wait(Trigger::myTeamTargetSkill, ToInt(Type::appealUp), Type::appealUp, 5, 3);
  Wait(Trigger::turn, 1, Type::appealUp, 10, 1, 1);
  engine->TimingCheck();
  EXPECT_EQ(Influence(SkillInfluence::appeal, 0), 15) << "the answer fires once";
}

TEST_F(PassiveEngineTest, AnEqualEffectStaysWhileItHasAtLeastTheNewOnesTimeLeft) {
  Skill old = Effect({Type::excellent, 10, 0, true, End::Time, 5});
  // The clock runs down, so a start at 22 seen from 20 means 2 of the 5 seconds are used and 3 are
  // left.
  old.startTime = remaining + 2;
  engine->ValidSkills.push_back(old);
  EXPECT_FALSE(Set({Type::excellent, 10, 0, true, End::Time, 2})) << "3 seconds left beat 2";
  EXPECT_TRUE(Set({Type::excellent, 10, 0, true, End::Time, 4}));
  ASSERT_EQ(engine->ValidSkills.size(), 1u);
  EXPECT_EQ(engine->ValidSkills.front().skill->effect_time, 4);
}

// One firing yields two effects, and their order in the list is part of the rule. The enemy's copy
// also aims at the whole team.
TEST_F(PassiveEngineTest, ATeamSkillReachingBothSidesSetsThePlayersTeamThenTheEnemys) {
  Wait(Trigger::turn, 1, Type::appealUp, 10, 1).skill->target_team =
      ToInt(TAVRO::Data::CardEnums::PassiveSkillTargetTeam::all);
  engine->TimingCheck();
  ASSERT_EQ(engine->ValidSkills.size(), 2u);
  EXPECT_TRUE(engine->ValidSkills[0].isTargetPlayer);
  EXPECT_FALSE(engine->ValidSkills[1].isTargetPlayer);
  EXPECT_EQ(engine->ValidSkills[1].targetCharaNo, -1);
}

TEST_F(PassiveEngineTest, ATimedReuseWaitsItsFullSpanSinceTheLastFiring) {
  // The trigger's threshold is already met at the first check, so only the reuse span of 5 seconds
  // decides when it fires again.
  Wait(Trigger::remainingTime, 100, Type::appealUp, 5, 2).skill->run_time = 5;
  const auto firingsAt = [&](float seconds) {
    remaining = seconds;
    engine->TimingCheckTime();
    // The effects have no end, and equal ones add up here instead of replacing each other, so the
    // size of the list counts the firings.
    return engine->ValidSkills.size();
  };
  EXPECT_EQ(firingsAt(18), 1u);
  // Only 4.5 seconds have passed since the firing at 18; at 13 the full 5 have.
  EXPECT_EQ(firingsAt(13.5f), 1u);
  EXPECT_EQ(firingsAt(13), 2u);
}

// Nobody has scored, so the difference is 0. A plain comparison would let 0 reach a threshold of 0
// or of -5; a loss needs the player to be really behind.
TEST_F(PassiveEngineTest, EqualScoresAreNeverALossWhateverTheThreshold) {
  Wait(Trigger::scoreDifferenceLose, 0, Type::appealUp, 5, 3, 0);
  Wait(Trigger::scoreDifferenceRaitoLose, -5, Type::appealUp, 5, 3, 1);
  engine->TimingCheck();
  EXPECT_TRUE(engine->ValidSkills.empty());
}

TEST_F(PassiveEngineTest, APremiseRaisesByItsLastStepWhenItMatchesMoreThanItLists) {
  Skill skill = Effect({Type::appealUp, 10});
  auto step = MakeShared<Master::ConditionValue::List>();
  step->value = 7;
  skill.skill->condition_value->list.Add(step);
  skill.RiseByPremise(2);
  // Two matches against a single listed step use that step once: 10 + 7, not 10 + 14.
  EXPECT_EQ(skill.value, 17);
  skill.skill->condition_target_type = 1;
  skill.RiseByPremise(1);
  EXPECT_EQ(skill.probability, 107) << "a chance premise raises the chance, not the strength";
}

// The waiting skill belongs to dancer 1, so only the dance passed for that position varies. The
// critical is remembered for the turn, which lets the enemy's scoring set the skill off again and
// bring the score to 100.
TEST_F(PassiveEngineTest, AnOwnCriticalCountsAtEitherSidesScoringButNotUnderParalysis) {
  ScoreController::player()->SetMaxScore(100000);
  Wait(Trigger::myCritical, 0, Type::scoreUp, 50, 3, 1);
  const auto scoreAfter = [&](DanceType atOne, bool isPlayer) {
    engine->TimingCheckStatus(ScoreGrade::GREAT, DanceType::Normal, atOne, DanceType::Normal,
                              isPlayer);
    return ScoreController::player()->GetScore();
  };
  EXPECT_EQ(scoreAfter(DanceType::Critical, true), 50);
  EXPECT_EQ(scoreAfter(DanceType::Normal, false), 100) << "the turn's critical still stands";
  // A new turn leaves the remembered critical behind, so only the call below could set the skill
  // off.
  ++turn;
  ASSERT_TRUE(Set({Type::paralysis, 10, 1}));
  EXPECT_EQ(scoreAfter(DanceType::Critical, true), 100) << "a paralysed dancer scores no critical";
}

}  // namespace
