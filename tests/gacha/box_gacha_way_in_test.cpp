// The way to the box gacha that a player takes: the quest map's event folder, the event's hub and
// its box gacha button.
#include "events/entry.h"
#include "events/hub/event_top_modal_ui.h"
#include "gacha/entry.h"
#include "tests/quest/quest_test.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;

constexpr int kLanternFestival = 161;

class BoxGachaWayInTest : public QuestMapTest {
 protected:
  // Gives -1 while no hub is open, so waiting for exactly 1 means that the hub exists and has
  // fully faded in.
  static float HubAlpha() {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    return hub ? hub->GetComponent<CanvasGroup>()->alpha : -1;
  }
};

TEST_F(BoxGachaWayInTest, TheFestivalsHubOpensItsBoxGachaAndBackReturnsToTheMap) {
  OpenMap();
  // The first tap opens the event folder on the quest map, the second picks the festival inside
  // it.
  driver.Tap("EventButtonControl/EventButton");
  driver.Tap("Button_S_App_Quest_2/EventButton");
  driver.WaitUntil([] { return HubAlpha() == 1; }, "the festival's hub");
  EXPECT_EQ(EventTopModalSetting::NowOpenEventID(), kLanternFestival);
  EXPECT_TRUE(driver.IsVisible("EventTopModal/Body/Side/Buttons/ToMap"))
      << "the map button stays, below the box gacha's";
  driver.Seconds(0.5f);
  Shot("box_gacha_event_hub");
  driver.Tap(ByText(LocalizeManager::Get("EVENT_TOP_BOXGACHA_GO_BUTTON")));
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneBoxGacha); }, "the box gacha");
  // The scene must have been handed the event of the hub it was opened from.
  EXPECT_EQ(TAVRO::SceneBoxGacha::SceneBoxGacha::eventId(), kLanternFestival);
  // The first visit explains the box gacha.
  driver.WaitFor("EventRuleModal/Card/Close");
  driver.Seconds(0.5f);
  // Closed from the first page, without turning to the second. This has to come before the wait
  // for the loading to end, which the open pages hold up.
  driver.Tap("EventRuleModal/Card/Close");
  driver.WaitUntilGone("EventRuleModal/Card");
  driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); }, "open");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("Draw1/Press"));
  driver.Tap("BoxGachaHeader/BackApp");
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneBoxGacha); }, "the way back");
  // The box gacha's scene being gone is not enough: the quest map must also be back in its main
  // state.
  driver.WaitUntil([] { return IsInState(QuestState::MAIN); }, "the map");
}

}  // namespace
