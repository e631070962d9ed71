// What a frame of the rhythm game costs at its busiest: the boss on the field and some 150 notes on
// their way to the two lanes, played by the automatic player.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/step/frame.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/notes/notes_object.h"
#include "rhythm_game/rhythm_game_option.h"

namespace {

using RhythmMain = TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::MusicScoreSO;
using RhythmChartRow = MusicScoreSO::Param;

constexpr int kRhythmHardMiddleBoss = 2;
constexpr int kRhythmBossEntersMsec = 300;
constexpr int kRhythmFirstNoteMsec = 1000;
/// A note every 8 ms, the lanes in turn: the 1.25 s of travel hold about 150 of them.
constexpr int kRhythmNoteSpacingMsec = 8;
constexpr int kRhythmDenseNotes = 3000;
constexpr size_t kRhythmNotesOnScreen = 150;

bool IsLegacyKind(int kind, MusicScoreSO::NotesType type) { return kind == ToInt(type); }

/// The row of `chart` that `pick` takes first.
template <class Pick>
RhythmChartRow FirstRow(const MusicScoreSO& chart, Pick pick) {
  for (const RhythmChartRow& row : chart.paramList) {
    if (pick(row)) return row;
  }
  throw std::runtime_error("the practice chart lacks a row the benchmark copies");
}

/// The practice chart's own rows, packed: its boss comes in at once and the notes follow densely.
MusicScoreSO DenseChart(const MusicScoreSO& practice) {
  using Kind = MusicScoreSO::NotesType;
  RhythmChartRow boss = FirstRow(practice, [](const RhythmChartRow& row) {
    return IsLegacyKind(row.topLaneNotesType, Kind::BossEntering);
  });
  const RhythmChartRow top = FirstRow(practice, [](const RhythmChartRow& row) {
    return IsLegacyKind(row.topLaneNotesType, Kind::Normal) && row.bottomLaneNotesType == 0;
  });
  const RhythmChartRow bottom = FirstRow(practice, [](const RhythmChartRow& row) {
    return IsLegacyKind(row.bottomLaneNotesType, Kind::Normal) && row.topLaneNotesType == 0;
  });
  MusicScoreSO chart;
  chart.name = practice.name;
  chart.soundID = practice.soundID;
  boss.msec = kRhythmBossEntersMsec;
  chart.paramList.Add(boss);
  for (int i = 0; i < kRhythmDenseNotes; ++i) {
    RhythmChartRow row = i % 2 == 0 ? top : bottom;
    row.msec = kRhythmFirstNoteMsec + i * kRhythmNoteSpacingMsec;
    chart.paramList.Add(row);
  }
  return chart;
}

size_t NotesOnTheirWay(const TAVRO::RhythmGame::NotesManager& notes) {
  size_t count = 0;
  for (const auto& note : notes.NotesList()) count += note->isMoving() && !note->isEnded();
  return count;
}

/// RunFrame and the building of the frame's passes, without the GL driver.
void RhythmGameFrameOutsideGl(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  TAVRO::RhythmGame::RhythmGameOption::SetOptionForOpenTest(kRhythmHardMiddleBoss, 0);
  Scenes::Load("SceneRhythmGame");
  Ref<RhythmMain> main;
  game.WaitUntil(
      [&] {
        const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
        main = scene ? scene->GetComponent<RhythmMain>() : nullptr;
        return main && main->currentState() == RhythmMain::State::GameMain;
      },
      "the play");
  const Ref<TAVRO::RhythmGame::NotesManager> notes = main->notesManager();
  notes->LoadMusicScore(DenseChart(*main->LoadedMusicScore()), 0,
                        {MusicScoreSO::NotesAttribute::Pride, MusicScoreSO::NotesAttribute::Lust});
  notes->SetAutoPerformanceFlg(true);
  game.WaitUntil(
      [&] { return notes->BossEnemy() && NotesOnTheirWay(*notes) >= kRhythmNotesOnScreen; },
      "the boss and the notes");
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  FrameSamples().Measure(state, [&] {
    RunFrame(HeadlessHost::kFrameSeconds);
    builder.Build(*screen, passes);
  });
  state.counters["notes"] = static_cast<double>(NotesOnTheirWay(*notes));
}
BENCHMARK(RhythmGameFrameOutsideGl)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
