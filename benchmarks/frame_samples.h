// Per-frame costs gathered by hand, for the benchmarks whose frames differ from one another.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

/// Runs frames until `over`, ten minutes of them at most, and gives the longest one's wall time in
/// milliseconds. `frame` runs one frame: by default the engine's alone, undrawn.
double LongestFrame(const std::function<bool()>& over, const std::function<void()>& frame = {});

/// The CPU time of the whole process, all threads included, in seconds.
double ProcessCpuSeconds();

/// Times each iteration by the CPU it takes and reports the median and the 99th percentile.
class FrameSamples {
 public:
  /// Runs `frame` once per iteration and gives its CPU time to the benchmark as the iteration's.
  template <class Work>
  void Measure(benchmark::State& state, Work frame) {
    Measure(state, frame, [] {});
  }

  /// As above, with `reset` run after each iteration outside its time (pausing the benchmark's
  /// own timer would not take it out of a time given by hand).
  template <class Work, class Reset>
  void Measure(benchmark::State& state, Work frame, Reset reset) {
    for (auto _ : state) {
      const double start = ProcessCpuSeconds();
      frame();
      const double seconds = ProcessCpuSeconds() - start;
      samples_.push_back(seconds);
      state.SetIterationTime(seconds);
      reset();
    }
    Report(state);
  }

 private:
  void Report(benchmark::State& state);

  std::vector<double> samples_;
};

/// Enough frames for a 99th percentile: ten seconds at sixty a second.
constexpr int kSampledFrames = 600;

/// Samples a benchmark's frames: kSampledFrames of them, each timed by FrameSamples.
void AsFrames(benchmark::internal::Benchmark* benchmark);

/// Samples RunFrame and the building of the frame's passes, as for drawing, without the GL driver,
/// at the window's size. `before` runs inside each frame's time, as the scene's own work would;
/// `after` outside it.
void MeasureFramesOutsideGl(benchmark::State& state, const std::function<void()>& before = {},
                            const std::function<void()>& after = {});
