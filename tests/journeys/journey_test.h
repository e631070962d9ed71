#pragma once

#include "tests/support/game_test.h"

/// A player who taps what is there: the journeys through the game build on this.
class JourneyTest : public GameTest {
 protected:
  /// Taps the target if it can be reached within a moment, and says whether it was. A button seen
  /// in one frame may be gone in the next, as a dialog closes.
  bool TapNow(const char* target) {
    constexpr float kTapPatienceSeconds = 0.5f;
    const float patience = std::exchange(driver.timeLimit, kTapPatienceSeconds);
    bool tapped = true;
    try {
      driver.Tap(target);
    } catch (const engine::DriverError&) {
      tapped = false;
    }
    driver.timeLimit = patience;
    return tapped;
  }
};
