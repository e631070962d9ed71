#pragma once

#include "engine/base/math.h"

namespace TAVRO::SceneMission {

/// What a drag over a paged screen does. It counts once it is `threshold` pixels long and mostly
/// horizontal (between 45 and 135 degrees from upward, exclusive); then, longer than `distance`,
/// to the right it shows the previous page (-1), to the left the next (+1).
struct Swipe {
  bool horizontal = false;
  int turn = 0;
};
Swipe SwipeOf(Vec2 drag, float threshold, float distance);

}  // namespace TAVRO::SceneMission
