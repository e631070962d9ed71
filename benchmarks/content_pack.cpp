// The pack tool on the whole source tree: from an empty cache, and again with nothing changed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/base/files.h"

namespace {

// Runs the tool through the shell and returns wall time in seconds, or -1 if it exits with an
// error. XDG_CACHE_HOME keeps the run off the user's own cache. The paths stand in single quotes,
// so they must not contain one.
double SecondsToPack(const engine::Path& cache, const engine::Path& output) {
  const std::string command = fmt::format(
      "XDG_CACHE_HOME='{}' '{}' --source '{}' --output '{}' > /dev/null 2>&1", cache.string(),
      (engine::ProgramDir() / "pack").string(), engine::ProjectDir().string(), output.string());
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Pack(benchmark::State& state) {
  const engine::Path scratch = std::filesystem::temp_directory_path() / "tavro-bench-pack";
  for (auto _ : state) {
    std::filesystem::remove_all(scratch);
    // The order matters: this run fills the cache and output that the next one finds unchanged.
    state.counters["clean_s"] = SecondsToPack(scratch / "cache", scratch / "packed");
    state.counters["unchanged_s"] = SecondsToPack(scratch / "cache", scratch / "packed");
  }
  std::filesystem::remove_all(scratch);
}
BENCHMARK(Pack)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
