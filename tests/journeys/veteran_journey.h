// A returning player who plays by taps from the home: the steps the stretches of the evening share.
#pragma once

#include <functional>
#include <string>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "home/system/home_system.h"
#include "tests/journeys/journey_test.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace VeteranJourney {

using OrbisUtil::Scene::SceneManager;

// Long enough for a chat or a call read line by line, short enough to tell a hang.
inline constexpr int kFramesForAStep = 60 * 60 * 2;

// What the player taps to go on: past the title and the dialogs, through the lines and answers.
inline constexpr const char* kGoingOn[] = {
    "Positive",
    "GameStart",
    "Choices/List/Choice1",
    "InputForm/Texts/Rows/Answer1",
    "InputForm/Stamps/Rows/Answer1",
    "TapCatcher",
};

class VeteranJourneyTest : public JourneyTest {
 protected:
  void PlayUntil(const std::function<bool()>& done, std::string_view goal) {
    for (int frame = 0; frame < kFramesForAStep; ++frame) {
      if (done()) return;
      if (!TapFirstOf(kGoingOn)) driver.Frames();
    }
    FAIL() << Situation(goal);
  }

  /// Until there has been nothing to tap for a while: a chat has nothing more to say.
  void PlayUntilQuiet(std::string_view goal) {
    constexpr int kQuietFrames = 60 * 10;
    int quiet = 0;
    for (int frame = 0; frame < kFramesForAStep; ++frame) {
      if (TapFirstOf(kGoingOn)) {
        quiet = 0;
        continue;
      }
      driver.Frames();
      if (++quiet == kQuietFrames) return;
    }
    FAIL() << Situation(goal);
  }

  /// From the title, tapped on through whatever the home has to say, until it rests; `atTheTitle`
  /// changes the player's state on the server before the login reads it.
  void ComeHome(const std::function<void()>& atTheTitle = nullptr) {
    ReachTitle();
    if (atTheTitle) atTheTitle();
    PlayUntil(&AtRestOnTheHome, "the home");
    WaitForNetwork();
  }

  void GoHome() {
    BackToTheHome();
    PlayUntil(&AtRestOnTheHome, "the home");
  }
};

}  // namespace VeteranJourney
