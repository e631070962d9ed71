/*
 * Turns a chart note into the name of its template and the path it runs on, working only from its
 * arguments and keeping no state. Naming splits on the note's code: from kFirstKindCode up the
 * kind alone decides prefix and base number, while a lower code gives the prefix and the velocity
 * gives the number. The path is chosen by kind first, then among the boss's paths while a boss
 * exists, and last by movement and lane. The order of these tests matters, since the first match
 * wins.
 */
#include "rhythm_game/notes/notes_picture_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

namespace TAVRO::RhythmGame::Notes {

namespace {

using Velocity = MusicScoreSO::VelocityNotesType;
using RootType = NotesSpawnRoot::RootType;
using Base = MusicScoreSO::NotesPrefabBaseNumber;

constexpr int Number(Base base) { return static_cast<int>(base); }

/// Each stage look is a hundred further on; the looks count from one.
constexpr int kStageStep = 100;

// Stage 0 gives the base plus 100 and stage 1 the base plus 200. Callers add the attribute on top,
// so attribute numbers have to stay below 100 or they would run into the next look.
int SmallNumber(int stage) { return Number(Base::NormalNotesS) + kStageStep * (stage + 1); }

/// The medium notes' looks are numbered in another order than the stages.
int MediumNumber(int stage) {
  // Stages 2 and 3 leave the usual stage + 1: stage 2 is the base plus 500 and stage 3 the base
  // plus 300, where SmallNumber would add 300 and 400.
  constexpr int kLookOfStage2 = 5;
  constexpr int kLookOfStage3 = 3;
  const int look = stage == 2 ? kLookOfStage2 : stage == 3 ? kLookOfStage3 : stage + 1;
  return Number(Base::NormalNotesM) + kStageStep * look;
}

/// The big boss throws notes of its own look.
int ThrownNumber(bool bigBoss) {
  return bigBoss ? Number(Base::BossNotes) + kStageStep : Number(Base::MidBossNotes);
}

std::string Name(const char* prefix, int number) { return fmt::format("{}{}", prefix, number); }

// Names a note by its kind without looking at its velocity or id. Kinds with the "Notes" prefix
// add the attribute to their base, while "Enemy", "Hurdle" and "Present" have one picture each
// whatever the attribute. The stage changes only the small and medium kinds.
std::string KindCodeName(const NotesData& data, int stage) {
  const int a = ToInt(data.attribute);
  switch (data.notesType) {
    case NotesType::SizeSNotesMoveStraight:
    case NotesType::SizeSNotesMoveCurveUp:
    case NotesType::SizeSNotesMoveCurveDown:
    case NotesType::SizeSNotesMoveBound:
      return Name("Notes", SmallNumber(stage) + a);
    case NotesType::SizeMNotesMoveStraight:
    case NotesType::SizeMNotesMoveCurveUp:
    case NotesType::SizeMNotesMoveCurveDown:
    case NotesType::SizeMNotesMoveBound:
      return Name("Notes", MediumNumber(stage) + a);
    case NotesType::SupriseNotes:
      return Name("Notes", Number(Base::SurpriseNotes) + a);
    case NotesType::MultiTapNotes:
      return Name("Notes", Number(Base::MultiTapNotes) + a);
    case NotesType::LongTapNotesStart:
    case NotesType::LongTapNotesEnd:
      return Name("Notes", Number(Base::LongTapNotes) + a);
    case NotesType::BarrageNotesStart:
    case NotesType::BarrageNotesEnd:
      return Name("Enemy", Number(Base::BarrageNotes));
    case NotesType::BossEnemyEntering:
      return Name("Enemy", Number(Base::BossCharacter));
    case NotesType::ObstacleNotes:
      return Name("Hurdle", Number(Base::ObstacleNotes));
    case NotesType::HealingNotes:
      return Name("Present", Number(Base::HealingNotes));
    case NotesType::ScoreUpNotes:
      return Name("Present", Number(Base::ScorePlusNotes));
    case NotesType::BossEnemyMoveStraightNotes:
    case NotesType::BossEnemyMoveCurveUpNotes:
    case NotesType::BossEnemyMoveCurveDownNotes:
    case NotesType::BossEnemyMoveBoundNotes:
      return Name("Notes", ThrownNumber(false) + a);
    default:
      return "0";
  }
}

// Takes the raw code of the kind, so a new older-style code has to be listed here to get a prefix.
const char* LegacyPrefix(int code) {
  if (IsAny(code, {10, 11, 40, 51, 127})) return "Notes";
  if (IsAny(code, {20, 21, 50})) return "Enemy";
  if (code == 30) return "Hurdle";
  if (code == 31 || code == 32) return "Present";
  return "";
}

// Finds the number by velocity; the kind is asked only to tell multi taps from small notes. Paired
// velocities such as NormalSizeS1 and NormalSizeS2 share a number, so they look the same.
int VelocityNumber(const NotesData& data, int stage, bool bigBoss) {
  const int a = ToInt(data.attribute);
  const Velocity v = data.velocity;
  // A multi tap is recognised only inside this group; with a medium velocity it would take the
  // medium number like other notes.
  if (IsAny(v, {Velocity::NormalSizeS1, Velocity::NormalSizeS2, Velocity::CurveFromBottomSizeS1,
                Velocity::CurveFromBottomSizeS2, Velocity::CurveFromTopSizeS1,
                Velocity::CurveFromTopSizeS2, Velocity::BoundSizeS1, Velocity::BoundSizeS2}))
    return (data.notesType == NotesType::MultiTap ? Number(Base::MultiTapNotes)
                                                  : SmallNumber(stage)) +
           a;
  if (IsAny(v, {Velocity::NormalSizeM1, Velocity::NormalSizeM2, Velocity::CurveFromBottomSizeM1,
                Velocity::CurveFromBottomSizeM2, Velocity::CurveFromTopSizeM1,
                Velocity::CurveFromTopSizeM2, Velocity::BoundSizeM1, Velocity::BoundSizeM2}))
    return MediumNumber(stage) + a;
  if (IsAny(v, {Velocity::LongStart, Velocity::LongStartBottom, Velocity::LongEnd,
                Velocity::LongEndBottom}))
    return Number(Base::LongTapNotes) + a;
  if (IsAny(v, {Velocity::Surprise1, Velocity::Surprise2})) return Number(Base::SurpriseNotes) + a;
  if (IsAny(v, {Velocity::Obstacle, Velocity::ScoreUp})) return Number(Base::ObstacleNotes);
  if (v == Velocity::ComboUp) return Number(Base::ComboUpNotes);
  if (v == Velocity::Healing) return Number(Base::HealingNotes);
  if (v == Velocity::BossEnter) return Number(Base::BossCharacter);
  if (v == Velocity::BarrageStart || v == Velocity::BarrageEnd) return Number(Base::BarrageNotes);
  // The one place where bigBoss changes a name: the big boss's throws are BossNotes + 100 + a,
  // other throws MidBossNotes + a.
  if (IsAny(v, {Velocity::BossNormalNotes, Velocity::BossCurveNotes, Velocity::BossBoundNotes}))
    return ThrownNumber(bigBoss) + a;
  // A velocity without a branch gives 0, and the caller still sets the prefix before it: code 10
  // then yields "Notes0".
  return 0;
}

/// The older codes by their movement: top lane, other lanes.
RootType LegacyPath(MoveType move, NotesLaneType lane) {
  // Lanes other than the top share the bottom path for curves and pendulums, but a straight note
  // in neither the top nor the bottom lane gets no path.
  const bool top = lane == NotesLaneType::Top;
  switch (move) {
    case MoveType::Straight:
      if (top) return RootType::StraightLineToTopLane;
      return lane == NotesLaneType::Bottom ? RootType::StraightLineToBottomLane : RootType::None;
    case MoveType::Curve:
      return top ? RootType::CurveLineBottomToTop : RootType::CurveLineBottomToBottom;
    case MoveType::ReverseCurve:
      return top ? RootType::CurveLineTopToTop : RootType::CurveLineTopToBottom;
    case MoveType::Bound:
      // There is a single bouncing path, so the lane is ignored.
      return RootType::BoundLineToBottomLane;
    case MoveType::Pendulum:
      return top ? RootType::PendulumToTopLane : RootType::PendulumToBottomLane;
  }
  // Reached by a move type that has no case above; the note then has no path.
  return RootType::None;
}

}  // namespace

std::string NotesPictureName(const NotesData& data, int stage, bool bigBoss) {
  const int code = ToInt(data.notesType);
  if (code >= MusicScoreSO::kFirstKindCode) return KindCodeName(data, stage);
  // Without a velocity the chart's own id is the number as it stands: stage, boss and attribute
  // add nothing to it.
  const int number =
      data.velocity == Velocity::None ? data.id : VelocityNumber(data, stage, bigBoss);
  return Name(LegacyPrefix(code), number);
}

PathChoice SpawnRootTypeOf(const NotesData& data, bool bossExists) {
  const bool top = data.lane == NotesLaneType::Top;
  const NotesType kind = data.notesType;
  // The middle lane counts as elsewhere and takes the second path. The choice is marked as a field
  // path; the boss branch below sets its own mark when it returns.
  const auto byLane = [top](RootType onTop, RootType elsewhere) {
    return PathChoice{top ? onTop : elsewhere, false};
  };
  if (IsAny(kind,
            {NotesType::SizeSNotesMoveStraight, NotesType::SizeMNotesMoveStraight,
             NotesType::SupriseNotes, NotesType::LongTapNotesStart, NotesType::LongTapNotesEnd,
             NotesType::ObstacleNotes, NotesType::HealingNotes, NotesType::ScoreUpNotes}))
    return byLane(RootType::StraightLineToTopLane, RootType::StraightLineToBottomLane);
  // The "Up" kinds run on the paths that come from the top and the "Down" kinds on those from the
  // bottom, for the boss's throws as well.
  if (IsAny(kind, {NotesType::SizeSNotesMoveCurveUp, NotesType::SizeMNotesMoveCurveUp}))
    return byLane(RootType::CurveLineTopToTop, RootType::CurveLineTopToBottom);
  if (IsAny(kind, {NotesType::SizeSNotesMoveCurveDown, NotesType::SizeMNotesMoveCurveDown}))
    return byLane(RootType::CurveLineBottomToTop, RootType::CurveLineBottomToBottom);
  if (IsAny(kind, {NotesType::SizeSNotesMoveBound, NotesType::SizeMNotesMoveBound}))
    return {RootType::BoundLineToBottomLane, false};
  // These kinds run along the middle whatever lane the chart gives them.
  if (IsAny(kind,
            {NotesType::MultiTapNotes, NotesType::BarrageNotesStart, NotesType::BarrageNotesEnd,
             NotesType::BeginBarrage, NotesType::EndBarrage, NotesType::MultiTap}))
    return {RootType::StraightLineToMiddleLane, false};
  if (bossExists) {
    // Starts as None and stays so for kinds that no test below matches, which lets them fall
    // through to the general rules.
    PathChoice boss;
    if (kind == NotesType::BossEnemyMoveCurveUpNotes)
      boss = byLane(RootType::CurveLineTopToTop, RootType::CurveLineTopToBottom);
    if (kind == NotesType::BossEnemyMoveCurveDownNotes)
      boss = byLane(RootType::CurveLineBottomToTop, RootType::CurveLineBottomToBottom);
    if (kind == NotesType::BossEnemyMoveBoundNotes) boss = {RootType::BoundLineToBottomLane, false};
    // A straight throw starts at the boss's hand; a thrown pendulum has no path.
    if (kind == NotesType::BossNormal && data.moveType != MoveType::Straight &&
        data.moveType != MoveType::Pendulum)
      boss = {LegacyPath(data.moveType, data.lane), false};
    // Keeps only the type found above and marks it as one of the boss's own paths.
    if (boss.type != RootType::None) return {boss.type, true};
  }
  // Normal is named apart so that it passes wherever its code lies; other kinds need a code above
  // 0 and below BossEntering.
  const int code = ToInt(kind);
  if ((code > 0 && code < ToInt(NotesType::BossEntering)) || kind == NotesType::Normal)
    return {LegacyPath(data.moveType, data.lane), false};
  // The default choice, type None on the field, means that the note has no path.
  return {};
}

}  // namespace TAVRO::RhythmGame::Notes
