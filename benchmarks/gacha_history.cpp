// The CPU the gacha's draw history costs to open, and a frame of it while the player scrolls, for
// 20 rows and for 1,000: only the rows in view exist, so both should cost the same either way.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "benchmarks/scroll_sweep.h"
#include "core/app/app_scene_manager.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gacha/entry.h"
#include "gacha/history/modal_history.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "net/api/gacha.h"
#include "net/response_cache.h"

namespace {

using TAVRO::Gacha::Modal::ModalHistory;
using TAVRO::Network::Api::GachaGetList;
using History = TAVRO::Network::Response::Gacha::History;

/// Frames the dialog takes to lay its rows out.
constexpr int kLayoutFrames = 2;

/// The gacha app with a history of `count` rows, copied from the account's own, a minute apart.
void OpenGachaWithHistory(GameSession& game, int count) {
  game.ReachTitle();
  game.EnterHome();
  TAVRO::SceneGacha::SceneGacha::PlayGachaScene(-1);
  game.WaitUntil(
      [] {
        return TAVRO::Network::ResponseCache::Get<GachaGetList>() &&
               !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
      },
      "the gacha app");
  game.Frames(60);
  auto& history = TAVRO::Network::ResponseCache::Get<GachaGetList>()->gacha->history;
  const std::vector<Shared<History>> own(history.begin(), history.end());
  history = {};
  const DateTime first = own.front()->Date();
  for (int i = 0; i < count; ++i) {
    auto row = MakeShared<History>(*own[static_cast<size_t>(i) % own.size()]);
    row->date = (first - engine::TimeSpan::FromMinutes(i)).ToString();
    history.Add(row);
  }
}

Ref<ModalHistory> OpenHistory(GameSession& game) {
  const Ref<ModalHistory> dialog = TAVRO::Gacha::Modal::Manager::GetHistoryModal();
  dialog->Init(nullptr);
  game.Frames(kLayoutFrames);
  return dialog;
}

/// Making the dialog and laying out the rows in view.
void GachaHistoryOpen(benchmark::State& state) {
  GameSession game;
  OpenGachaWithHistory(game, static_cast<int>(state.range(0)));
  Ref<ModalHistory> dialog;
  FrameSamples().Measure(
      state, [&] { dialog = OpenHistory(game); },
      [&] {
        Destroy(dialog->gameObject());
        game.Frames(1);
      });
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(GachaHistoryOpen)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A frame while the history glides up and down over its first screens.
void GachaHistoryScrollFrame(benchmark::State& state) {
  GameSession game;
  OpenGachaWithHistory(game, static_cast<int>(state.range(0)));
  const Ref<ModalHistory> dialog = OpenHistory(game);
  game.Frames(60);
  MeasureScrollSweep(state, dialog->GetComponentInChildren<ScrollRect>());
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(GachaHistoryScrollFrame)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
