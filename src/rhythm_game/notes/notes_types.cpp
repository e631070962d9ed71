/*
 * Judges what a reported note result is worth: its score, its change of health, its effect on the
 * combo, its lane and whether a timing effect shows. Each answer is worked out afresh from the
 * result type, the timing and the note's kind. Special kinds such as healing and score-up are
 * mostly set aside before the timing counts. The player matters only for obstacles detected in
 * range.
 */
#include "rhythm_game/notes/notes_types.h"

#include "rhythm_game/character/player_character.h"

namespace TAVRO::RhythmGame {

namespace {

using ResultType = OnBeatNotesResult::ResultType;

// Kinds like this one exist under two codes, and both have to be accepted for charts of either
// sort to be judged alike.
bool IsHealing(NotesType kind) {
  return kind == NotesType::Healing || kind == NotesType::HealingNotes;
}
bool IsScoreUp(NotesType kind) {
  return kind == NotesType::ScoreUp || kind == NotesType::ScoreUpNotes;
}
bool IsObstacle(NotesType kind) {
  return kind == NotesType::Obstacle || kind == NotesType::ObstacleNotes;
}
bool IsComboPoint(NotesType kind) {
  return kind == NotesType::ComboUp || kind == NotesType::ComboUpNotes;
}
bool IsBadOrMiss(TimingType timing) {
  return timing == TimingType::Bad || timing == TimingType::Miss;
}

}  // namespace

bool OnBeatNotesResult::IsTapResult() const {
  return resultType == ResultType::Hit || resultType == ResultType::MultiHit ||
         resultType == ResultType::LongHitStart || resultType == ResultType::LongHitEnd ||
         resultType == ResultType::BarrageEnd;
}

// A score-up note pays the base score before the timing is looked at, so even a Bad tap earns it;
// an ordinary note needs a good timing.
int OnBeatNotesResult::CalcAcquiredScore() const {
  if (!IsTapResult()) return 0;
  const NotesType kind = Kind();
  if (IsComboPoint(kind) || IsHealing(kind)) return 0;
  if (IsScoreUp(kind)) return kBaseScore;
  return IsGoodTiming(timing) ? kBaseScore : 0;
}

// Without a player the answer is false, so a detection then costs neither health nor combo.
bool OnBeatNotesResult::IsObstacleOnRunnersLane(const Character::PlayerCharacter* player) const {
  return IsObstacle(Kind()) && player && GetTargetLane() == player->GetCurrentPlayerHeight();
}

// The result is a change to add, with damage negative: a Normal note tapped Bad or passed as a
// Miss gives -1. An obstacle costs nothing when tapped or passed; it gives -2 only when detected
// in range on the runner's lane.
int OnBeatNotesResult::CalcFluctuationHP(const Character::PlayerCharacter* player) const {
  const NotesType kind = Kind();
  if (IsTapResult()) {
    if (IsHealing(kind)) return kHealingValue;
    if (IsObstacle(kind) || IsScoreUp(kind)) return 0;
    return IsBadOrMiss(timing) ? GetDamageValue(kind) : 0;
  }
  if (resultType == ResultType::Pass) {
    if (IsObstacle(kind) || IsHealing(kind) || IsScoreUp(kind)) return 0;
    return IsBadOrMiss(timing) ? GetDamageValue(kind) : 0;
  }
  if (resultType == ResultType::DetectionInRange && IsObstacleOnRunnersLane(player)) {
    return GetDamageValue(kind);
  }
  return 0;
}

OnBeatNotesResult::ComboResult OnBeatNotesResult::GetComboStatus(
    const Character::PlayerCharacter* player) const {
  if (IsTapResult() || resultType == ResultType::Pass) {
    const NotesType kind = Kind();
    // Obstacles are not set aside here as they are for health, so one that passes with a good
    // timing raises the combo.
    if (IsHealing(kind) || IsScoreUp(kind)) return ComboResult::Keep;
    if (IsGoodTiming(timing)) return ComboResult::Upper;
    return IsBadOrMiss(timing) ? ComboResult::Reset : ComboResult::Keep;
  }
  if (resultType == ResultType::DetectionInRange && IsObstacleOnRunnersLane(player)) {
    return ComboResult::Reset;
  }
  return ComboResult::Keep;
}

NotesLaneType OnBeatNotesResult::GetTargetLane() const {
  // Without note data there is no lane to read, and the top lane stands in.
  if (!notesData) return NotesLaneType::Top;
  switch (notesData->notesType) {
    case NotesType::EndBarrage:
    case NotesType::MultiTap:
    case NotesType::BossAttackRush:
    case NotesType::EndBossAttackBarrage:
    case NotesType::MultiTapNotes:
    case NotesType::BarrageNotesEnd:
    case NotesType::BossEnemyRushAttack:
    case NotesType::BossEnemyBarrageAttackEnd:
      // These kinds count as middle whatever lane their chart row names.
      return NotesLaneType::Middle;
    default:
      return notesData->lane;
  }
}

bool OnBeatNotesResult::IsShowTimingEffect() const {
  if (resultType == ResultType::None || resultType == ResultType::DetectionInRange) return false;
  const NotesType kind = Kind();
  return !IsHealing(kind) && !IsScoreUp(kind);
}

// Damage per kind, as a negative change of health from -1 to -3. A new kind that should hurt needs
// a case here.
int OnBeatNotesResult::GetDamageValue(NotesType type) {
  switch (type) {
    case NotesType::BeginLongTap:
    case NotesType::EndLongTap:
    case NotesType::MultiTap:
    case NotesType::Normal:
    case NotesType::SizeSNotesMoveStraight:
    case NotesType::SizeSNotesMoveCurveUp:
    case NotesType::SizeSNotesMoveCurveDown:
    case NotesType::SizeSNotesMoveBound:
    case NotesType::SizeMNotesMoveStraight:
    case NotesType::SizeMNotesMoveCurveUp:
    case NotesType::SizeMNotesMoveCurveDown:
    case NotesType::SizeMNotesMoveBound:
    case NotesType::SupriseNotes:
    case NotesType::MultiTapNotes:
    case NotesType::LongTapNotesStart:
    case NotesType::LongTapNotesEnd:
      return -1;
    case NotesType::BeginBarrage:
    case NotesType::EndBarrage:
    case NotesType::Obstacle:
    case NotesType::BossNormal:
    case NotesType::BossAttackRush:
    case NotesType::BarrageNotesStart:
    case NotesType::BarrageNotesEnd:
    case NotesType::ObstacleNotes:
    case NotesType::BossEnemyMoveStraightNotes:
    case NotesType::BossEnemyMoveCurveUpNotes:
    case NotesType::BossEnemyMoveCurveDownNotes:
    case NotesType::BossEnemyMoveBoundNotes:
    case NotesType::BossEnemyRushAttack:
      return -2;
    case NotesType::BeginBossAttackBarrage:
    case NotesType::EndBossAttackBarrage:
    case NotesType::BossEnemyBarrageAttackStart:
    case NotesType::BossEnemyBarrageAttackEnd:
      return -3;
    default:
      // Combo notes end up here: a Bad one costs no health, though GetComboStatus still resets the
      // combo.
      return 0;
  }
}

}  // namespace TAVRO::RhythmGame
