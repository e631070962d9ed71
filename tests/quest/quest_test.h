#pragma once

#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "content/sound/sound_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/quests/scene_option.h"
#include "net/api/home.h"
#include "quest/api_manager.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "quest/scene/scene_quest.h"
#include "scenario/manager.h"
#include "tests/home/home_test.h"

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneQuest::QuestState;
using TAVRO::SceneQuest::Coma::ComaDataManager;

/// A battle's preparation is open, its opening animation over and touch given back: the dialog
/// stands before its opening while it reads the part's data, and a back key then would leave the
/// map instead of closing it.
inline bool IsPreparationSettled() {
  const auto dialog = TAVRO::SceneQuest::UI::BattlePrepareModalSetting::Dialog();
  return dialog && !dialog->IsPlayingAnimation() && EventSystemInstance::Enabled();
}

/// The quest map, opened from the home against the server.
class QuestMapTest : public HomeTest {
 protected:
  static Ref<TAVRO::SceneQuest::SceneQuest> Scene() {
    const Ref<GameObject> root = GameObject::Find("SceneQuest");
    return root ? root->GetComponent<TAVRO::SceneQuest::SceneQuest>() : nullptr;
  }
  static bool IsInState(QuestState state) {
    const auto scene = Scene();
    return scene && scene->CurrentState() == state && !scene->IsSequenceChange();
  }
  void WaitForState(QuestState state) {
    driver.WaitUntil([state] { return IsInState(state); }, "the quest state");
  }
  /// From the home's app list, until the map waits for the player.
  void OpenMap(SampleAccount account = SampleAccount::Veteran()) {
    ReachHome(account);
    WaitForSilence();
    ShowAppList();
    driver.Tap("Icon_Quest");
    WaitForState(QuestState::MAIN);
    driver.Frames(30);
  }
  /// The map on its own, as a story's end loads it, once the title has logged the player in.
  void OpenMapAlone(SampleAccount account = SampleAccount::Veteran()) {
    ReachTitle(account);
    // The home's data bring the items and the part save, as the home would have fetched them.
    Send<TAVRO::Network::Api::InfoGetHomeData>();
    TAVRO::SceneQuest::Option().isFromHomeOrLauncher = true;
    SceneManager::Load(SceneId::SceneQuest);
    WaitForState(QuestState::MAIN);
    driver.Frames(30);
  }
  static Ref<TAVRO::SceneQuest::Coma::BaseComa> Panel(int partId) {
    return ComaDataManager::Instance()->ComaOf(partId);
  }
  /// Taps the panel of a part once the map lets a finger reach it.
  void TapPanel(int partId) {
    const auto panel = Panel(partId);
    ASSERT_TRUE(panel) << "no panel for " << partId;
    driver.Tap(panel->gameObject()->name);
  }
  /// Taps the panel of a battle and waits until its preparation has opened and settled.
  void TapToPrepare(int partId) {
    TapPanel(partId);
    driver.WaitUntil(&IsPreparationSettled, "the preparation");
    driver.Seconds(0.5f);
  }
  /// Taps through the story until the map has come back.
  /// Runs frames until the step ends, on the persistent host as the game's own steps run.
  void RunOnHost(Step step) {
    const Coroutine running = SceneManager::StartCoroutineByInstance(std::move(step));
    driver.WaitUntil([&] { return !running.IsRunning(); }, "the step");
  }
  /// The story battle `part` started and its opening `story` begun, as the preparation's start
  /// button leaves them.
  void BeginTheOpeningStory(int part, int story) {
    using TAVRO::SceneQuest::ApiManager;
    using TAVRO::SceneQuest::Option;
    Option().SavePlayBattleInfo(part, false);
    RunOnHost(ApiManager::QuestStartPart(part, 0, 0, true, false, false));
    RunOnHost(ApiManager::QuestStartBattle(part, 1, {}, false, 100, {}, 0, 0, true, false));
    Option().toLoadScene = TAVRO::SceneQuest::SceneOption::ToLoadScene::Adv_Battle;
    Option().isNowAdvBattle = true;
    ASSERT_TRUE(TAVRO::Adv::Manager::PlayFromQuest(story, SceneId::SceneQuest));
  }
  void ReadStoryBackToMap() {
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the story");
    for (int taps = 0; taps < 60 && SceneManager::IsLoaded(SceneId::SceneAdv); ++taps) {
      driver.TapAt({960, 620});
      driver.Seconds(0.5f);
    }
    driver.WaitUntil([] { return static_cast<bool>(Scene()); }, "the map");
  }
  void SetClear(const std::vector<int>& parts) {
    OnServer([&](devserver::Call& call) {
      for (int part : parts) call.Get<devserver::QuestProgress>().Play(part).is_clear = 1;
    });
  }
};
