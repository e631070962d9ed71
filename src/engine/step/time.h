#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. It moves only between frames.
class Time {
 public:
  /// The length of this frame in game time: at most a third of a second, times the time scale.
  static float deltaTime();
  static float unscaledDeltaTime();
  /// The sums of those two.
  static float time() { return static_cast<float>(preciseTime()); }
  static double preciseTime();
  static float unscaledTime();
  /// All time that has passed, also while the game was in the background.
  static double realtimeSinceStartup();
  static int64_t frameCount();

  static float timeScale();
  static void SetTimeScale(float scale);

  /// Begins a frame; RunFrame calls it.
  static void Advance(double realSeconds);
  /// Adds real time in which no frame ran.
  static void Skip(double realSeconds);
};

}  // namespace engine
