/*
 * Works out one side's score for a dance and keeps its running total. The grade and the three
 * dance types are set first; UpdateScore turns them into a pending addScore and reports it, and
 * AddScoreProc later moves that into totalScore and the gauge. The player's and the enemy's
 * controllers are separate instances of the same class, told apart by isPlayer. SetUIUpdate has to
 * come before scoring, since its callbacks are called unchecked.
 */
#include "dance_battle/score/score_controller.h"

#include "dance_battle/passive/influence.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/scene/battle_child.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/team/character_data_storage.h"

namespace TAVRO::SceneBattle {

COMPONENT(ScoreController)
namespace {

using Util::Sound::SeId;

/// Heart patterns: none, and the densest.
constexpr int kNoHearts = -10;
constexpr int kDenseHearts = 5;

// factor multiplies the team status; the voice and the sound go with the same grade.
struct GradeEffect {
  float factor;
  int voiceFile;
  SeId se;
};

std::optional<GradeEffect> EffectOf(ScoreGrade grade) {
  switch (grade) {
    case ScoreGrade::MISS:
      return GradeEffect{0, 1, SeId::battle005};
    case ScoreGrade::BAD:
      return GradeEffect{0.75f, 1, SeId::battle005};
    case ScoreGrade::NICE:
      return GradeEffect{1, 2, SeId::battle006};
    case ScoreGrade::GREAT:
      return GradeEffect{1.5f, 3, SeId::battle007};
    case ScoreGrade::EXCELLENT:
      return GradeEffect{2, 4, SeId::battle008};
    // Any other grade scores the plain team status and plays neither voice nor sound.
    default:
      return std::nullopt;
  }
}

// NICE needs at least two criticals for hearts. GREAT gives 2 to 5 for 0 to 3 criticals, so three
// reach the densest pattern.
int HeartPattern(ScoreGrade grade, int criticals) {
  switch (grade) {
    case ScoreGrade::NICE:
      return criticals == 3 ? kDenseHearts : criticals == 2 ? 1 : kNoHearts;
    case ScoreGrade::GREAT:
      return criticals + 2;
    case ScoreGrade::EXCELLENT:
      return kDenseHearts;
    default:
      return kNoHearts;
  }
}

// Never defined: it only serves as a type that gives the enemy a slot of its own in BattleChild,
// apart from the player's.
struct EnemySlot;

}  // namespace

Ref<ScoreController> ScoreController::player() {
  return BattleChild<ScoreController>([](ScoreController& made) { made.Init(true); });
}

Ref<ScoreController> ScoreController::enemy() {
  return BattleChild<ScoreController, EnemySlot>([](ScoreController& made) { made.Init(false); });
}

void ScoreController::SetUIUpdate(Action<bool, int, ScoreGrade> action,
                                  Action<bool, int> onlyGaugeAction, Func<bool, int, int> heart) {
  scoreUIUpdate = std::move(action);
  scoreGaugeUIUpdate = std::move(onlyGaugeAction);
  heartFunc = std::move(heart);
}

void ScoreController::SetGrade(ScoreGrade scoreGrade) {
  grade = scoreGrade;
  // Marks the result as out of date, so GetCriticalNum answers -1 until UpdateScore has run.
  isNotUpdata = true;
}

// The centre comes first; the sides are mirrored for the enemy, whose second type is the right
// one.
void ScoreController::SetCritical(DanceType left, DanceType center, DanceType right) {
  danceType1 = center;
  danceType2 = isPlayer ? left : right;
  danceType3 = isPlayer ? right : left;
}

void ScoreController::UpdateScore() {
  if (scoreEnd) return;
  const Ref<CharacterDataStorage> team = CharacterDataStorage::instance(isPlayer);
  // Overwrites the grade itself, so the passives, the factor and the UI below all see a MISS.
  if (team->IsAllParalysed()) grade = ScoreGrade::MISS;
  const std::array<DanceType, 3> types = ByPosition();
  std::vector<int> rateChange(kPositionCount, 0);
  const auto passive = PassiveSkillController::instance();
  // The rate counts every confusion on the dancer, those still to start as well.
  for (int position = 0; position < kPositionCount; ++position)
    if (types[position] == DanceType::Bad)
      rateChange[position] = passive->GetSkillInfluence(ToInt(SkillInfluence::confusion), isPlayer,
                                                        -1, position, false);
  const float status = static_cast<float>(team->GetTeamStatus(&rateChange));
  // Runs before the bonuses are read, so that influences it changes for this grade count in them.
  passive->TimingCheckStatus(grade, danceType1, danceType2, danceType3, isPlayer);
  const float statusBonus = static_cast<float>(
      Influence(SkillInfluence::statusBonus, isPlayer, -1, static_cast<int>(grade)));
  float earned = status;
  if (const auto effect = EffectOf(grade)) {
    // Replaces the plain status instead of adding to it: a status of 1000 with GREAT and no bonus
    // earns 1500.
    earned = (statusBonus / kPercent + effect->factor) * status;
    BattleSoundSystem::PlayVoice(effect->voiceFile, team->GetRandCharaId(), -1, true);
    BattleSoundSystem::PlaySE(effect->se);
  }
  int criticals = 0;
  for (int position = 0; position < kPositionCount; ++position) {
    if (types[position] != DanceType::Critical) continue;
    const float bonus =
        static_cast<float>(Influence(SkillInfluence::criticalBonus, isPlayer, position)) /
            kPercent +
        criticalBonus;
    earned += bonus * static_cast<float>(team->GetCharaStatus(position, false));
    // A critical on an empty position does not count towards the heart pattern.
    if (!team->IsEmpty(position)) ++criticals;
  }
  const int pattern = HeartPattern(grade, criticals);
  if (isPlayer) {
    const int bonus = static_cast<int>(earned) - static_cast<int>(status);
    // heartFunc is called for every pattern, even without hearts. If it accepts and there are
    // hearts, the score falls back to the status: 1500 earned on 1000 loses the bonus of 500.
    if (heartFunc(bonus, pattern) && pattern >= 1) earned -= static_cast<float>(bonus);
  }
  addScore = static_cast<int>(earned);
  isWait = true;
  isNotUpdata = false;
  // Counts the pending score too, so the maximum is noticed before AddScoreProc adds it.
  RaiseIfMax(addScore);
  scoreUIUpdate(isPlayer, addScore, grade);
}

void ScoreController::AddScoreProc(bool isSet, int score) {
  const auto passive = PassiveSkillController::instance();
  passive->ScoreChange(isPlayer);
  // With isSet the given score is added and the pending one keeps waiting; otherwise the argument
  // is ignored in favour of addScore.
  if (!isSet) {
    score = addScore;
    isWait = false;
  }
  // A loss stops at 0: 300 with -500 gives 0.
  totalScore = std::max(0, totalScore + score);
  scoreGaugeUIUpdate(isPlayer, totalScore);
  RaiseIfMax(0);
  passive->TimingCheck();
}

void ScoreController::RaiseIfMax(int pending) {
  if (maxScore <= static_cast<float>(totalScore + pending)) OnScoreMaxAction();
}

int ScoreController::Ratio(int score, bool isMax) const {
  const float limit = isMax ? maxScore : firstThreshold;
  // A limit of 0 (a resumed meeting never set one) reads as no progress, not a division by 0.
  if (limit <= 0) return 0;
  // Cuts off the fraction and sets no upper bound, so a score beyond the limit reads above
  // kPercent.
  return static_cast<int>(static_cast<float>(score) / limit * kPercent);
}

bool ScoreController::IsGrooveRatioOver() const {
  // A resumed meeting sets no threshold: a lead divided by 0 has no whole number to compare.
  if (firstThreshold <= 0) return false;
  // Each side measures its lead over the other, so a side that is behind gets a negative value.
  const Ref<ScoreController> other = isPlayer ? enemy() : player();
  const int lead = totalScore - other->totalScore;
  return static_cast<float>(static_cast<int>(static_cast<float>(lead) / firstThreshold *
                                             kPercent)) >= GrooveThreshold;
}

int ScoreController::GetCriticalNum() const {
  // Tells "not scored yet" apart from 0, which means scored without a critical.
  if (isNotUpdata) return -1;
  return static_cast<int>(std::ranges::count(ByPosition(), DanceType::Critical));
}

}  // namespace TAVRO::SceneBattle
