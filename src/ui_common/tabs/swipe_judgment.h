#pragma once

#include <optional>

#include "engine/base/math.h"

namespace TAVRO::Common {

/// How every swipe of the game reads a drag, measured from where the pointer went down to where it
/// is now, in screen pixels with y up.

/// Degrees between straight up and `drag`; 0 for a drag too short to have a direction.
float DegreesFromUp(Vec2 drag);
/// A move counts as a drag once it is at least the event system's drag threshold long.
bool IsDrag(Vec2 drag);
/// A drag runs sideways when it lies strictly between 45 and 135 degrees from straight up.
bool IsSideways(Vec2 drag);
/// A drag that is long enough and sideways, turned into a step: +1 once it runs more than
/// `distance` to the right, -1 more than that to the left, 0 short of it either way, and no value
/// for a drag too short or too steep to be a sideways swipe at all.
std::optional<int> SidewaysStep(Vec2 drag, float distance);

/// The four ways of a sweep, numbered as the screens' own direction enumerations are.
enum class SweepWay : int { Left = 0, Right = 1, Up = 2, Down = 3 };
/// The way `drag` sweeps: a sideways one once it runs more than `sideways` pixels, any other once
/// it runs more than `upright` up or down; no value before then. The drag threshold is the
/// caller's to check.
std::optional<SweepWay> SweepOf(Vec2 drag, float sideways, float upright);

}  // namespace TAVRO::Common
