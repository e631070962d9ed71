/*
 * Checks when a skill is on and what its effects do, with no scene or server. Skill() builds a
 * master row in memory and initializes a SkillParameter from it. Each test then feeds the skill
 * the clock, counts, life or fever of a play, and reads IsActive() and Progress() or calls one of
 * the effect checks, which answer through a reference as well as a result.
 */
#include "rhythm_game/skill/skill_parameter.h"

#include <gtest/gtest.h>

namespace {

using TAVRO::RhythmGame::SkillParameter;
using TAVRO::RhythmGame::TimingType;
using Trigger = SkillParameter::SkillTriggerType;
using Effect = SkillParameter::SkillEffectType;
using Row = TAVRO::Network::Response::MasterPassiveSkill::List;

// With the defaults the effect's draw always passes, so a test that names only a trigger depends
// on that trigger alone.
SkillParameter Skill(Trigger trigger, int triggerValue, Effect effect = Effect::Invincible,
                     float effectTime = 0, int probability = 100) {
  auto row = MakeShared<Row>();
  row->trigger_type = ToInt(trigger);
  row->trigger_value = triggerValue;
  row->effect_type = ToInt(effect);
  row->effect_time = effectTime;
  row->probability = probability;
  // A percentage: the combo bonus check at the end turns this 20 into 0.2.
  row->value = 20;
  SkillParameter skill;
  skill.Initialize(row);
  return skill;
}

TEST(SkillParameterTest, ATimedSkillWaitsItsTriggerThenLastsItsEffectTimeAndRepeats) {
  SkillParameter skill = Skill(Trigger::ElapsedTime, 30, Effect::Invincible, 10);
  // On the clock's steps of a quarter second, as from a lead-in of 0.25 s.
  std::vector<std::pair<float, float>> active;
  float from = -1;
  // Quarters are exact in binary, so the 340 steps add no rounding. The skill waits 30 s and lasts
  // 10 s, then waits 30 s again: on at 30 and 70, off at 40 and 80.
  for (float t = 0.25f; t <= 85; t += 0.25f) {
    skill.UpdateTime(0.25f);
    if (skill.IsActive() && from < 0) from = t;
    if (!skill.IsActive() && from >= 0) {
      active.push_back({from, t});
      from = -1;
    }
  }
  ASSERT_EQ(active.size(), 2u);
  EXPECT_FLOAT_EQ(active[0].first, 30);
  EXPECT_FLOAT_EQ(active[0].second, 40);
  EXPECT_FLOAT_EQ(active[1].first, 70);
  EXPECT_FLOAT_EQ(active[1].second, 80);
}

TEST(SkillParameterTest, ACountedSkillFiresOnEachNewMultipleAndABrokenComboStartsAgain) {
  SkillParameter combos = Skill(Trigger::AchievedCombos, 10);
  // 11 is no multiple and switches the skill off. The fall from 20 to 3 is a broken combo, after
  // which 10 counts as new again.
  const std::vector<std::pair<int, bool>> steps = {{9, false}, {10, true}, {11, false},
                                                   {20, true}, {3, false}, {10, true}};
  for (const auto& [combo, active] : steps) {
    combos.UpdateCombo(combo);
    EXPECT_EQ(combos.IsActive(), active) << "combo " << combo;
  }
  SkillParameter perfects = Skill(Trigger::AchievedPerfects, 5);
  perfects.UpdatePerfectCount(5);
  EXPECT_TRUE(perfects.IsActive());
  perfects.UpdatePerfectCount(6);
  EXPECT_FALSE(perfects.IsActive());
}

TEST(SkillParameterTest, ATriggerValueOfZeroNeverSwitchesACountingSkillOn) {
  for (const Trigger trigger : {Trigger::AchievedCombos, Trigger::AchievedPerfects}) {
    SkillParameter skill = Skill(trigger, 0);
    // Both counts are fed whatever the trigger, so neither may switch the skill on or move its
    // progress.
    skill.UpdateCombo(50);
    skill.UpdatePerfectCount(50);
    EXPECT_FALSE(skill.IsActive()) << EnumName(trigger);
    EXPECT_EQ(skill.Progress(), 0);
  }
}

TEST(SkillParameterTest, ATimedSkillThatWaitsNoTimeSwitchesOnAtOnceAndCyclesByItsEffectTime) {
  SkillParameter skill = Skill(Trigger::ElapsedTime, 0, Effect::Invincible, 5);
  skill.UpdateTime(0.5f);
  EXPECT_TRUE(skill.IsActive());
  // The clock now stands at 5.5 s, past the effect time of 5. The skill goes off for this update
  // and comes on again with the next.
  skill.UpdateTime(5);
  EXPECT_FALSE(skill.IsActive()) << "its effect time is over";
  EXPECT_EQ(skill.Progress(), 1) << "and it is due again";
  skill.UpdateTime(0.5f);
  EXPECT_TRUE(skill.IsActive());
}

TEST(SkillParameterTest, LostHealthStaysOnOnceTheLifeFellToItsShare) {
  SkillParameter skill = Skill(Trigger::LostHealth, 30);
  skill.UpdateMaxHP(100);
  skill.UpdateCurrentHP(31);
  EXPECT_FALSE(skill.IsActive());
  skill.UpdateCurrentHP(30);
  EXPECT_TRUE(skill.IsActive()) << "30 of 100 is 30 %, no more";
  skill.UpdateCurrentHP(90);
  EXPECT_TRUE(skill.IsActive());
}

TEST(SkillParameterTest, EffectsAnswerWhileActiveAndTheirDrawPasses) {
  // 0 and above 100 always pass, as 100 does.
  for (const int probability : {0, 100, 150}) {
    SkillParameter skill =
        Skill(Trigger::StartGame, 0, Effect::ChangeTimingMissToNice, 0, probability);
    TimingType timing = TimingType::Miss;
    EXPECT_TRUE(skill.CheckTimingAssistSkills(timing));
    EXPECT_EQ(timing, TimingType::Nice);
  }
  SkillParameter invincible = Skill(Trigger::StartGame, 0, Effect::Invincible);
  int damage = -3;
  EXPECT_TRUE(invincible.CheckDamageCutSkills(damage));
  EXPECT_EQ(damage, 0);
  int healing = 10;
  EXPECT_FALSE(invincible.CheckDamageCutSkills(healing)) << "healing is never cut";
  EXPECT_EQ(healing, 10);
  SkillParameter fever = Skill(Trigger::FeverTime, 0, Effect::ScoreUpAtComboBonus);
  // Starts at 1 to show that a refused check still writes its answer, 0.
  float up = 1;
  EXPECT_FALSE(fever.CheckComboBonusUpSkills(up));
  EXPECT_EQ(up, 0);
  fever.UpdateFever(true);
  EXPECT_TRUE(fever.CheckComboBonusUpSkills(up));
  EXPECT_FLOAT_EQ(up, 0.2f);
}

}  // namespace
