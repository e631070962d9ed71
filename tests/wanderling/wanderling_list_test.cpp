// The re-run app's list against the local server: opened from the home's folder of past events,
// its tabs by year, the new marks, and the panels turned by tabs, arrows and swipes.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/items/item_data_manager.h"
#include "net/api/notice.h"
#include "net/response_cache.h"
#include "tests/wanderling/wanderling_test.h"

namespace WanderlingTest {
namespace {

using testing::ElementsAre;
using testing::Field;

class WanderlingListTest : public WanderlingTest {
 protected:
  static std::string ShownName() {
    return Panel()->transform()->Find("Name")->GetComponent<Text>()->text;
  }
  void Swipe(Vec2 offset) { driver.Drag("Views", offset, 0.2f); }
  // The starts of the masquerade, rose tea, rooftop, library, bazaar and picnic.
  std::vector<int> ExpectedYears() {
    std::vector<int> years;
    for (const char* start : {"2026-01-01 04:00:00 +00:00", "2025-04-01 04:00:00 +00:00",
                              "2025-07-01 04:00:00 +00:00", "2025-10-01 04:00:00 +00:00",
                              "2025-02-01 04:00:00 +00:00", "2026-03-20 04:00:00 +00:00"}) {
      if (std::ranges::find(years, ServerYear(start)) == years.end())
        years.push_back(ServerYear(start));
    }
    std::ranges::sort(years, std::greater<>());
    years.insert(years.begin(), 0);
    return years;
  }
};

TEST_F(WanderlingListTest, TheAppListsTheOpenReRunsByYearAndTellsTheServerWhichAreNew) {
  OpenApp();
  // Running and past re-runs by their end, then those never run again, the latest first.
  EXPECT_THAT(TabIds(), ElementsAre(kRoseTea, kRooftop, kLibrary, kMasquerade, kLanterns, kWaltz,
                                    kPicnic, kBazaar));
  EXPECT_EQ(Screen()->Years(), ExpectedYears());
  // The first tab is shown; the rows not yet told of go in one request, in list order.
  WaitForDetail(kRoseTea);
  EXPECT_EQ(server.LastBody<Api::EventGetRevivalDetail>().event_id, kRoseTea);
  EXPECT_EQ(server.Count("event/selectRevival"), 1);
  EXPECT_THAT(server.LastBody<Api::EventSelectRevival>().event_list,
              ElementsAre(Field(&Api::EventSelectRevival::EventList::id, kMasquerade),
                          Field(&Api::EventSelectRevival::EventList::id, kBazaar),
                          Field(&Api::EventSelectRevival::EventList::id, kPicnic)));
  EXPECT_EQ(ShownName(), "Rose Garden Tea");
  EXPECT_TRUE(driver.IsVisible(ByText("Page 1: 0/5"))) << "its hunt's five rewards, none taken";
  EXPECT_TRUE(driver.IsVisible(ByText("Free for ")));
  Shot("wanderling_list");
}

TEST_F(WanderlingListTest, TheLessonShowsOnTheFirstVisitAndAgainFromTheHelpButton) {
  using TAVRO::Network::TutorialType;
  OpenApp(/*skipLesson=*/false);
  driver.WaitFor("Modal_Tutorial");
  Shot("wanderling_lesson");
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.WaitFor(ByText("Start a re-run with an Encore Ticket"));
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  EXPECT_FALSE(TAVRO::Tutorial::TutorialManager::IsTutorial(TutorialType::Revival,
                                                            TAVRO::Tutorial::TutorialStep::Start));
  const int reported = server.Count("system/stepTutorial");
  EXPECT_GE(reported, 1);

  driver.Tap("Screen/Help");
  driver.WaitFor("Modal_Tutorial");
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  EXPECT_EQ(server.Count("system/stepTutorial"), reported) << "the help pages change no step";
}

TEST_F(WanderlingListTest, AYearShowsItsOwnEventsBesideEveryReRunAndTheBackKeyClosesTheFilter) {
  OpenApp();
  driver.Tap("FilterButton");
  const int year = BazaarYear();
  driver.WaitFor(YearButton(year));
  Shot("wanderling_filter");
  driver.Tap(YearButton(year));
  driver.WaitUntilGone("Filter/Card");
  WaitForNetwork();
  // A re-run that ran is listed under every year; 208 began over a year after the bazaar.
  EXPECT_THAT(TabIds(),
              ElementsAre(kRoseTea, kRooftop, kLibrary, kMasquerade, kLanterns, kWaltz, kBazaar));
  EXPECT_EQ(SceneWanderling::year(), year);
  EXPECT_TRUE(driver.IsVisible(ByText(std::to_string(year))));

  driver.Tap("FilterButton");
  driver.WaitFor("Filter/Card");
  driver.Back();
  driver.WaitUntilGone("Filter/Card");
  EXPECT_TRUE(driver.IsVisible("Screen")) << "the back key closed the filter, not the app";
}

TEST_F(WanderlingListTest, ArrowsAndSwipesTurnThePagesAndWrapAtBothEnds) {
  OpenApp();
  WaitForDetail(kRoseTea);
  driver.Tap("Screen/Left");
  WaitForDetail(kBazaar);
  EXPECT_EQ(Screen()->selectEventId(), kBazaar) << "left of the first is the last";
  driver.Tap("Screen/Right");
  WaitForDetail(kRoseTea);

  Swipe({-400, 0});
  WaitForDetail(kRooftop);
  Swipe({400, 0});
  WaitForDetail(kRoseTea);
  // Too steep, or too short, is no page turn.
  Swipe({-200, 300});
  Swipe({-80, 0});
  driver.Seconds(0.5f);
  EXPECT_EQ(Screen()->selectEventId(), kRoseTea);
  EXPECT_TRUE(driver.IsTappable(PanelPath() + "/Buttons/Rule")) << "taps are back after a drag";
}

TEST_F(WanderlingListTest, QuickPageTurnsEndOnTheLastChosenEventsDetail) {
  OpenApp();
  WaitForDetail(kRoseTea);
  // Three turns before any detail is in: the late replies are not shown.
  driver.Tap("Screen/Right");
  driver.Tap("Screen/Right");
  driver.Tap("Screen/Right");
  WaitForNetwork();
  driver.Seconds(0.5f);
  EXPECT_EQ(Screen()->selectEventId(), kMasquerade);
  EXPECT_EQ(Panel()->SelectEventId(), kMasquerade);
  EXPECT_EQ(ShownName(), "Moonlit Masquerade");
  EXPECT_TRUE(driver.IsVisible(ByText("Page 1: 0/5")));
}

TEST_F(WanderlingListTest, AFreeOffersCountdownStaysWithItsEventWhenThePanelShowsAnother) {
  OpenApp();
  WaitForDetail(kRoseTea);
  const std::string freeLimit = PanelPath() + "/FreeLimit";
  EXPECT_TRUE(driver.IsVisible(freeLimit));
  // Two turns on, the same panel shows an event without a free start.
  driver.Tap("Screen/Right");
  WaitForDetail(kRooftop);
  driver.Tap("Screen/Right");
  WaitForDetail(kLibrary);
  ASSERT_EQ(PanelPath() + "/FreeLimit", freeLimit);
  EXPECT_FALSE(driver.IsVisible(freeLimit));
  EXPECT_FALSE(driver.IsVisible(ByText("Free for ")));
  TapTab(kRoseTea);
  EXPECT_TRUE(driver.IsVisible(PanelPath() + "/FreeLimit"));
}

TEST_F(WanderlingListTest, TheRulesLeaveOutWhatARerunDoesNotHoldAndAreMarkedReadOnce) {
  OpenApp();
  WaitForDetail(kRoseTea);
  const auto readRules = [this] {
    driver.Tap(PanelPath() + "/Buttons/Rule");
    driver.WaitFor("EventRuleModal/Card");
    driver.Seconds(0.5f);
  };
  readRules();
  EXPECT_EQ(server.Count("info/viewEventUrl"), 1);
  EXPECT_EQ(server.LastBody<Api::InfoViewEventUrl>().event_id, kRoseTea);
  EXPECT_TRUE(driver.IsVisible(ByText("Tea is served in the rose garden.")));
  driver.Tap("EventRuleModal/Card/Right");
  EXPECT_TRUE(driver.IsVisible(ByText("Petals fill the reward pages")));
  EXPECT_FALSE(driver.IsVisible("EventRuleModal/Card/Right"))
      << "no page of the first run's ranking";
  driver.Tap("EventRuleModal/Card/Close");
  driver.WaitUntilGone("EventRuleModal/Card");

  // The detail comes again, and the server remembers the rules were read.
  TapTab(kRooftop);
  TapTab(kRoseTea);
  readRules();
  driver.Back();
  driver.WaitUntilGone("EventRuleModal/Card");
  EXPECT_EQ(server.Count("info/viewEventUrl"), 1);
  EXPECT_TRUE(driver.IsVisible("Screen")) << "the back key closed the pages only";
}

TEST_F(WanderlingListTest, TheTicketCounterStopsAtEightNines) {
  OpenApp();
  auto items = MakeShared<TAVRO::Network::Response::Item>();
  items->list.Add(MakeShared<TAVRO::Network::Response::Item::List>(
      {.id = kTicket, .paid_count = 0, .free_count = 123456789}));
  TAVRO::Data::ItemDataManager::Set(*items);
  driver.Seconds(2);
  EXPECT_TRUE(driver.IsVisible(ByText("99,999,999")));
}

}  // namespace
}  // namespace WanderlingTest
