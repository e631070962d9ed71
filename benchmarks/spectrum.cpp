#include "engine/audio/spectrum.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/sample_tap.h"

namespace engine {
namespace {

/// What a music background pays each frame: the latest sound read from its tap, windowed and
/// transformed into 4096 bins. Under 0.3 ms.
void SpectrumOf4096Bins(benchmark::State& state) {
  SampleTap tap;
  std::vector<int16_t> music(SampleTap::kFrames * Samples::kChannels);
  for (size_t i = 0; i < music.size(); ++i) {
    music[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.01));
  }
  tap.Add(0, music);
  Spectrum spectrum(Spectrum::kMaxBins, FFTWindow::BlackmanHarris);
  std::vector<float> samples(2 * Spectrum::kMaxBins);
  std::vector<float> bins(Spectrum::kMaxBins);
  for (auto _ : state) {
    tap.Read(SampleTap::kFrames, 0, samples);
    spectrum.Analyse(samples, bins);
    benchmark::DoNotOptimize(bins.data());
  }
}
BENCHMARK(SpectrumOf4096Bins)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
