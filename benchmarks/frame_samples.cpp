#include "benchmarks/frame_samples.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numeric>
#include <thread>

#include "engine/host/headless_host.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/step/frame.h"

namespace {

constexpr double kMillisecondsPerSecond = 1e3;
constexpr int kMostFrames = 60 * 600;
// Leaves the workers that the frames wait for a little room, as a display's pace would.
constexpr auto kPauseBetweenFrames = std::chrono::microseconds(500);

double Percentile(std::vector<double>& sorted, double share) {
  const auto index = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

double LongestFrame(const std::function<bool()>& over, const std::function<void()>& frame) {
  double longest = 0;
  for (int count = 0; count < kMostFrames && !over(); ++count) {
    const auto start = std::chrono::steady_clock::now();
    if (frame) {
      frame();
    } else {
      engine::RunFrame(HeadlessHost::kFrameSeconds);
    }
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    longest = std::max(longest, spent.count());
    std::this_thread::sleep_for(kPauseBetweenFrames);
  }
  return longest;
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FrameSamples::Report(benchmark::State& state) {
  if (samples_.empty()) return;
  // Work that comes in bursts, as a decoder's does, shows in the mean rather than the median.
  const double total = std::accumulate(samples_.begin(), samples_.end(), 0.0);
  state.counters["mean_ms"] = total / static_cast<double>(samples_.size()) * kMillisecondsPerSecond;
  std::ranges::sort(samples_);
  state.counters["median_ms"] = Percentile(samples_, 0.5) * kMillisecondsPerSecond;
  state.counters["p99_ms"] = Percentile(samples_, 0.99) * kMillisecondsPerSecond;
}

void AsFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kSampledFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void MeasureFramesOutsideGl(benchmark::State& state, const std::function<void()>& before,
                            const std::function<void()>& after) {
  // The software driver's threads may still be drawing the frames that brought the scene up, and
  // the process's time would count them; reading the screen back waits until they are done.
  Renderer::Capture();
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  // A builder made here starts with no memory, and its first build grows every list of the
  // frame's passes to the scene's size, which is the benchmark's cost, not the scene's. The capture
  // above built the scene once, so building it again runs nothing of the game for the first time.
  builder.Build(*screen, passes);
  FrameSamples().Measure(
      state,
      [&] {
        if (before) before();
        engine::RunFrame(HeadlessHost::kFrameSeconds);
        builder.Build(*screen, passes);
      },
      [&] {
        if (after) after();
      });
}
