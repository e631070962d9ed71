/*
 * Turns seeded random numbers into player input, one action for each call of Act. A roll picks the
 * kind of action; its method draws the details, notes them in words and then plays them through
 * the driver. Noting comes first, so Recent includes an action even if it fails midway. All draws
 * come from one generator, so adding, removing or reordering one changes the play that follows for
 * a given seed.
 */
#include "tests/monkey/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <numbers>

#include "core/prelude.h"
#include "engine/render/screen.h"

namespace {

// The share of each action, in percent, in this order; what is left waits.
constexpr int kTapShare = 58;
constexpr int kHoldOrDragShare = 12;
constexpr int kBackShare = 7;
constexpr int kPinchShare = 6;
constexpr int kWheelShare = 3;
constexpr int kShakeShare = 2;
// Of taps, holds and drags, those that land on something that takes them.
constexpr int kAimedShare = 70;

constexpr float kLongestHoldSeconds = 1.5f;
constexpr float kLongestMoveSeconds = 0.6f;
constexpr int kLongestWaitFrames = 90;
constexpr int kMostWheelNotches = 4;
// Two fingers land this far apart, and end up to this many times nearer or farther.
constexpr float kLeastFingerGap = 60, kMostFingerGap = 700;
constexpr float kMostPinchRatio = 3;
constexpr size_t kRecentActions = 12;

}  // namespace

void Monkey::Act() {
  // Each share is taken off the roll until it drops below zero: 65 becomes 7 after taps and -5
  // after holds, so it drags. The shares add up to 88, which leaves rolls 88 to 99 to wait.
  int roll = Between(0, 99);
  if ((roll -= kTapShare) < 0) return Tap();
  if ((roll -= kHoldOrDragShare) < 0) return HoldOrDrag();
  if ((roll -= kBackShare) < 0) {
    Note("back");
    return driver_.Back();
  }
  if ((roll -= kPinchShare) < 0) return Pinch();
  if ((roll -= kWheelShare) < 0) return TurnWheel();
  if ((roll -= kShakeShare) < 0) {
    Note("shake");
    return driver_.Shake();
  }
  Wait();
}

std::string Monkey::Recent() const { return fmt::format("{}", fmt::join(recent_, ", ")); }

void Monkey::Tap() {
  const Vec2 at = Target();
  Note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
  driver_.TapAt(at);
}

void Monkey::HoldOrDrag() {
  const Vec2 from = Target();
  // Whole-number bounds are both included, so this is an even coin toss; half the drags set off
  // without holding.
  const float hold = Between(0, 1) == 0 ? Between(0.0f, kLongestHoldSeconds) : 0;
  const Vec2 to = Anywhere();
  const float move = Between(0.05f, kLongestMoveSeconds);
  Note(fmt::format("hold {:.0f} {:.0f} for {:.2f} s, then drag to {:.0f} {:.0f} in {:.2f} s",
                   from.x, from.y, hold, to.x, to.y, move));
  driver_.Press(from);
  driver_.Seconds(hold);
  driver_.MoveTo(to, move);
  driver_.Release();
}

void Monkey::Pinch() {
  const Vec2 centre = Anywhere();
  // Half a turn covers every direction, since the fingers sit on opposite sides of the centre.
  const float angle = Between(0.0f, std::numbers::pi_v<float>);
  const Vec2 across(std::cos(angle), std::sin(angle));
  const float gap = Between(kLeastFingerGap, kMostFingerGap);
  const float ratio = Between(1.0f, kMostPinchRatio);
  // A gap of 200 with ratio 2 ends at 400 or at 100.
  const float end = Between(0, 1) == 0 ? gap * ratio : gap / ratio;
  const float move = Between(0.1f, kLongestMoveSeconds);
  Note(fmt::format("pinch at {:.0f} {:.0f} from {:.0f} to {:.0f} px in {:.2f} s", centre.x,
                   centre.y, gap, end, move));
  driver_.Press(centre - across * (gap / 2), 0);
  driver_.Press(centre + across * (gap / 2), 1);
  // Both fingers move in one call, so that they travel together and not one after the other.
  driver_.MoveAll({{0, centre - across * (end / 2)}, {1, centre + across * (end / 2)}}, move);
  driver_.Release(0);
  driver_.Release(1);
}

void Monkey::TurnWheel() {
  const Vec2 at = Anywhere();
  int notches = Between(1, kMostWheelNotches);
  // The sign is drawn apart from the count, so the wheel never turns by zero.
  if (Between(0, 1) == 0) notches = -notches;
  Note(fmt::format("wheel {} at {:.0f} {:.0f}", notches, at.x, at.y));
  driver_.WheelAt(at, static_cast<float>(notches));
}

void Monkey::Wait() {
  const int frames = Between(1, kLongestWaitFrames);
  Note(fmt::format("wait {}", frames));
  driver_.Frames(frames);
}

Vec2 Monkey::Target() {
  if (Between(0, 99) < kAimedShare) {
    const std::vector<Vec2> points = driver_.TapPoints();
    // The upper bound is included, hence the minus one; an empty list has no valid range and falls
    // through to a point anywhere.
    if (!points.empty()) return points[static_cast<size_t>(Between(0, int(points.size()) - 1))];
  }
  return Anywhere();
}

Vec2 Monkey::Anywhere() {
  return Vec2(Between(0.0f, static_cast<float>(Screen::width())),
              Between(0.0f, static_cast<float>(Screen::height())));
}

void Monkey::Note(std::string action) {
  recent_.push_back(std::move(action));
  if (recent_.size() > kRecentActions) recent_.pop_front();
}
