// What the game's own process holds, read from the kernel's record of it: the local server runs in
// a process of its own, as with ./run.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <string>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_scenes.h"
#include "benchmarks/room_date.h"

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

void ReportResident(benchmark::State& state) {
  state.counters["max_rss_mib"] = ResidentKibibytes("VmHWM") / kKibibytesPerMebibyte;
  state.counters["rss_mib"] = ResidentKibibytes("VmRSS") / kKibibytesPerMebibyte;
}

/// From the launch through the home and ten seconds in it. The peak is read before the game ends,
/// which frees what it held and so is no part of playing.
void PeakMemoryInHome(benchmark::State& state) {
  for (auto _ : state) {
    ResetPeakResident();
    GameSession game;
    game.ReachTitle();
    game.EnterHome();
    game.Frames(kSampledFrames);
    ReportResident(state);
  }
}
BENCHMARK(PeakMemoryInHome)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The busiest scenes, each at its busiest for as long as its frames are sampled.
struct BusyScene {
  const char* name;
  KeepBusy (*enter)(GameSession&);
};
constexpr size_t kMemoryRhythmNotes = 1000;
const std::array kBusyScenes = {
    BusyScene{"DanceBattle", InBusyBattle},
    BusyScene{"RhythmGame1000Notes",
              [](GameSession& game) { return InDenseRhythmGame(game, kMemoryRhythmNotes); }},
    BusyScene{"GachaReveal", InGachaReveal},
    BusyScene{"QuestMap", InLongQuestMap},
    BusyScene{"RoomDate3D",
              [](GameSession& game) {
                game.ReachTitle();
                game.EnterHome();
                InRoomWithTwoTalking(game);
                return KeepBusy{};
              }},
    BusyScene{"WeeklyGame", InBusyWeeklyGame},
};

/// From the launch through the home into the scene, and ten seconds of it, drawn. Run alone, as
/// the figures are given: what an earlier benchmark freed may stay with the process.
void PeakMemoryInScene(benchmark::State& state, const BusyScene& scene) {
  for (auto _ : state) {
    ResetPeakResident();
    GameSession game;
    const KeepBusy keepBusy = scene.enter(game);
    for (int frame = 0; frame < kSampledFrames; ++frame) {
      if (keepBusy) keepBusy();
      game.Frame();
    }
    ReportResident(state);
  }
}

[[maybe_unused]] const bool kBusySceneBenchmarks = [] {
  for (const BusyScene& scene : kBusyScenes) {
    benchmark::RegisterBenchmark((std::string("PeakMemoryIn") + scene.name).c_str(),
                                 PeakMemoryInScene, scene)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
