// When a host on the real clock runs its next frame.
#pragma once

#include <chrono>

namespace engine {

/// One frame each refresh while anything moves, changes or is pending. On a still screen none,
/// until input comes or the first step that waits for time is due. A step may also wait on a
/// condition that nothing announces, or look each frame for work, so a still screen is looked at
/// again ten times a second.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// The longest rest between two frames.
  static constexpr std::chrono::milliseconds kLongestRest{100};

  /// Call after each frame, saying whether it changed the picture.
  void FrameEnded(bool drew, int framesPerSecond);
  /// Until then the host may sleep; while resting, input ends the sleep early.
  Clock::time_point due() const { return due_; }
  /// Whether the last frame left the screen still.
  bool isResting() const { return resting_; }

 private:
  Clock::time_point due_ = Clock::now();
  bool resting_ = false;
};

}  // namespace engine
