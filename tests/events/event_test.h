#pragma once

#include "events/entry.h"
#include "tests/quest/quest_test.h"

/// An event's hub, opened from the quest map's event folder against the server.
class EventTest : public QuestMapTest {
 protected:
  using EventTopModalSetting = TAVRO::SceneQuest::UI::Event::EventTopModalSetting;
  static constexpr int kHuntEvent = 111;
  static constexpr int kHuntItem = 1110;

  static bool IsFolderOpen() {
    const Ref<GameObject> grid = GameObject::Find("QuestCanvas");
    const auto open =
        grid ? grid->transform()->Find("Screen/EventButtonControl/Grid_Open") : nullptr;
    return open && open->gameObject()->activeSelf();
  }
  /// The quest map's folder of events, open. With `points` the player holds that many of the
  /// hunt's before the map opens.
  void OpenFolder(int points = -1) {
    if (points < 0) {
      OpenMap();
    } else {
      ReachHome(SampleAccount::Veteran());
      SetServerCount(kHuntItem, points);
      Send<TAVRO::Network::Api::InfoGetHomeData>();
      WaitForSilence();
      ShowAppList();
      driver.Tap("Icon_Quest");
      WaitForState(QuestState::MAIN);
      driver.Frames(30);
    }
    driver.Tap("EventButtonControl/EventButton");
    driver.WaitUntil([] { return IsFolderOpen(); }, "the folder to open");
  }
  /// `button` is the event's place in the folder: 1 the hunt, 2 the lantern festival; `points` as
  /// for the folder.
  void OpenHubFromMap(int button = 1, int points = -1) {
    OpenFolder(points);
    driver.Tap(Format("Button_S_App_Quest_{0}/EventButton", button));
  }
  static float HubAlpha() {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    return hub ? hub->GetComponent<CanvasGroup>()->alpha : -1;
  }
  /// The rule pages open by themselves on the first visit.
  void CloseRulePages() {
    driver.WaitFor("EventRuleModal/Card/Close");
    driver.Seconds(0.5f);
    driver.Tap("EventRuleModal/Card/Close");
    driver.WaitUntilGone("EventRuleModal/Card");
  }
  /// The hunt shows its rule pages on the first visit; the festival has none of its own.
  void OpenHub(int button = 1, int points = -1) {
    OpenHubFromMap(button, points);
    driver.WaitUntil([] { return HubAlpha() == 1; }, "the hub");
    if (button == 1) CloseRulePages();
    driver.Seconds(1);
  }
};
