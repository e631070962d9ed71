// How long a player waits after starting the game. Each launch is timed on the wall clock, since
// the loading threads and the server's replies count as much as the main thread.
#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/game_session.h"

namespace {

constexpr int kLaunches = 3;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// From the root scene of a first start, on an empty data folder, to the first frame of the title
/// that takes the tap.
void LaunchToFirstTitleFrame(benchmark::State& state) {
  for (auto _ : state) {
    GameSession game;
    const auto start = std::chrono::steady_clock::now();
    game.ReachTitle();
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(LaunchToFirstTitleFrame)
    ->Iterations(kLaunches)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// From the root scene to the home character's greeting, with the title tapped as soon as it can
/// be, on a data folder that an earlier visit to the home filled.
void LaunchToHomeWithWarmCache(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  for (auto _ : state) {
    game.Relaunch();
    const auto start = std::chrono::steady_clock::now();
    game.ReachTitle();
    game.EnterHome();
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(LaunchToHomeWithWarmCache)
    ->Iterations(kLaunches)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
