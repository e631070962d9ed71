/*
 * Tests what becomes of the home when something opens over it and closes again: an app, an event
 * hub or the dock's list. The usual path is to reach the home, let voices and requests finish,
 * open the app, change something meanwhile and go back. The return is where the home refreshes its
 * badges, shows login bonuses, an anniversary or a word about changed icons, and takes taps again.
 * Since these steps spread over many frames, the tests wait for a state and use fixed pauses
 * mainly to show that something does not happen.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/app/app_scene_base.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/save/save_data.h"
#include "events/entry.h"
#include "gacha/top/gacha_top.h"
#include "gacha/top/gacha_view_controller.h"
#include "home/chara/character_manager.h"
#include "home/icons/app_menu_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "net/api/home.h"
#include "tests/home/home_test.h"
#include "ui_common/loading/loading_manager.h"

namespace HomeAppTest {

namespace {

using OrbisUtil::Scene::SceneManager;

class HomeAppTest : public HomeTest {
 protected:
  // Runs before each test enters the home, so that the phone app is in place by the time its icon
  // is tapped.
  void SetUp() override { WritePhoneApp(); }
};

TEST_F(HomeAppTest, OpeningAndClosingAnAppRefreshesTheHomeAndWelcomesThePlayerBack) {
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  // Forgetting comes after the network is quiet, so that the counts below hold the requests of the
  // app and the return, and none from entering the home.
  server.ForgetReceived();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("PhoneTitle");
  // His word on the app ends before the player comes back.
  WaitForSilence();
  driver.Back();
  // The phone's scene has to be gone first, otherwise the wait for the home could end while the
  // app is still closing.
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::ScenePhone); }, "the app to close");
  WaitForHome();
  // By chance he was away meanwhile and has just come back.
  EXPECT_THAT(Character()->LastReaction(), ::testing::AnyOf("returned", "returned_and_chara"));
  // Counting waits for the requests of the return to finish, as an earlier count could come out
  // too low.
  WaitForNetwork();
  // The card stories are asked for again only once a story has been released since.
  EXPECT_EQ(CountOf(kBadgeCalls), 5);
  EXPECT_EQ(server.Count("character/getCardStory"), 0);
  EXPECT_EQ(CountOf(kTitleOnlyBadgeCalls), 0);
  EXPECT_EQ(server.Count("info/getHomeData"), 1);
  // A second is allowed for the word about changed icons to appear if it were going to.
  driver.Seconds(1);
  EXPECT_FALSE(
      driver.IsVisible(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_UPDATEICON_TEXT"))))
      << "the same icons need no word";
  Shot("home_returned");
}

// Closing the list takes time: straight after the second tap it must still be seen, and only later
// be gone.
TEST_F(HomeAppTest, TheDocksListSinksBackBeforeItIsPutAway) {
  ReachHome();
  WaitForSilence();
  driver.Tap("DockToggle");
  driver.WaitFor("DockList/DockListScroll");
  driver.Seconds(0.5f);
  driver.Tap("DockToggle");
  EXPECT_TRUE(driver.IsVisible("DockList/DockListScroll")) << "its closing clip shows";
  driver.WaitUntilGone("DockList/DockListScroll");
}

// The list closes for the app while the home goes under it: no closing clip can run there.
TEST_F(HomeAppTest, AnAppOpenedFromTheDocksListComesBackToAHomeThatTakesTaps) {
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  driver.Tap("DockToggle");
  driver.WaitFor("DockList/DockListScroll");
  driver.Tap("DockList/Icon_Phone");
  WaitForApp("PhoneTitle");
  WaitForSilence();
  driver.Back();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::ScenePhone); }, "the app to close");
  // The unloaded app is not enough, as the home's own loading view can outlast it and would take
  // the tap.
  driver.WaitUntil([] { return !TAVRO::Common::Loading::LoadingManager::IsViewSimple(); },
                   "the home's loading to end");
  EXPECT_TRUE(driver.IsTappable("DockToggle"));
}

// An app's passage covers the home from its first frame: a tap on the home's header or its page
// arrows as the app comes in turns no page and opens no panel or other app.
TEST_F(HomeAppTest, TheHomeTakesNoTapWhileAnAppOpens) {
  using TAVRO::SceneHome::App::AppSceneManager;
  using TAVRO::SceneHome::UI::HomeUI;
  // Pairs a place to tap with a test of whether the home answered it. The same test is asked
  // twice, during the passage and after it.
  struct Tapped {
    const char* target;
    std::function<bool()> answered;
  };
  // The home rests on Page2, so any other state means that the arrow turned the page. The other
  // two look for the opened panel and the loaded option scene.
  const Tapped cases[] = {
      {"PageRight", [] { return HomeUI::Instance()->CurrentState() != HomeUI::State::Page2; }},
      {"HomeHeader/PlayerLevel/Pill", [this] { return driver.IsVisible("PlayerLevel/Info"); }},
      {"HomeHeader/Counters/Option", [] { return SceneManager::IsLoaded(SceneId::SceneOption); }},
  };
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  for (const Tapped& tapped : cases) {
    SCOPED_TRACE(tapped.target);
    // The place is noted while the home is still in view, because once the gacha opens the tap has
    // to go to a point on the screen and not to an object.
    const Vec2 at = driver.Locate(tapped.target);
    driver.Tap("DockApps/Slot2/Icon_Gacha");
    driver.TapAt(at);
    driver.Frames(2);
    EXPECT_FALSE(tapped.answered()) << "the home took the tap";
    // A loaded scene may still be opening, so both conditions are needed before the second check
    // can tell whether a tap was held back.
    driver.WaitUntil(
        [] { return SceneManager::IsLoaded(SceneId::SceneGacha) && !AppSceneManager::IsLoading(); },
        "the gacha");
    EXPECT_FALSE(tapped.answered()) << "the tap was kept for later";
    // Sends the gacha back home, and the waits after it give the next case the same quiet start.
    AppSceneManager::LatestScene()->SetReturnHome();
    WaitForHomePage();
    WaitForNetwork();
  }
}

TEST_F(HomeAppTest, AnAnniversaryThatLedToAnAppShowsAgainWhenTheHomeIsBack) {
  constexpr int kAnniversary = 950;
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  WaitForApp("PhoneTitle");
  // Set while the app is open, as if the anniversary had led there. The return reads the id, shows
  // the dialog and clears it.
  TAVRO::SceneHome::HomeSystem::SetAnniversaryEventId(kAnniversary);
  driver.Back();
  driver.WaitFor("Modal_Anniversary");
  EXPECT_EQ(TAVRO::SceneHome::HomeSystem::AnniversaryEventId(), 0) << "shown once";
  driver.Tap("Modal_Anniversary/Card/Footer/Close");
  driver.WaitUntil([] { return !GameObject::Find("Modal_Anniversary"); }, "the dialog to close");
}

TEST_F(HomeAppTest, AnEventTopClosedOverTheHomeLeavesTheHomeAsItWas) {
  ReachHome();
  WaitForSilence();
  const auto events = TAVRO::Data::EventDataManager::GetNowOpenEvents(false);
  ASSERT_FALSE(events.empty());
  const auto system = TAVRO::SceneHome::HomeSystem::Instance();
  // Opens the first open event directly, without tapping an icon, so the test does not depend on
  // which events have one.
  Run(system->OpenEventTopModalProc(events.front(), nullptr, false));
  WaitForEventHub();
  LeaveEventHub();
  EXPECT_FALSE(HomeSystem::ViewEventTopView()) << "no view is kept for the return";
  EXPECT_TRUE(TAVRO::NoticeWidManager::Enable()) << "the notices stay on";
  // The count is read twice, a second apart. If the hub's closing had left it stopped, both values
  // would be equal.
  const float counted = system->LeavePlayTimeCount();
  driver.Seconds(1);
  EXPECT_GT(system->LeavePlayTimeCount(), counted) << "the idle count goes on";
}

TEST_F(HomeAppTest, AHuntsGachaButtonOpensTheGachaOnTheHuntsOwnGacha) {
  using TAVRO::Gacha::UI::GachaTop;
  using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;
  constexpr int kMoonflowerHunt = 111;
  ReachHome();
  WaitForSilence();
  const auto hunt = TAVRO::Data::EventDataManager::GetByEventID(kMoonflowerHunt);
  // The hunt, its data and its gacha are each checked here, as the next line reads through all
  // three.
  ASSERT_TRUE(hunt && hunt->Data && hunt->Data->gacha);
  const int gachaId = hunt->Data->gacha->gacha_id;
  Run(TAVRO::SceneHome::HomeSystem::Instance()->OpenEventTopModalProc(hunt, nullptr, false));
  driver.WaitUntil([] { return EventTopModalSetting::IsOpenEventTopModal(); }, "the hub");
  driver.Seconds(1);
  // The rules may or may not come up by themselves. When they do they lie over the hub, so they
  // are closed before its button is tapped.
  if (driver.IsVisible("EventRuleModal/Card/Close")) {
    driver.Tap("EventRuleModal/Card/Close");
    driver.WaitUntilGone("EventRuleModal/Card");
  }
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("EVENT_TOP_GACHA_BUTTON_TEXT")));
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneGacha); }, "the gacha");
  // The waits go from the outside in: the scene, the end of the app's loading, the top object and
  // at last its data, which is null until a gacha is on show.
  driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                   "the gacha to open");
  driver.WaitFor("GachaTop");
  const auto top = GameObject::Find("GachaTop")->GetComponent<GachaTop>();
  driver.WaitUntil([&] { return top->GachaView()->GachaData() != nullptr; }, "a gacha on show");
  EXPECT_EQ(top->GachaView()->GachaData()->GachaId(), gachaId) << "the hunt's, not the first";
  Shot("home_hunt_gacha");
}

TEST_F(HomeAppTest, ALoginBonusOfANewDayShowsWhenAnAppReturnsToTheHome) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("PhoneTitle");
  // Only the server's clock moves here. The client learns of the new day from the answer to the
  // next request, which must come before the return for the home to notice it.
  server.game().AdvanceClock(TimeSpan::FromDays(1));
  Send<TAVRO::Network::Api::InfoGetHomeData>();  // Brings the client's clock along.
  driver.Back();
  ContinueLoginBonuses();
  WaitForHome();
  EXPECT_GE(server.Count("info/receiveLoginBonusList"), 1);
}

/// Whether the saved layout gives that event an icon of the pages or the dock.
bool HasEventSlot(int eventId) {
  // The pages and the dock are two separate lists, and an icon may lie in either. The array holds
  // their addresses, so neither list is copied. App type and event id must both match.
  const auto& layout = TAVRO::Data::SaveData::Instance().layoutMng;
  return std::ranges::any_of(
      std::array{&layout.LayoutAppList(), &layout.LayoutDockAppList()}, [&](const auto* rows) {
        return std::ranges::any_of(*rows, [&](const auto& slot) {
          return slot->appType == TAVRO::Network::HomeIcon::Event && slot->eventId == eventId;
        });
      });
}

TEST_F(HomeAppTest, AnEventThatEndsWhileAnAppIsOpenIsTakenOffTheHomeWithAWord) {
  // The sample's draw of free gachas, whose icon goes when it closes.
  constexpr int kStarlightIcon = 102;
  const DateTime kStarlightClose(2026, 12, 17, 4);
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  ASSERT_TRUE(HasEventSlot(kStarlightIcon));
  ShowAppList();
  driver.Tap("Icon_Phone");
  WaitForApp("PhoneTitle");
  // The close is given in the sample's own dates, so the server's calendar first moves it to the
  // dates in use.
  const DateTime close = server.game().calendar().Move(kStarlightClose);
  // The clock is set to one minute past the close. With two hours left, for example, it goes
  // forward by 2:01.
  server.game().AdvanceClock(close - TAVRO::App::GameTimer::Now() + TimeSpan::FromMinutes(1));
  driver.Back();
  const std::string word = TAVRO::Localize::LocalizeManager::Get("HOME_UPDATEICON_TEXT");
  driver.WaitFor(ByText(word));
  // The word and the rebuild are separate steps: the saved layout keeps the icon until the player
  // taps OK.
  EXPECT_TRUE(HasEventSlot(kStarlightIcon)) << "the pages wait for the word";
  driver.Seconds(3);
  Shot("home_icons_changed");
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_UPDATEICON_OK")));
  driver.WaitUntil([&] { return !HasEventSlot(kStarlightIcon); }, "the pages rebuilt without it");
  WaitForHome();
  WaitForSilence();
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible(ByText(word))) << "said once";
}

TEST_F(HomeAppTest, LeavingDuringAnUninstallBringsTheAppBackAtOnceAndWithoutAWord) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("EditApps");
  // Dropping the icon on the uninstall area starts a sequence that would end in the app's
  // reinstall some time later. The test leaves the home in the middle of it.
  HoldAndDrop("AppPage1/Icon_Chat", "AppUnInstall");
  ASSERT_EQ(Character()->LastReaction(), "deleted_app");
  driver.Tap("EditDone");
  driver.Tap("Icon_Phone");
  driver.WaitFor("PhoneTitle");
  // Longer than his word and the wait before the reinstall.
  driver.Seconds(8);
  // Both ends of the sequence are checked: it no longer counts as running, and its closing
  // reaction was not played while the phone was open.
  EXPECT_FALSE(TAVRO::SceneHome::HomeSystem::Instance()->AppMenu()->IsUninstalling());
  EXPECT_NE(Character()->LastReaction(), "reinstall_app") << "no word over the app";
  driver.Back();
  WaitForHome();
  WaitForHomePage();
  ShowAppList();
  EXPECT_TRUE(driver.IsVisible("Icon_Chat/Text_AppName")) << "back in its place";
}

}  // namespace
}  // namespace HomeAppTest
