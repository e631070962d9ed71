#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/reflect/enum.h"

namespace engine {

/// How the samples are weighed towards the ends of what is analysed, trading the sharpness of a
/// peak against how far it leaks into its neighbours.
ENUM(FFTWindow, Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris)

/// The strength of each frequency in the last samples of a sound. Bin k stands for k × rate ÷
/// (2 × bins), so the bins reach from 0 to half the rate; it reads |X(k)| ÷ (2 × bins), so a sine
/// of amplitude 1 on a bin's frequency reads half the window's mean weight.
class Spectrum {
 public:
  static constexpr size_t kMinBins = 64;
  static constexpr size_t kMaxBins = 4096;

  /// `bins` is a power of two from kMinBins to kMaxBins; others throw std::invalid_argument.
  Spectrum(size_t bins, FFTWindow window);
  ~Spectrum();
  Spectrum(const Spectrum&) = delete;
  Spectrum& operator=(const Spectrum&) = delete;

  /// One shared per size and window, for the main thread.
  static Spectrum& For(size_t bins, FFTWindow window);

  size_t bins() const { return weights_.size() / 2; }
  /// Of 2 × bins samples, oldest first, into `magnitudes`, which holds bins.
  void Analyse(std::span<const float> samples, std::span<float> magnitudes);

 private:
  struct Transform;

  std::vector<float> weights_;
  std::unique_ptr<Transform> transform_;
};

}  // namespace engine
