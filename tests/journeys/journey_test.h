#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "net/enums/home.h"
#include "tests/home/home_test.h"

/// A player who taps what is there: the journeys through the game build on this.
class JourneyTest : public HomeTest {
 protected:
  /// How long a tap waits for its target to be there and at rest, by default.
  static constexpr float kTapPatienceSeconds = 0.5f;
  /// Taps the target if it can be reached within a moment, and says whether it was. A button seen
  /// in one frame may be gone in the next, as a dialog closes.
  bool TapNow(const Target& target, float patienceSeconds = kTapPatienceSeconds);
  /// Does what the driver is asked with its waits cut to `patienceSeconds`, and says whether it got
  /// done in that time.
  bool Within(float patienceSeconds, const std::function<void()>& driving);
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
  /// The app list's folder opened, and the app of that name in it tapped.
  void OpenFromTheFolder(const char* folder, const std::string& app);
  /// Until the app's scene has loaded and the player's input is back.
  void WaitForApp(SceneId scene, std::string_view app);

  /// Long enough for a chat or a call read line by line, short enough to tell a hang.
  static constexpr int kFramesForAStep = 60 * 60 * 2;
  /// Taps the first thing that goes on, past the title and the dialogs, through the lines and
  /// answers; false when there is none.
  bool TapToGoOn();
  /// Taps on past the dialogs and through the lines and answers until `done`.
  void PlayUntil(const std::function<bool()>& done, std::string_view goal);
  /// Until there has been nothing to tap for a while: a chat has nothing more to say.
  void PlayUntilQuiet(std::string_view goal);
  /// From the title, tapped on through whatever the home has to say, until it rests; `atTheTitle`
  /// changes the player's state on the server before the login reads it.
  void ComeHome(SampleAccount account, const std::function<void()>& atTheTitle = nullptr);
  /// Back from an app, and the home at rest again.
  void GoHome();
  /// An app's lesson read card by card, and closed.
  void ReadTheLesson();
  /// The step the server holds of that tutorial.
  int ServerLessonStep(TAVRO::Network::TutorialType type);

  /// Where the player is, what they last did and what is on screen: for a goal not reached.
  std::string Situation(std::string_view goal);

  /// What the player did, for the report of a failure.
  std::vector<std::string> taps_;
};
