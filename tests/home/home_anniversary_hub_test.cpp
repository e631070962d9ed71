/*
 * Tests the anniversary dialog together with the event hubs opened from it. A tap on a grouped
 * icon closes the dialog, opens the hub and leaves the anniversary's id in HomeSystem, and closing
 * the hub uses that id to bring up a new dialog. The tests follow this id: it must be set while
 * the hub's return leads back to the dialog, and zero once the player closes the dialog, when a
 * tap opened nothing, or when the home is entered for an event alone.
 */
#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "engine/reflect/json.h"
#include "events/entry.h"
#include "home/entry.h"
#include "home/popups/modal_anniversary.h"
#include "net/records/event.h"
#include "tests/home/home_test.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Modal::ModalAnniversary;
using TAVRO::Modal::ModalManager;

constexpr int kGroupingAnniversary = 950;
constexpr const char* kGroupedEventIcon =
    "Modal_Anniversary/Card/Footer/AnniversaryEvents/Icon_Event";

class HomeAnniversaryHubTest : public HomeTest {
 protected:
  /// An event of the sample that has not ended, other than the anniversary itself.
  static int RunningEvent() {
    // Takes the first event that has data, is not the anniversary and ends later than now. Zero
    // means that there is none, so callers assert on the result before using it.
    for (const auto& event : TAVRO::Data::EventDataManager::GetNowOpenEvents(false)) {
      if (!event || !event->Data || event->Data->id == kGroupingAnniversary) continue;
      if (event->Data->End() > TAVRO::App::GameTimer::Now()) return event->Data->id;
    }
    return 0;
  }

  /// The anniversary groups `eventId`, whose icon opens the event's hub.
  static void GroupUnderAnniversary(int eventId) {
    // Writes two rows: the anniversary, whose event_group lists the event, and the event's own
    // row. Doubled braces are how fmt prints a single one, and {0} and {1} stand for the two ids.
    TAVRO::Data::EventIconManager::Set(*FromJson<TAVRO::Network::Response::EventIcon>(fmt::format(
        R"({{"list":[{{"id":{0},"type":7,"event_group":[{{"id":{1}}}]}},
                    {{"id":{1},"type":1,"title":"Moonlit Masquerade","close":"2030-01-06 04:00:00 +00:00"}}]}})",
        kGroupingAnniversary, eventId)));
  }

  static Ref<GameObject> Dialog() { return GameObject::Find("Modal_Anniversary"); }
};

TEST_F(HomeAnniversaryHubTest, AnEventTopIconOfTheAnniversaryBringsItBackWhenTheHubCloses) {
  ReachHome();
  WaitForSilence();
  const int eventTop = RunningEvent();
  ASSERT_NE(eventTop, 0);
  GroupUnderAnniversary(eventTop);
  // The opening runs as a coroutine on the scene manager and moves on only while the driver runs
  // frames, so the icon inside the dialog is awaited next.
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(
      ModalManager::OpenAnniversary<ModalAnniversary>(kGroupingAnniversary, true));
  driver.WaitFor(kGroupedEventIcon);
  driver.Seconds(0.5f);
  Shot("home_anniversary_events");
  // Kept to tell the dialogs apart. The reference turns false once its object is destroyed, and
  // the new dialog is a different object of the same name.
  const Ref<GameObject> first = Dialog();

  driver.Tap(kGroupedEventIcon);
  WaitForEventHub();
  // Its back button names the dialog it was opened from, and closes the hub.
  driver.Tap(ByText(LocalizeManager::Get("HOME_APP_ANNIVERSARY")));
  driver.WaitUntil([&first] { return Dialog() && Dialog() != first; }, "the anniversary again");
  EXPECT_FALSE(first) << "the dialog that led to the hub has gone";
  driver.WaitFor(kGroupedEventIcon);
  EXPECT_EQ(HomeSystem::AnniversaryEventId(), kGroupingAnniversary)
      << "left for an event from the home";

  driver.Tap("Modal_Anniversary/Card/Footer/Close");
  driver.WaitUntil([] { return !Dialog(); }, "the dialog to close");
  // The pause gives a dialog that wrongly returns the time to show itself.
  driver.Seconds(1);
  EXPECT_FALSE(Dialog()) << "closed by the player, it stays closed";
  EXPECT_EQ(HomeSystem::AnniversaryEventId(), 0);
}

TEST_F(HomeAnniversaryHubTest, AGroupedIconThatOpensNothingLeavesTheAnniversaryUp) {
  ReachHome();
  WaitForSilence();
  const int event = RunningEvent();
  ASSERT_NE(event, 0);
  // The event's icon is a pop-up that the store no longer holds: its tap leaves for nowhere.
  TAVRO::Data::EventIconManager::Set(*FromJson<TAVRO::Network::Response::EventIcon>(fmt::format(
      R"({{"list":[{{"id":{0},"type":7,"event_group":[{{"id":{1}}}]}},
                  {{"id":{1},"type":2,"target_id":999999,"title":"Starfall Notes"}}]}})",
      kGroupingAnniversary, event)));
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(
      ModalManager::OpenAnniversary<ModalAnniversary>(kGroupingAnniversary, true));
  driver.WaitFor(kGroupedEventIcon);
  driver.Seconds(0.5f);
  const Ref<GameObject> shown = Dialog();

  driver.Tap(kGroupedEventIcon);
  // Nothing is expected to happen, so there is no event to wait for and a fixed second has to do.
  driver.Seconds(1);
  // The reference taken before the tap is tested rather than a new search, so a dialog closed and
  // opened again would fail here.
  EXPECT_TRUE(shown) << "the dialog stays while nothing was opened from it";
  EXPECT_EQ(HomeSystem::AnniversaryEventId(), 0);
}

}  // namespace

TEST_F(HomeAnniversaryHubTest, AHomeEnteredForAnEventTopLeavesAnEarlierAnniversaryBehind) {
  ReachHome();
  WaitForSilence();
  const int event = RunningEvent();
  ASSERT_NE(event, 0);
  // Stands for an id left over from an earlier visit. The entry below passes only the event, so
  // after its hub closes the old id must neither open the dialog nor remain.
  HomeSystem::SetAnniversaryEventId(kGroupingAnniversary);
  TAVRO::Home::PlayHomeScene(false, false, false, event);
  WaitForEventHub();
  LeaveEventHub();
  EXPECT_FALSE(Dialog()) << "the entry named no anniversary";
  EXPECT_EQ(HomeSystem::AnniversaryEventId(), 0);
}
