#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

#include "engine/audio/samples.h"

namespace engine {

/// The latest sound that one emitter's sounds made, kept for whoever analyses it on the main
/// thread: the spectrum of the music, the mouth shapes of a voice. It holds what the sounds are
/// before volume and mute, and follows the mixer's clock, so a headless run hears the same as a
/// device does.
class SampleTap {
 public:
  /// Frames kept: enough for the largest analysis.
  static constexpr size_t kFrames = 8192;

  /// From the mixer: frames that begin at `frame` of the mixer's clock, channels in turn. What
  /// several sounds make at the same moment adds up.
  void Add(uint64_t frame, std::span<const int16_t> samples);
  /// The last `into.size()` samples of `channel` (at most kFrames) before frame `until` of the
  /// mixer's clock, oldest first, from -1 to 1; silence where nothing sounded.
  void Read(uint64_t until, int channel, std::span<float> into) const;

 private:
  mutable std::mutex mutex_;
  /// Frame f of the mixer's clock is at f % kFrames, for those in [end_ - kFrames, end_).
  std::array<std::array<float, kFrames>, Samples::kChannels> ring_{};
  uint64_t end_ = 0;
};

}  // namespace engine
