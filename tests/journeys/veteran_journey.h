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

  /// Until `done`. A stretch played under faults answers the network's dialogs meanwhile.
  virtual void Await(const std::function<bool()>& done, std::string_view what) {
    driver.WaitUntil(done, std::string(what));
  }
  /// One frame of play, or the answer to a dialog that came up, for a stretch under faults.
  virtual void NextFrame() { driver.Frames(); }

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

  /// Taps the part's panel on the map.
  void TapPanel(int partId);
  /// The part's preparation opened from its panel, on its second page with the teams.
  void OpenPreparation(int partId);
  void StartFromThePreparation(int partId) {
    OpenPreparation(partId);
    Go("Page2/Side/Start");
  }

  struct Progress {
    int playCount = 0, isClear = 0, star = 0;
  };
  /// The part's progress as the server keeps it.
  Progress ServerProgress(int partId);

  /// The dance battle from its start to its end, its dancers' skills tapped as their gauges allow.
  void DanceToTheEnd();
  /// Line by line until the story has given way.
  void ReadStory(std::string_view which);
  /// After a won dance: a meeting with one of the cast if the dice bring one, each of its moments
  /// let pass and every line read, then the closing story.
  void GoOnAfterTheDance();
  /// Plays the running song as a player would: a finger on each lane's half of the screen, put
  /// down as a note reaches its mark, held through a long note, both lanes at once for a note
  /// that wants both, and drummed through a barrage.
  void PlayTheSong();

  /// The meetings sat through.
  int meetings_ = 0;

 private:
  void SitThroughTheMeeting();
};

}  // namespace VeteranJourney
