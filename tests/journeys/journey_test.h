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
  /// The home on screen with nothing over it, taking taps.
  static bool AtRestOnTheHome();
  /// Presses the back key until the home is the scene on screen.
  void BackToTheHome();
  /// Taps the target, noting the tap under `name`.
  void Go(const Target& target, std::string name);
  void Go(const char* target) { Go(target, target); }
  /// The app list, turned to the icon's page, and the icon tapped.
  void OpenFromTheAppList(const char* icon);
  /// Until the app's scene has loaded and the player's input is back.
  void WaitForApp(SceneId scene, std::string_view app);

  /// Where the player is, what they last did and what is on screen: for a goal not reached.
  std::string Situation(std::string_view goal);

  /// What the player did, for the report of a failure.
  std::vector<std::string> taps_;
};
