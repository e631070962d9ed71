// What the game's own process holds, read from the kernel's record of it: the local server runs in
// a process of its own, as with ./run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "benchmarks/game_session.h"

namespace {

constexpr double kKibibytesPerMebibyte = 1 << 10;

/// In kibibytes; `field` is one of /proc/self/status, such as "VmHWM" for the peak.
double ResidentKibibytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':') {
      return std::stod(line.substr(line.find_first_of("0123456789")));
    }
  }
  return 0;
}

/// Forgets the peak of the benchmarks that ran before, so that this one's own is measured.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// From the launch through the home and ten seconds in it. The peak is read before the game ends,
/// which frees what it held and so is no part of playing.
void PeakMemoryInHome(benchmark::State& state) {
  constexpr int kHomeFrames = 600;
  for (auto _ : state) {
    ResetPeakResident();
    GameSession game;
    game.ReachTitle();
    game.EnterHome();
    game.Frames(kHomeFrames);
    state.counters["max_rss_mib"] = ResidentKibibytes("VmHWM") / kKibibytesPerMebibyte;
    state.counters["rss_mib"] = ResidentKibibytes("VmRSS") / kKibibytesPerMebibyte;
  }
}
BENCHMARK(PeakMemoryInHome)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
