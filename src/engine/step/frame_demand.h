// Whether the next frame has work, so that a host may rest while the screen is still.
#pragma once

#include <optional>

namespace engine {

/// What moves on its own says so in each frame in which it moves, and steps that go on say so
/// too. A frame in which nothing did, and no work is pending, leaves the screen as it is until
/// input comes or a step's time is up.
class FrameDemand {
 public:
  /// The next frame should follow this one without rest.
  static void Continue();
  /// Whether something said Continue since the last frame began, or work is pending.
  static bool IsBusy();
  /// Real seconds until the earliest wait of a step for time is over, if a step waits for time.
  static std::optional<double> SecondsUntilTimer();

  /// For the frame loop, as a frame begins and ends.
  static void BeginFrame();
  static void EndFrame();
};

}  // namespace engine
