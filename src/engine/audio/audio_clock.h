#pragma once

#include <cstdint>

namespace engine {

/// A sound's position as a music game reads it. The device takes sound in bursts of its buffer,
/// so the position it leaves behind jumps and stands by turns, and the device's rate drifts from
/// the frame clock. This clock runs on with the frames, is pulled towards the position a little
/// each frame, jumps to it when the two part by more than kSnapSeconds (a stall, a lost device),
/// and never goes back.
class AudioClock {
 public:
  static constexpr double kSnapSeconds = 0.1;
  /// The share of the distance to the position that one frame makes good.
  static constexpr double kPull = 0.25;

  /// `heard` is the seconds heard so far; `running`, whether the sound moves on now. Further reads
  /// in the same frame give the same.
  double Read(double heard, bool running);

 private:
  int64_t frame_ = -1;
  double shown_ = 0;
};

}  // namespace engine
