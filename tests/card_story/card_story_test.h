#pragma once

#include "card_story/scene_card_story.h"
#include "card_story/sequence/sequence_manager.h"
#include "card_story/top/top_view_controller.h"
#include "core/scene/scene_manager.h"
#include "tests/home/home_test.h"

/// The card story app against the local server, opened from the home by its icon.
class CardStoryTest : public HomeTest {
 protected:
  using SceneCardStory = TAVRO::SceneCardStory::SceneCardStory;
  static constexpr int kStoryKey = 11;

  static Ref<SceneCardStory> App() {
    const Ref<GameObject> root = GameObject::Find("CardStory");
    return root ? root->GetComponent<SceneCardStory>() : nullptr;
  }
  static int CurrentSequence() {
    const auto app = App();
    return app && app->SequenceManager() ? app->SequenceManager()->CurrentSequence : -1;
  }
  /// The app at rest: its list built and the player's input back.
  void WaitForList() {
    driver.WaitUntil(
        [] {
          const auto app = App();
          return app && app->SequenceManager() && app->TopVC()->CurrentSelectTabIndex >= 0 &&
                 !TAVRO::Common::Loading::LoadingManager::IsViewSimple() &&
                 EventSystemInstance::Enabled();
        },
        "the card story list");
    driver.Seconds(0.3f);
  }
  /// With `keys` story keys on the server before the game starts, and whatever `prepare` changes
  /// there.
  void OpenCardStories(int keys = 0, SampleAccount account = SampleAccount::Veteran(),
                       const std::function<void(devserver::Call&)>& prepare = nullptr) {
    ReachTitle(account);
    SetServerCount(kStoryKey, keys);
    if (prepare) {
      // The title has loaded the cards by now: the client starts again to learn the change.
      OnServer(prepare);
      Relaunch();
      ReachTitle(account);
    }
    driver.Tap("GameStart");
    WaitForHome();
    WaitForSilence();
    WaitForNetwork();
    ShowAppList();
    ShowAppPageOf("Icon_Cardstory");
    driver.Tap("Icon_Cardstory");
    WaitForList();
  }
  /// The detail of a card, from its tile on the list shown.
  void OpenDetail(int cardId) {
    driver.Tap(fmt::format("Card{}", cardId));
    driver.WaitUntil(
        [] {
          return CurrentSequence() == 1 && App()->TopVC()->IsOpenDetail() &&
                 EventSystemInstance::Enabled();
        },
        "the detail");
    driver.Seconds(0.3f);
  }
  /// Puts a finger on `path` and moves it up the screen by `distance` over `seconds`, still down.
  void DragUp(const std::string& path, float distance, float seconds) {
    const Vec2 from = driver.Locate(path);
    driver.Press(from);
    driver.MoveTo(from + Vec2(0, distance), seconds);
  }
  void TapStory(int cardId, int story) {
    driver.Tap(fmt::format("CardDetail{}/Info/Stories/Story{}/More", cardId, story));
  }
  /// Taps through a story until the app is back.
  void ReadStoryBack() {
    using OrbisUtil::Scene::SceneManager;
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the story");
    for (int taps = 0; taps < 60 && SceneManager::IsLoaded(SceneId::SceneAdv); ++taps) {
      driver.TapAt({960, 620});
      driver.Seconds(0.5f);
    }
    WaitForList();
  }
};
