/*
 * Decides when one passive skill is on and what it gives while on. Initialize picks the skill's
 * row and clears the play's counters; the Update calls then feed in time, combo, perfects, life
 * and fever, and a call switches the skill only if its trigger is the one that call serves.
 * Switches after the reset go through SetActiveSkill, which tells the listener. The Check calls
 * ask for the skill's effect, and those that get past the on-state test make a chance draw of
 * their own, so two calls in a row can differ. UpdateMaxHP has to come before UpdateCurrentHP can
 * trigger a life skill.
 */
#include "rhythm_game/skill/skill_parameter.h"

#include "data/cards/card_data.h"
#include "engine/base/random.h"
#include "rhythm_game/character/player_character.h"

namespace TAVRO::RhythmGame {

namespace {

constexpr int kFullChance = 100;
// Row values are whole percents: a value of 20 becomes a bonus of 0.2.
constexpr float kPercent = 0.01f;

// A better timing has the smaller number, so "at least" is a less-or-equal test. None is ruled out
// by name and never counts as a hit.
bool IsAtLeast(TimingType timing, TimingType worst) {
  return timing != TimingType::None && ToInt(timing) <= ToInt(worst);
}

}  // namespace

void SkillParameter::Initialize(int charaId, Shared<Data::CharaCardData> chara) {
  charaID = charaId;
  chara_ = std::move(chara);
  const auto passive = chara_ ? chara_->passive() : nullptr;
  master = passive ? passive->passiveSkill : nullptr;
  Reset();
}

void SkillParameter::Initialize(Shared<Data::MemoryCardData> memory) {
  charaID = -1;
  memory_ = std::move(memory);
  const auto passive = memory_ ? memory_->passive() : nullptr;
  master = passive ? passive->passiveSkill : nullptr;
  Reset();
}

void SkillParameter::Initialize(Shared<Network::Response::MasterPassiveSkill::List> row) {
  master = std::move(row);
  Reset();
}

// Needs `master` set first, because the trigger is read from it. Clearing `isActive` here does not
// call the listener. A StartGame skill goes on at once and no Update call switches it off; a
// listener hears of that only if it was attached before Initialize.
void SkillParameter::Reset() {
  timer = 0;
  checkedTime = 0;
  comboCount = 0;
  perfectCount = 0;
  checkedCount = 0;
  maxHp = 0;
  currentHp = 0;
  isActive = false;
  if (master && TriggerType() == SkillTriggerType::StartGame) SetActiveSkill(true);
}

SkillParameter::SkillTriggerType SkillParameter::TriggerType() const {
  return master ? static_cast<SkillTriggerType>(master->trigger_type)
                : SkillTriggerType::ElapsedTime;
}

SkillParameter::SkillEffectType SkillParameter::EffectType() const {
  return master ? static_cast<SkillEffectType>(master->effect_type)
                : SkillEffectType::NotesScoreUpAtAllNotes;
}

// Only a real change gets through, so the Update calls may ask for the same state again and again
// without a repeated notice.
void SkillParameter::SetActiveSkill(bool active) {
  if (isActive == active) return;
  isActive = active;
  if (OnChangedActiveStatus) OnChangedActiveStatus(this, charaID, active);
}

// Waiting and effect take turns, both measured from the last switch. With a trigger value of 10
// and an effect time of 5 the skill goes on at 10, off at 15 and on again at 25. One call makes at
// most one switch, however long `elapsed` is.
void SkillParameter::UpdateTime(float elapsed) {
  timer += elapsed;
  if (!master || TriggerType() != SkillTriggerType::ElapsedTime) return;
  if (!isActive) {
    if (WaitedShare() >= 1) {
      SetActiveSkill(true);
      checkedTime = timer;
    }
  } else if (timer >= checkedTime + master->effect_time) {
    SetActiveSkill(false);
    checkedTime = timer;
  }
}

// Reads `master` unchecked, so callers test it first.
float SkillParameter::WaitedShare() const {
  const float waited = timer - checkedTime;
  // A skill that waits no time is due as soon as any time has passed.
  if (master->trigger_value == 0) return waited > 0 ? 1 : 0;
  return waited / static_cast<float>(master->trigger_value);
}

// A trigger value of 0 would take the count modulo 0: such a skill of the counting triggers never
// switches on.
void SkillParameter::UpdateCombo(int combo) {
  // A combo below the last mark means the combo broke. Without going back to 0, a skill of every
  // 10 that last fired at 20 would stay off until 30 instead of firing at 10 of the new combo.
  if (combo < checkedCount) checkedCount = 0;
  comboCount = combo;
  if (!master || TriggerType() != SkillTriggerType::AchievedCombos || master->trigger_value == 0)
    return;
  const int every = master->trigger_value;
  // The skill is on only for the update that reaches the next step. With a step of 10, combo 10
  // switches it on and sets the mark to 10; combo 11 gives 0.1 and switches it off.
  SetActiveSkill(static_cast<float>(comboCount - checkedCount) / static_cast<float>(every) >= 1);
  // The mark is rounded down to a whole step, so a jump from 10 to 23 marks 20 and the next
  // activation comes at 30, not 33.
  if (isActive) checkedCount = comboCount - comboCount % every;
}

void SkillParameter::UpdatePerfectCount(int perfect) {
  perfectCount = perfect;
  if (!master || TriggerType() != SkillTriggerType::AchievedPerfects || master->trigger_value == 0)
    return;
  const int every = master->trigger_value;
  // Whole-number division: with a step of 10 and a mark of 10, a count of 19 gives 0 and 20 gives
  // 1. As with combos, the next count switches the skill off again.
  SetActiveSkill((perfectCount - checkedCount) / every >= 1);
  if (isActive) checkedCount = perfectCount - perfectCount % every;
}

// Works in one direction only: once on, a life skill stays on through later healing, until the
// next Reset.
void SkillParameter::UpdateCurrentHP(int hp) {
  currentHp = hp;
  // Before a life maximum is known there is no share of it: compared exactly, a life of 0 of a
  // maximum of 0 would read as lost and switch the skill on before the play has begun.
  if (!master || TriggerType() != SkillTriggerType::LostHealth || isActive || maxHp == 0) return;
  // The share is compared exactly: in floating point 30 of 100 comes to a hair above 30 %, and a
  // skill of 30 % would miss the very life it names.
  if (static_cast<int64_t>(currentHp) * 100 <=
      static_cast<int64_t>(master->trigger_value) * static_cast<int64_t>(maxHp))
    SetActiveSkill(true);
}

void SkillParameter::UpdateMaxHP(int hp) {
  // A raised maximum gives the same amount of life: 400 of 1000 becomes 600 of 1200. After a Reset
  // the first maximum therefore also fills the life. The trigger is not tested here but at the
  // next UpdateCurrentHP.
  if (hp > maxHp) currentHp += hp - maxHp;
  maxHp = hp;
}

void SkillParameter::UpdateFever(bool isFever) {
  if (master && TriggerType() == SkillTriggerType::FeverTime) SetActiveSkill(isFever);
}

float SkillParameter::Progress() const {
  if (!master || TriggerType() != SkillTriggerType::ElapsedTime) return 0;
  // A skill that waits no time shows a full gauge: its share would be 0/0, no number at all, in
  // the frame it switches off.
  if (isActive || master->trigger_value == 0) return 1;
  return Clamp01(WaitedShare());
}

bool SkillParameter::LotteryActiveSkill() const {
  if (!master) return false;
  // A probability of 0 means certain, not never, and like one above 100 it takes no draw.
  // Otherwise 30 passes on a draw from 1 to 30.
  if (master->probability == 0 || master->probability > kFullChance) return true;
  return master->probability >= Random::Range(1, kFullChance + 1);
}

// Rewrites the timing in place and returns true only if it really changed, so a Perfect under
// AllPerfectJudges returns false. The draw comes before the effect is looked at, so it is spent
// even when the effect has nothing to change.
bool SkillParameter::CheckTimingAssistSkills(TimingType& timing) const {
  if (!Fires()) return false;
  const TimingType before = timing;
  switch (EffectType()) {
    case SkillEffectType::AllPerfectJudges:
      timing = TimingType::Perfect;
      break;
    case SkillEffectType::ChangeTimingNiceAndGreatToPerfect:
      if (timing == TimingType::Great || timing == TimingType::Nice) timing = TimingType::Perfect;
      break;
    case SkillEffectType::ChangeTimingGreatToPerfect:
      if (timing == TimingType::Great) timing = TimingType::Perfect;
      break;
    case SkillEffectType::ChangeTimingNiceToGreat:
      if (timing == TimingType::Nice) timing = TimingType::Great;
      break;
    case SkillEffectType::ChangeTimingMissToNice:
      if (timing == TimingType::Miss) timing = TimingType::Nice;
      break;
    default:
      break;
  }
  return timing != before;
}

bool SkillParameter::CheckScoreUpSkills(const Character::PlayerCharacter* currentPlayer,
                                        const NotesData& notes, TimingType timing,
                                        float& value) const {
  // Cleared before any exit, so a caller that ignores the result adds no bonus.
  value = 0;
  if (!Fires() || timing == TimingType::None) return false;
  bool applies = false;
  switch (EffectType()) {
    case SkillEffectType::NotesScoreUpAtAllNotes:
      applies = true;
      break;
    case SkillEffectType::NotesScoreUpAtNiceOrMore:
      applies = IsAtLeast(timing, TimingType::Nice);
      break;
    case SkillEffectType::NotesScoreUpAtGreatOrMore:
      applies = IsAtLeast(timing, TimingType::Great);
      break;
    case SkillEffectType::NotesScoreUpAtPerfectOrMore:
      applies = timing == TimingType::Perfect;
      break;
    case SkillEffectType::NotesScoreUpAtCurrentPlayerAttribute: {
      // Any of the runner's cards whose sin is the note's attribute; the vehicle carries none.
      const auto cards =
          currentPlayer ? currentPlayer->CharaCard() : std::vector<Shared<Data::CharaCardData>>{};
      applies = std::ranges::any_of(cards, [&](const Shared<Data::CharaCardData>& card) {
        return card && card->GoodSin() == ToInt(notes.attribute);
      });
      break;
    }
    default:
      break;
  }
  // `master` can be read here because Fires() is false without one.
  if (applies) value = static_cast<float>(master->value) * kPercent;
  return applies;
}

bool SkillParameter::CheckComboBonusUpSkills(float& value) const {
  value = 0;
  if (!Fires() || EffectType() != SkillEffectType::ScoreUpAtComboBonus) return false;
  value = static_cast<float>(master->value) * kPercent;
  return true;
}

// Harm comes in as a negative number: -50 becomes 0, while 0 or a gain is left as it is and
// returns false.
bool SkillParameter::CheckDamageCutSkills(int& damage) const {
  if (!Fires() || EffectType() != SkillEffectType::Invincible || damage >= 0) return false;
  damage = 0;
  return true;
}

// The trigger is tested before the draw, so skills of other triggers use up no random number here.
bool SkillParameter::CheckGameStartTriggerSkills() const {
  return isActive && TriggerType() == SkillTriggerType::StartGame && LotteryActiveSkill();
}

}  // namespace TAVRO::RhythmGame
