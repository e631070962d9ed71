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

class VeteranJourneyTest : public JourneyTest {
 protected:
  /// The sample veteran from the title to the home at rest; see JourneyTest::ComeHome.
  void ComeHome(const std::function<void()>& atTheTitle = nullptr) {
    JourneyTest::ComeHome(SampleAccount::Veteran(), atTheTitle);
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
};

}  // namespace VeteranJourney
