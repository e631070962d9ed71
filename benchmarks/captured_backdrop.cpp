#include <benchmark/benchmark.h>

#include "engine/render/bitmap_filters.h"

namespace engine {
namespace {

/// What a dialog's backdrop does to a picture of the screen: a quarter of its sides, then three
/// box filters. It runs once as a dialog opens.
void SoftenScreenCapture(benchmark::State& state) {
  Bitmap screen(1920, 1080, PixelFormat::Opaque);
  for (size_t i = 0; i < screen.pixels.size(); ++i) screen.pixels[i] = static_cast<uint8_t>(i * 7);
  for (auto _ : state) {
    Bitmap picture = Downsample(screen, 4);
    BoxBlur(picture, 3, 3);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(SoftenScreenCapture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
