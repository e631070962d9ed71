/*
 * Builds a chart from three rows of the practice chart: the boss's entry, a plain note on the top
 * lane alone and one on the bottom lane alone. Only their times are rewritten, so the other
 * columns stay as the practice chart has them, and a missing row throws before anything is built.
 */
#include "tests/support/dense_rhythm_chart.h"

#include <stdexcept>

#include "rhythm_game/notes/notes_manager.h"

namespace {

using TAVRO::RhythmGame::MusicScoreSO;
using ChartRow = MusicScoreSO::Param;

constexpr int kBossEntersMsec = 300;
constexpr int kFirstNoteMsec = 1000;
/// The time a note takes from its entry to the lanes.
constexpr int kTravelMsec =
    static_cast<int>(TAVRO::RhythmGame::NotesManager::DefaultTimeRequiredToHitPoint * 1000);

bool IsLegacyKind(int kind, MusicScoreSO::NotesType type) { return kind == ToInt(type); }

/// The row of `chart` that `pick` takes first.
template <class Pick>
ChartRow FirstRow(const MusicScoreSO& chart, Pick pick) {
  for (const ChartRow& row : chart.paramList) {
    if (pick(row)) return row;
  }
  throw std::runtime_error("the practice chart lacks a row the dense chart copies");
}

}  // namespace

MusicScoreSO DenseRhythmChart(const MusicScoreSO& practice, int64_t notes, int64_t onScreen) {
  using Kind = MusicScoreSO::NotesType;
  ChartRow boss = FirstRow(practice, [](const ChartRow& row) {
    return IsLegacyKind(row.topLaneNotesType, Kind::BossEntering);
  });
  const ChartRow top = FirstRow(practice, [](const ChartRow& row) {
    return IsLegacyKind(row.topLaneNotesType, Kind::Normal) && row.bottomLaneNotesType == 0;
  });
  const ChartRow bottom = FirstRow(practice, [](const ChartRow& row) {
    return IsLegacyKind(row.bottomLaneNotesType, Kind::Normal) && row.topLaneNotesType == 0;
  });
  MusicScoreSO chart;
  chart.name = practice.name;
  chart.soundID = practice.soundID;
  boss.msec = kBossEntersMsec;
  chart.paramList.Add(boss);
  for (int64_t i = 0; i < notes; ++i) {
    ChartRow row = i % 2 == 0 ? top : bottom;
    // Multiplying before dividing keeps rounding from adding up: with a travel time of 2000 ms and
    // `onScreen` 3, the notes fall at 1000, 1666 and 2333. `onScreen` must not be zero.
    row.msec = kFirstNoteMsec + static_cast<int>(i * kTravelMsec / onScreen);
    chart.paramList.Add(row);
  }
  return chart;
}
