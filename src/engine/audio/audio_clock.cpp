/*
 * Smooths a jumping sound position into one that moves on once a frame.
 */
#include "engine/audio/audio_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/step/time.h"

namespace engine {

double AudioClock::Read(double heard, bool running) {
  const int64_t frame = Time::frameCount();
  if (frame == frame_) return shown_;
  if (frame_ < 0) {
    shown_ = heard;
  } else {
    double next = shown_ + (running ? Time::unscaledDeltaTime() : 0);
    const double behind = heard - next;
    // From 1.016 with 1.056 heard, a quarter of the 0.04 gives 1.026; with 1.2 heard it jumps
    // there.
    next = std::abs(behind) > kSnapSeconds ? heard : next + behind * kPull;
    shown_ = std::max(shown_, next);
  }
  frame_ = frame;
  return shown_;
}

}  // namespace engine
