// What the game costs while the player only looks: the CPU on a still screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"

namespace {

/// Frames paced at sixty a second, as a screen's refresh paces them.
void PacedFrames(GameSession& game, std::chrono::seconds length) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(HeadlessHost::kFrameSeconds));
  const auto end = Clock::now() + length;
  for (auto next = Clock::now() + frame; next < end; next += frame) {
    game.Frame();
    std::this_thread::sleep_until(next);
  }
}

/// The home once the character has finished speaking, with nothing touched. The share of one
/// core over real time.
void IdleCpuOnStillHome(benchmark::State& state) {
  constexpr auto kWatched = std::chrono::seconds(3);
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    PacedFrames(game, kWatched);
    cpu += ProcessCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["core_percent"] = 100 * cpu / wall;
}
BENCHMARK(IdleCpuOnStillHome)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
