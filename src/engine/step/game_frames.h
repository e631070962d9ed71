// The clock that rules written in frames count.
#pragma once

#include <cstdint>

#include "engine/step/waits.h"

namespace engine {

/// Frames of a 60 a second clock of game time, whatever the drawing rate: at 30 drawn frames a
/// second each holds two, and while the time scale is 0 none pass. A wait for some takes at least
/// a frame.
class [[nodiscard]] GameFrames final : public Wait {
 public:
  static constexpr int kPerSecond = 60;
  /// The fixed step of a rule that moves a value once per frame.
  static constexpr float kSeconds = 1.0f / kPerSecond;

  /// Since the start.
  static int64_t Count();
  /// Those that the current frame holds.
  static int ThisFrame();

  explicit GameFrames(int64_t count);
  bool await_ready() { return false; }
  bool IsOver() override;

 private:
  int64_t end_;
};

}  // namespace engine
