// What the game costs while the player only looks: the CPU on a still screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "content/localize/localize_manager.h"
#include "engine/host/frame_pacer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/step/frame.h"

namespace {

using Clock = FramePacer::Clock;

/// Frames on the real clock, paced as the window host paces them: one each refresh while the
/// screen moves, and on a still screen only when something is due.
void PacedFrames(std::chrono::seconds length) {
  FramePacer pacer;
  Clock::time_point last = Clock::now();
  const Clock::time_point end = last + length;
  for (;;) {
    std::this_thread::sleep_until(std::min(pacer.due(), end));
    const Clock::time_point now = Clock::now();
    if (now >= end) return;
    RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    pacer.FrameEnded(Renderer::DrawFrame(), Screen::targetFrameRate());
  }
}

/// The share of one core over real time while nothing is touched.
void MeasureIdle(benchmark::State& state) {
  constexpr auto kWatched = std::chrono::seconds(3);
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuSeconds();
    PacedFrames(kWatched);
    cpu += ProcessCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["core_percent"] = 100 * cpu / wall;
}

/// The home once the character has finished speaking.
void IdleCpuOnStillHome(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  MeasureIdle(state);
}
BENCHMARK(IdleCpuOnStillHome)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The settings app over the home, once its menu has come in: a screen on which nothing moves.
void IdleCpuOnSettings(benchmark::State& state) {
  constexpr int kOpeningFrames = 60;
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  game.driver.Tap("HomeHeader/Counters/Option");
  game.driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("OPTION_SYSTEM_TITLE")));
  game.Frames(kOpeningFrames);
  MeasureIdle(state);
}
BENCHMARK(IdleCpuOnSettings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
