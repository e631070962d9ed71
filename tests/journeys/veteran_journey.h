// A returning player who plays by taps from the home: the steps the stretches of the evening share.
#pragma once

#include <functional>
#include <string>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/tutorials.h"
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
    // What the home announces once the story's first chapter is over.
    "Modal_Umbracasv/Close",
    "Modal_Ranking/Close",
    "Modal_Banner/Close",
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
    if (atTheTitle) {
      atTheTitle();
      // The title may have read the player's records before the change: the game starts again
      // and reads them after it.
      Relaunch();
      ReachTitle();
    }
    PlayUntil(&AtRestOnTheHome, "the home");
    WaitForNetwork();
  }

  void GoHome() {
    BackToTheHome();
    PlayUntil(&AtRestOnTheHome, "the home");
  }

  /// A veteran who never opened the app: its lesson back at its start on the server, and the game
  /// started again, as the login brings the lessons' steps.
  void ForgetLesson(TAVRO::Network::TutorialType type) {
    ReachTitle();
    OnServer([type](devserver::Call& call) {
      devserver::RowFor(call.Get<devserver::Tutorials>().list, &devserver::Tutorials::Row::type,
                        ToInt(type))
          .step = 0;
    });
    Relaunch();
  }
  int ServerLessonStep(TAVRO::Network::TutorialType type) {
    int step = -1;
    OnServer([&](devserver::Call& call) {
      step = devserver::RowFor(call.Get<devserver::Tutorials>().list,
                               &devserver::Tutorials::Row::type, ToInt(type))
                 .step;
    });
    return step;
  }
  /// An app's lesson read card by card, and closed.
  void ReadTheLesson() {
    constexpr int kMostCards = 10;
    driver.WaitFor("Modal_Tutorial/Card");
    driver.Seconds(0.5f);
    for (int card = 0; card < kMostCards && driver.IsTappable("Modal_Tutorial/Card/Right");
         ++card) {
      Go("Modal_Tutorial/Card/Right");
      driver.Seconds(0.3f);
    }
    Go("Modal_Tutorial/Card/Close");
    driver.WaitUntilGone("Modal_Tutorial");
    WaitForNetwork();
  }
};

}  // namespace VeteranJourney
