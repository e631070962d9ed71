#pragma once

#include <cstdint>

namespace engine {

/// The game's random numbers: main thread only, and not for secrets.
class Random {
 public:
  static void Seed(uint32_t seed);
  /// In [min, max); `min` when the range is empty.
  static int Range(int min, int max);
  /// In [min, max].
  static float Range(float min, float max);
  static float Value() { return Range(0.0f, 1.0f); }
};

}  // namespace engine
