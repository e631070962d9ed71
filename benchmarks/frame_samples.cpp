#include "benchmarks/frame_samples.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr double kMillisecondsPerSecond = 1e3;

double Percentile(std::vector<double>& sorted, double share) {
  const auto index = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FrameSamples::Report(benchmark::State& state) {
  if (samples_.empty()) return;
  std::ranges::sort(samples_);
  state.counters["median_ms"] = Percentile(samples_, 0.5) * kMillisecondsPerSecond;
  state.counters["p99_ms"] = Percentile(samples_, 0.99) * kMillisecondsPerSecond;
}
