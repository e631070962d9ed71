// What the game costs while the player only looks: the CPU on a still screen and the memory held.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"

namespace {

constexpr double kBytesPerMebibyte = 1 << 20;
constexpr double kBytesPerKibibyte = 1 << 10;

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

/// The process's peak resident memory in kibibytes, from the kernel's record.
double PeakResidentKibibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789")));
  }
  return 0;
}

/// Forgets the peak of the benchmarks that ran before, so that this one's own is measured.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// From the launch through the home and ten seconds in it, the in-process server included.
void PeakMemoryInHome(benchmark::State& state) {
  constexpr int kHomeFrames = 600;
  for (auto _ : state) {
    ResetPeakResident();
    GameSession game;
    game.ReachTitle();
    game.EnterHome();
    game.Frames(kHomeFrames);
  }
  state.counters["max_rss_mib"] = PeakResidentKibibytes() * kBytesPerKibibyte / kBytesPerMebibyte;
}
BENCHMARK(PeakMemoryInHome)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
