// The vocabulary of the note layer: chart notes, taps and the beat results that notes report.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "core/prelude.h"
#include "rhythm_game/music_score/music_score_so.h"

namespace TAVRO::RhythmGame {

namespace Character {
class PlayerCharacter;
}
namespace Notes {
class NotesObject;
}

ENUM(NotesLaneType, Top = 0, Middle = 1, Bottom = 2)
/// Bad has no window of its own; every rule treats it as Miss.
ENUM(TimingType, None = -1, Perfect = 0, Great = 1, Nice = 2, Bad = 3, Miss = 4)
ENUM(MoveType, Straight = 0, Curve = 10, ReverseCurve = 11, Bound = 20, Pendulum = 30)
ENUM(TapStatusType, None = 0, Tap = 1, LongTap = 2, LongTapEnd = 3)

using NotesType = MusicScoreSO::NotesType;
using NotesAttribute = MusicScoreSO::NotesAttribute;

/// One note of the loaded chart.
struct NotesData {
  /// The older encoding's picture number.
  int id = 0;
  NotesLaneType lane = NotesLaneType::Top;
  NotesType notesType = NotesType::None;
  /// Seconds from the start of the music at which the note reaches its hit point.
  float time = 0;
  MoveType moveType = MoveType::Straight;
  /// The taps a barrage demands.
  int barrageCount = 0;
  /// 1 is the normal speed; the judgement windows shrink as it grows.
  float speed = 1;
  NotesAttribute attribute = NotesAttribute::None;
  MusicScoreSO::VelocityNotesType velocity = MusicScoreSO::VelocityNotesType::None;
};

/// A touch passed in by the game.
struct TapStatus {
  NotesLaneType targetLane = NotesLaneType::Top;
  TapStatusType type = TapStatusType::None;
};

/// The taps a barrage demands and those counted so far.
struct BarrageStatus {
  int targetCount = 0;
  int currentCount = 0;
};

/// What a note reports: a judged tap, a note that went by, a barrage's course, a runner change.
/// The game applies it to score, life, combo and fever; it may improve `timing` before the
/// effects read it, so results travel by reference.
struct OnBeatNotesResult {
  NESTED_ENUM(ResultType, None = 0, Hit, Pass, DuringMultiHit, MultiHit, LongHitStart,
              DuringLongHit, LongHitEnd, BarrageStart, DuringBarrage, PauseBarrage, BarrageEnd,
              DetectionInRange, BossEntry, ChangePlayableCharacter)
  NESTED_ENUM(ComboResult, Keep = 0, Upper, Reset)

  ResultType resultType = ResultType::None;
  /// The note that reports; empty for a tap that found none.
  OptionalRef<Notes::NotesObject> notes;
  /// The chart note concerned, or none.
  Shared<const NotesData> notesData;
  TimingType timing = TimingType::None;
  TapStatus tapStatus;
  BarrageStatus barrageCount;

  /// The score a Perfect, Great or Nice brings before the bonuses.
  static constexpr int kBaseScore = 500;
  static constexpr int kHealingValue = 10;

  /// Whether the result answers a tap (its note is judged by it).
  bool IsTapResult() const;
  int CalcAcquiredScore() const;
  /// The life change for the runner `player` (negative for damage).
  int CalcFluctuationHP(const Character::PlayerCharacter* player) const;
  ComboResult GetComboStatus(const Character::PlayerCharacter* player) const;
  /// Middle for the kinds that concern both lanes.
  NotesLaneType GetTargetLane() const;
  /// Asked only of results that carry a row.
  bool IsShowTimingEffect() const;
  /// The (negative) damage of a note kind that is missed.
  static int GetDamageValue(NotesType type);

 private:
  NotesType Kind() const { return notesData ? notesData->notesType : NotesType::None; }
  bool IsObstacleOnRunnersLane(const Character::PlayerCharacter* player) const;
};

/// From this share of the asked-for taps on, a barrage's enemy shows that it is losing.
inline constexpr float kBarrageBadMarkShare = 0.5f;

/// Whether `value` is one of `values`.
template <class T>
bool IsAny(T value, std::initializer_list<T> values) {
  return std::ranges::find(values, value) != values.end();
}

/// Timing Perfect, Great or Nice.
inline bool IsGoodTiming(TimingType timing) {
  return timing == TimingType::Perfect || timing == TimingType::Great || timing == TimingType::Nice;
}

}  // namespace TAVRO::RhythmGame
