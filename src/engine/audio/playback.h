#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/mixer.h"

namespace engine {

/// One run through a sound.
class Playback : public Sounding {
 public:
  /// The playback clock: where in the sound it is.
  virtual double seconds() const = 0;
  /// The peak of the next few milliseconds, 0 to 1, whatever the gain; 0 while silent.
  virtual float Level() const = 0;

  std::atomic<bool> loop = false;

 protected:
  static constexpr size_t kLevelFrames = Samples::kRate / 60;

  /// Of the left channel, 0 to 1.
  static float PeakOf(std::span<const int16_t> samples);
};

/// Of a sound decoded whole.
class DecodedPlayback final : public Playback {
 public:
  DecodedPlayback(std::shared_ptr<const Samples> samples, double startSeconds);

  void Advance(size_t frames, float* mix) override;
  double seconds() const override { return static_cast<double>(position_) / Samples::kRate; }
  float Level() const override;

 private:
  std::shared_ptr<const Samples> samples_;
  std::atomic<size_t> position_;
};

}  // namespace engine
