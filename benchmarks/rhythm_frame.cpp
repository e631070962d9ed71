// What a frame of the rhythm game costs at its busiest: the boss on the field and the notes of a
// dense chart on their way to the two lanes, played by the automatic player.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_scenes.h"
#include "engine/scene/scenes.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/notes/notes_object.h"
#include "rhythm_game/rhythm_game_option.h"
#include "tests/support/dense_rhythm_chart.h"

namespace {

using RhythmMain = TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::MusicScoreSO;

constexpr int kRhythmHardMiddleBoss = 2;
/// The seconds a note takes from its entry to the lanes, and so the stretch of chart on screen.
constexpr int kRhythmTravelMsec =
    static_cast<int>(TAVRO::RhythmGame::NotesManager::DefaultTimeRequiredToHitPoint * 1000);
/// The chart outlasts the filling of the lanes and the sampled frames after it.
constexpr int kRhythmChartMsec = 14'000;
/// Notes on screen in a busy chart as players meet it, and the most the game is built for.
constexpr int kRhythmNotesOfAPlayer = 150;
constexpr int kRhythmNotesAtMost = 1000;
/// Up to a fiftieth of the notes may be between their judgement and their leaving.
constexpr size_t kRhythmFillMargin = 50;

size_t NotesOnTheirWay(const TAVRO::RhythmGame::NotesManager& notes) {
  size_t count = 0;
  for (const auto& note : notes.NotesList()) count += note->isMoving() && !note->isEnded();
  return count;
}

}  // namespace

KeepBusy InDenseRhythmGame(GameSession& game, size_t notes) {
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
  const Ref<TAVRO::RhythmGame::NotesManager> manager = main->notesManager();
  manager->LoadMusicScore(
      DenseRhythmChart(*main->LoadedMusicScore(),
                       static_cast<int64_t>(notes) * kRhythmChartMsec / kRhythmTravelMsec,
                       static_cast<int64_t>(notes)),
      0, {MusicScoreSO::NotesAttribute::Pride, MusicScoreSO::NotesAttribute::Lust});
  manager->SetAutoPerformanceFlg(true);
  // The notes already judged leave the lanes as new ones come in, a few short of the full count.
  const size_t filled = notes - notes / kRhythmFillMargin;
  game.WaitUntil([&] { return manager->BossEnemy() && NotesOnTheirWay(*manager) >= filled; },
                 "the boss and the notes");
  return {};
}

namespace {

/// As many notes on screen as `state.range(0)` gives.
void RhythmGameFrameOutsideGl(benchmark::State& state) {
  GameSession game;
  InDenseRhythmGame(game, static_cast<size_t>(state.range(0)));
  MeasureFramesOutsideGl(state);
  const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
  state.counters["notes"] =
      static_cast<double>(NotesOnTheirWay(*scene->GetComponent<RhythmMain>()->notesManager()));
}
BENCHMARK(RhythmGameFrameOutsideGl)
    ->Arg(kRhythmNotesOfAPlayer)
    ->Arg(kRhythmNotesAtMost)
    ->Apply(AsFrames);

}  // namespace
