#pragma once

#include <cstdint>

namespace TAVRO::RoomDate {

/// The one generator of the dates' draws: the map's placement, the hub's picks and the scripts'
/// random parameters. Tests seed it to replay a draw.
class DateRandom {
 public:
  static void Seed(uint32_t seed);
  /// An integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  /// A real number in [min, max].
  static float Range(float min, float max);
};

}  // namespace TAVRO::RoomDate
