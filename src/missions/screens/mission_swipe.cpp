#include "missions/screens/mission_swipe.h"

#include <algorithm>
#include <cmath>

namespace TAVRO::SceneMission {
namespace {

constexpr float kSteepest = 45;
constexpr float kFlattest = 135;
constexpr float kShortest = 1e-15f;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

Swipe SwipeOf(Vec2 drag, float threshold, float distance) {
  const float length = std::hypot(drag.x, drag.y);
  if (length < threshold || length < kShortest) return {};
  // The angle between upward and the drag.
  const float degrees = std::acos(std::clamp(drag.y / length, -1.0f, 1.0f)) * kDegreesPerRadian;
  if (degrees <= kSteepest || degrees >= kFlattest) return {};
  if (drag.x > distance) return {true, -1};
  if (drag.x < -distance) return {true, 1};
  return {true, 0};
}

}  // namespace TAVRO::SceneMission
