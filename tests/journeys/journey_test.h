#pragma once

#include <span>

#include "tests/home/home_test.h"

/// A player who taps what is there: the journeys through the game build on this.
class JourneyTest : public HomeTest {
 protected:
  /// Taps the target if it can be reached within a moment, and says whether it was. A button seen
  /// in one frame may be gone in the next, as a dialog closes.
  bool TapNow(const char* target);
  /// Taps the first of `targets` that can be reached, first things first; false when none can.
  bool TapFirstOf(std::span<const char* const> targets);
  /// Where the player is, what they last did and what is on screen: for a goal not reached.
  std::string Situation(std::string_view goal);

  /// What the player did, for the report of a failure.
  std::vector<std::string> taps_;
};
