/*
 * Turns a drag vector into a swipe. DegreesFromUp gives the angle, IsSideways sorts by it, and
 * SidewaysStep and SweepOf then compare the matching axis with a distance.
 */
#include "ui_common/tabs/swipe_judgment.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/events/event_system.h"

namespace TAVRO::Common {
namespace {

constexpr float kNoLength = 1e-15f;
constexpr float kSidewaysFrom = 45;
constexpr float kSidewaysTo = 135;

}  // namespace

float DegreesFromUp(Vec2 drag) {
  const float length = glm::length(drag);
  if (length < kNoLength) return 0;
  // A drag of (30, 40) has length 50, so acos(0.8) gives about 37 degrees, which is not sideways.
  // The clamp stops rounding from leaving the range of acos, which would yield NaN.
  return glm::degrees(std::acos(std::clamp(drag.y / length, -1.0f, 1.0f)));
}

bool IsDrag(Vec2 drag) {
  return glm::length(drag) >= static_cast<float>(engine::EventSystem::DragThreshold());
}

bool IsSideways(Vec2 drag) {
  const float degrees = DegreesFromUp(drag);
  return degrees > kSidewaysFrom && degrees < kSidewaysTo;
}

std::optional<int> SidewaysStep(Vec2 drag, float distance) {
  if (!IsDrag(drag) || !IsSideways(drag)) return std::nullopt;
  if (drag.x > distance) return 1;
  if (drag.x < -distance) return -1;
  return 0;
}

std::optional<SweepWay> SweepOf(Vec2 drag, float sideways, float upright) {
  if (IsSideways(drag)) {
    if (drag.x > sideways) return SweepWay::Right;
    if (drag.x < -sideways) return SweepWay::Left;
    return std::nullopt;
  }
  if (drag.y > upright) return SweepWay::Up;
  if (drag.y < -upright) return SweepWay::Down;
  return std::nullopt;
}

}  // namespace TAVRO::Common
