/*
 * Answers questions about a chart from its rows and its name. The combo worth of a note kind is
 * defined once, and both the full-combo total and the running count in the play use it, so the two
 * stay in step.
 */
#include "rhythm_game/music_score/music_score_so.h"

#include <array>
#include <string_view>

namespace TAVRO::RhythmGame {

namespace {

using NotesType = MusicScoreSO::NotesType;

/// The charts that bring the big boss by their name alone; any other needs "大ボス" in its name.
constexpr std::array<std::string_view, 6> kBigBossChartNames = {
    "ボスエネミー確認(途中退場無し)", "ボスエネミー確認", "ノーツ確認",
    "実装済みノーツ確認譜面",         "ボスヘルプ確認",   "ステージ別ノーツ確認譜面"};
constexpr std::string_view kBigBossMark = "大ボス";

/// A lane's kind code, else its older code.
int CellCode(int kindCode, int legacyCode) { return kindCode != 0 ? kindCode : legacyCode; }

}  // namespace

// Long taps count at both start and end, 2 in all, while a barrage counts at its end. A kind not
// listed gives 0, so a new kind that should raise the combo must be added here, or both the
// maximum and the live combo leave it out.
int MusicScoreSO::GetComboCount(NotesType kind) {
  switch (kind) {
    case NotesType::MultiTap:
    case NotesType::MultiTapNotes:
      return 2;
    case NotesType::BeginLongTap:
    case NotesType::EndLongTap:
    case NotesType::ComboUp:
    case NotesType::EndBarrage:
    case NotesType::BossNormal:
    case NotesType::BossAttackRush:
    case NotesType::EndBossAttackBarrage:
    case NotesType::Normal:
    case NotesType::SizeSNotesMoveStraight:
    case NotesType::SizeSNotesMoveCurveUp:
    case NotesType::SizeSNotesMoveCurveDown:
    case NotesType::SizeSNotesMoveBound:
    case NotesType::SizeMNotesMoveStraight:
    case NotesType::SizeMNotesMoveCurveUp:
    case NotesType::SizeMNotesMoveCurveDown:
    case NotesType::SizeMNotesMoveBound:
    case NotesType::LongTapNotesStart:
    case NotesType::LongTapNotesEnd:
    case NotesType::BarrageNotesEnd:
    case NotesType::ComboUpNotes:
    case NotesType::BossEnemyMoveStraightNotes:
    case NotesType::BossEnemyMoveCurveUpNotes:
    case NotesType::BossEnemyMoveCurveDownNotes:
    case NotesType::BossEnemyMoveBoundNotes:
    case NotesType::BossEnemyBarrageAttackEnd:
      return 1;
    default:
      return 0;
  }
}

// Each lane of a row adds its own worth: a multi tap above a normal note gives 2 + 1 = 3. A lane
// with both codes set counts once, by its kind code.
int MusicScoreSO::GetMaxCombo() const {
  int combo = 0;
  for (const Param& row : paramList) {
    combo += GetComboCount(
        static_cast<NotesType>(CellCode(engine::ToInt(row.topLaneNotes), row.topLaneNotesType)));
    combo += GetComboCount(static_cast<NotesType>(
        CellCode(engine::ToInt(row.bottomLaneNotes), row.bottomLaneNotesType)));
  }
  return combo;
}

// The listed names must match in full, while the mark may stand anywhere in the name. The name is
// the one LoadAsync gave the chart, so renaming a chart asset can change the answer.
bool MusicScoreSO::IsBigBoss() const {
  for (const std::string_view known : kBigBossChartNames) {
    if (name == known) return true;
  }
  return name.find(kBigBossMark) != std::string::npos;
}

}  // namespace TAVRO::RhythmGame
