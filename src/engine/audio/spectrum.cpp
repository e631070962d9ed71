/*
 * Weighs a block of samples by a window, runs FFmpeg's real transform over it and gives scaled
 * magnitudes. `For` builds a `Spectrum` on the first use of a size and window and keeps it, so its
 * weights, context and buffers are reused by later `Analyse` calls. Since `Analyse` writes into
 * those buffers, two threads must not use one instance at once.
 */
#include "engine/audio/spectrum.h"

#include <bit>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "engine/audio/ffmpeg_library.h"
#include "engine/base/global.h"

namespace engine {
namespace {

/// The weight of sample n of `size`, by the window's usual formula.
double Weight(FFTWindow window, size_t n, size_t size) {
  // Dividing by size - 1 puts a full turn on the last sample, which makes the window symmetrical:
  // Hanning gives 0 at both ends, Hamming 0.08.
  const double turn = 2 * std::numbers::pi * static_cast<double>(n) / static_cast<double>(size - 1);
  switch (window) {
    case FFTWindow::Rectangular:
      return 1;
    case FFTWindow::Triangle:
      return 1 - std::abs((static_cast<double>(n) - (size - 1) / 2.0) / (size / 2.0));
    case FFTWindow::Hamming:
      return 0.54 - 0.46 * std::cos(turn);
    case FFTWindow::Hanning:
      return 0.5 - 0.5 * std::cos(turn);
    case FFTWindow::Blackman:
      return 0.42 - 0.5 * std::cos(turn) + 0.08 * std::cos(2 * turn);
    case FFTWindow::BlackmanHarris:
      return 0.35875 - 0.48829 * std::cos(turn) + 0.14128 * std::cos(2 * turn) -
             0.01168 * std::cos(3 * turn);
  }
  return 1;
}

struct Spectra : std::map<std::pair<size_t, FFTWindow>, std::unique_ptr<Spectrum>> {};

}  // namespace

/// FFmpeg's real-to-complex transform and its aligned buffers.
struct Spectrum::Transform {
  explicit Transform(size_t size) : av(ffmpeg::Av()) {
    const float scale = 1;
    if (av.av_tx_init(&context, &run, AV_TX_FLOAT_RDFT, 0, static_cast<int>(size), &scale, 0) < 0) {
      throw std::runtime_error("the spectrum's transform cannot be made");
    }
    input = static_cast<float*>(av.av_malloc(size * sizeof(float)));
    // A real transform of `size` samples gives size / 2 + 1 values, from 0 to half the rate
    // inclusive: 65 for 128 samples, of which `Analyse` reads the first 64.
    output = static_cast<AVComplexFloat*>(av.av_malloc((size / 2 + 1) * sizeof(AVComplexFloat)));
  }
  ~Transform() {
    av.av_tx_uninit(&context);
    av.av_free(input);
    av.av_free(output);
  }

  const ffmpeg::Functions& av;
  AVTXContext* context = nullptr;
  av_tx_fn run = nullptr;
  float* input = nullptr;
  AVComplexFloat* output = nullptr;
};

Spectrum::Spectrum(size_t bins, FFTWindow window) {
  if (!std::has_single_bit(bins) || bins < kMinBins || bins > kMaxBins) {
    throw std::invalid_argument("a spectrum has a power of two of bins from 64 to 4096");
  }
  const size_t size = 2 * bins;
  weights_.resize(size);
  for (size_t n = 0; n < size; ++n) weights_[n] = static_cast<float>(Weight(window, n, size));
  transform_ = std::make_unique<Transform>(size);
}

Spectrum::~Spectrum() = default;

Spectrum& Spectrum::For(size_t bins, FFTWindow window) {
  // If the constructor throws, an empty entry stays behind, and the next call with the same key
  // tries again.
  std::unique_ptr<Spectrum>& kept = Global<Spectra>()[{bins, window}];
  if (!kept) kept = std::make_unique<Spectrum>(bins, window);
  return *kept;
}

void Spectrum::Analyse(std::span<const float> samples, std::span<float> magnitudes) {
  const size_t size = weights_.size();
  if (samples.size() != size || magnitudes.size() != bins()) {
    throw std::invalid_argument("a spectrum reads twice as many samples as it has bins");
  }
  for (size_t n = 0; n < size; ++n) transform_->input[n] = samples[n] * weights_[n];
  transform_->run(transform_->context, transform_->output, transform_->input, sizeof(float));
  // With 128 samples and a rectangular window, a sine of amplitude 1 on a bin sums to 64, which
  // this brings to 0.5.
  const float scale = 1.0f / static_cast<float>(size);
  for (size_t k = 0; k < magnitudes.size(); ++k) {
    magnitudes[k] = std::hypot(transform_->output[k].re, transform_->output[k].im) * scale;
  }
}

}  // namespace engine
