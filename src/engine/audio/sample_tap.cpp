/*
 * Keeps a ring of the latest frames, addressed by the mixer's clock, which Add sums into and Read
 * copies from under one mutex.
 */
#include "engine/audio/sample_tap.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void SampleTap::Add(uint64_t frame, std::span<const int16_t> samples) {
  const uint64_t stop = frame + samples.size() / Samples::kChannels;
  const std::lock_guard lock(mutex_);
  // Frames not heard before begin as silence: a gap between sounds stays silent.
  for (uint64_t f = std::max(end_, stop > kFrames ? stop - kFrames : 0); f < stop; ++f) {
    for (auto& channel : ring_) channel[f % kFrames] = 0;
  }
  end_ = std::max(end_, stop);
  const uint64_t oldest = end_ > kFrames ? end_ - kFrames : 0;
  for (uint64_t f = std::max(frame, oldest); f < stop; ++f) {
    const int16_t* source = &samples[(f - frame) * Samples::kChannels];
    for (size_t c = 0; c < ring_.size(); ++c)
      ring_[c][f % kFrames] += source[c] / Samples::kFullScale;
  }
}

void SampleTap::Read(uint64_t until, int channel, std::span<float> into) const {
  if (into.size() > kFrames) throw std::out_of_range("a sample tap keeps fewer frames");
  const auto& samples = ring_.at(static_cast<size_t>(channel));
  const std::lock_guard lock(mutex_);
  const uint64_t oldest = end_ > kFrames ? end_ - kFrames : 0;
  for (size_t i = 0; i < into.size(); ++i) {
    const uint64_t back = into.size() - i;
    // For 4 samples until frame 10, frames 6 to 9 are read. The first test keeps the unsigned
    // subtraction from wrapping near the clock's start.
    const bool kept = until >= back && until - back >= oldest && until - back < end_;
    into[i] = kept ? samples[(until - back) % kFrames] : 0;
  }
}

}  // namespace engine
