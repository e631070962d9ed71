// A returning player who plays by taps from the home: the steps the stretches of the evening share.
#pragma once

#include <functional>
#include <string>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/tutorials.h"
#include "home/system/home_system.h"
#include "quest/scene/scene_quest.h"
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

  static Ref<TAVRO::SceneQuest::SceneQuest> Map() {
    const Ref<GameObject> root = GameObject::Find("SceneQuest");
    return root ? root->GetComponent<TAVRO::SceneQuest::SceneQuest>() : nullptr;
  }
  /// The quest map in its main state, with no story over it, taking taps.
  static bool OnTheMap() {
    const auto map = Map();
    return map && map->CurrentState() == TAVRO::SceneQuest::QuestState::MAIN &&
           !map->IsSequenceChange() && !SceneManager::IsLoaded(SceneId::SceneAdv) &&
           EventSystemInstance::Enabled() &&
           !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
  }
  /// The quest map from the app list, once it takes taps: a tap while it starts is lost.
  void OpenMap() {
    OpenFromTheAppList("Icon_Quest");
    driver.WaitUntil(&OnTheMap, "the quest map");
    driver.Seconds(0.5f);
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
