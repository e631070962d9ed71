// Game time handed out in steps, for slow motions that need not move each frame.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/step/time.h"

namespace engine {

/// The steps fall on the same frames for every motion of a rate, so that the screen changes
/// that often and not once for each of them.
class MotionSteps {
 public:
  /// The seconds to move by now, of `seconds` more that passed: none until game time reaches the
  /// next whole step of 1/`perSecond`, and all of them at once when `perSecond` is 0.
  float Take(float seconds, float perSecond) {
    // So that five frames of 1/60 s make a step of 1/12 s, however they were rounded.
    constexpr double kTolerance = 1e-4;
    if (perSecond <= 0) return seconds;
    owed_ += seconds;
    const auto step =
        static_cast<int64_t>(std::floor(Time::preciseTime() * perSecond + kTolerance));
    if (step == lastStep_) return 0;
    lastStep_ = step;
    const float owed = owed_;
    owed_ = 0;
    return owed;
  }
  void Reset() { owed_ = 0; }

 private:
  float owed_ = 0;
  int64_t lastStep_ = -1;
};

}  // namespace engine
