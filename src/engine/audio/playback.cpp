/*
 * Plays a sound that is wholly in memory by moving a frame position through its samples. The mixer
 * moves the position in Advance, while seconds and Level read it through an atomic.
 */
#include "engine/audio/playback.h"

#include <algorithm>

namespace engine {

float Playback::PeakOf(std::span<const int16_t> samples) {
  int peak = 0;
  for (size_t i = 0; i < samples.size(); i += Samples::kChannels) {
    // The sample is widened to int first, so -32768 gives 32768 and a peak of exactly 1.
    peak = std::max(peak, std::abs(samples[i]));
  }
  return peak / Samples::kFullScale;
}

DecodedPlayback::DecodedPlayback(std::shared_ptr<const Samples> samples, double startSeconds)
    : samples_(std::move(samples)),
      position_(std::clamp(startSeconds, 0.0, samples_->seconds()) * Samples::kRate) {}

void DecodedPlayback::Advance(size_t frames, float* mix) {
  const size_t length = samples_->frames();
  size_t position = position_;
  while (frames > 0 && !ended) {
    const size_t count = std::min(frames, length - position);
    Hear(mix, std::span(samples_->data)
                  .subspan(position * Samples::kChannels, count * Samples::kChannels));
    frames -= count;
    position += count;
    if (position < length) break;
    // With 100 frames, position 90 and 30 asked for, 10 are heard, then 20 from the start. An
    // empty sound ends even when looped, as it would otherwise spin here forever.
    if (loop && length > 0) {
      position = 0;
    } else {
      ended = true;
    }
  }
  position_ = position;
}

float DecodedPlayback::Level() const {
  if (paused || held || ended) return 0;
  const size_t start = position_;
  const size_t end = std::min(start + kLevelFrames, samples_->frames());
  return PeakOf(std::span(samples_->data)
                    .subspan(start * Samples::kChannels, (end - start) * Samples::kChannels));
}

}  // namespace engine
