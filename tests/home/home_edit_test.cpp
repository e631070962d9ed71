/*
 * Edits the home's app list and dock as a finger would and compares the result with the saved
 * layout, the icons on screen, or both. A move starts with a press held long enough to lift the
 * icon; where it is then let go, or what it rests on, decides between a new place, the dock and
 * the uninstall zone. Other tests turn the list's pages by swipes and open the dock's full list.
 * Page turns and settling icons take time, so the tests wait for them before they read positions.
 */
#include <gmock/gmock.h>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/icons/app_grid_ui.h"
#include "home/icons/app_icon_dock_ui.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/app_scroll_rect.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Network::HomeIcon;
using TAVRO::SceneHome::UI::AppMenuManager;
using ::testing::ElementsAre;

class HomeEditTest : public HomeTest {
 protected:
  /// The app list in edit mode, as its edit button leaves it.
  void ReachEditingHome() {
    // The order matters: the character's greeting has to be over before the list is opened, and
    // the edit button is pressed on the list.
    ReachHome();
    WaitForSilence();
    ShowAppList();
    driver.Tap("EditApps");
  }

  // Reduces saved rows to their app types in saved order. Two events come out alike, so a test
  // that must tell them apart reads the event id from the row itself.
  static std::vector<HomeIcon> Apps(
      const TAVRO::Data::Rows<TAVRO::Data::HomeAppLayoutManager::LayoutData>& rows) {
    std::vector<HomeIcon> apps;
    for (const auto& slot : rows) apps.push_back(slot->appType);
    return apps;
  }
  static std::vector<HomeIcon> SavedPage() {
    // Reads the live save each time, so a list taken earlier stays as it was and can serve as the
    // expected order.
    return Apps(TAVRO::Data::SaveData::Instance().layoutMng.LayoutAppList());
  }
  static std::vector<HomeIcon> SavedDock() {
    return Apps(TAVRO::Data::SaveData::Instance().layoutMng.LayoutDockAppList());
  }
};

TEST_F(HomeEditTest, AnIconRestingOnAnotherTakesItsPlaceAndTheOrderSurvivesARestart) {
  ReachEditingHome();
  EXPECT_THAT(SavedDock(), ElementsAre(HomeIcon::Quest, HomeIcon::Gacha, HomeIcon::Card))
      << "a fresh save's dock";
  auto page = SavedPage();
  // The expected order below is built from these two places, so a sample with another order should
  // stop the test here.
  ASSERT_EQ(page[1], HomeIcon::Gacha);
  ASSERT_EQ(page[4], HomeIcon::Phone);
  // Passing over an icon changes nothing; only resting on it does.
  HoldAndDrop("AppPage1/Icon_Gacha", "AppPage1/Icon_Phone/Button", 0.1f);
  EXPECT_EQ(SavedPage(), page);
  // Taken before the move, while Phone still lies in the fifth place, to compare with where Gacha
  // ends up.
  const Vec2 phoneAt = driver.Locate("Icon_Phone/Button");
  HoldAndDrop("AppPage1/Icon_Gacha", "AppPage1/Icon_Phone/Button", 0.4f);
  // The second app takes the fifth place; the three after it move up by one.
  page.erase(page.begin() + 1);
  // Once Gacha is erased, Phone has slid from index 4 to 3, so inserting at index 4 puts Gacha
  // right behind it.
  page.insert(page.begin() + 4, HomeIcon::Gacha);
  EXPECT_EQ(SavedPage(), page);
  // The order is saved before the icon has finished gliding, so its position is read only after a
  // pause.
  driver.Seconds(0.3f);
  EXPECT_EQ(driver.Locate("AppPage1/Icon_Gacha/Button"), phoneAt) << "it rests in the fifth place";
  Shot("home_reordered");
  Relaunch();
  ReachHome();
  EXPECT_EQ(SavedPage(), page) << "the order survives a restart";
}

TEST_F(HomeEditTest, AnUninstalledAppComesBackAfterTheCharactersWord) {
  ReachEditingHome();
  HoldAndDrop("AppPage1/Icon_Chat", "AppUnInstall");
  EXPECT_EQ(Character()->LastReaction(), "deleted_app");
  EXPECT_FALSE(driver.IsVisible("Icon_Chat/Text_AppName"));
  const auto grid = AppMenuManager::Instance()->Icons();
  // Chat started at index 3, so the uninstall has moved it behind the other icons of the page
  // while it is hidden.
  EXPECT_EQ(SavedPage()[7], HomeIcon::Chat) << "it waits at the end of its page";
  Shot("home_uninstalled");
  WaitForSilence();
  // Together with the 0.2 seconds below, this brackets the return: still hidden 1.4 seconds after
  // the character falls silent, back by 1.6.
  driver.Seconds(1.4f);
  EXPECT_FALSE(driver.IsVisible("Icon_Chat/Text_AppName"));
  driver.Seconds(0.2f);
  EXPECT_TRUE(driver.IsVisible("Icon_Chat/Text_AppName"));
  EXPECT_EQ(Character()->LastReaction(), "reinstall_app");
}

TEST_F(HomeEditTest, AHeldIconStaysInSightOutsideTheAppList) {
  ReachEditingHome();
  // All three points are found before the press, as the icon itself moves once it is held.
  const Vec2 from = driver.Locate("AppPage1/Icon_Chat/Button");
  const Vec2 zone = driver.Locate("AppUnInstall");
  const Vec2 beside = driver.Locate("EditDone");
  driver.Press(from);
  // Longer than the third of a second an icon needs to lift; a shorter press would make the moves
  // below a swipe of the list.
  driver.Seconds(0.4f);
  driver.MoveTo(from + Vec2(0, -40));
  driver.MoveTo(zone);
  Shot("home_icon_over_uninstall");
  // Wholly beside the list, where its pages are not drawn.
  driver.MoveTo(beside);
  EXPECT_TRUE(driver.IsVisible("AppPage1/Icon_Chat/Button")) << "held beside the list";
  // Brought back to its start before the release, so that the test ends without dropping the icon
  // on anything.
  driver.MoveTo(from);
  driver.Release();
  driver.Frames(2);
}

TEST_F(HomeEditTest, AnIconLetGoOnTheDockJoinsItOnceAndKeepsItsEvent) {
  ReachEditingHome();
  HoldAndDrop("AppPage1/Icon_Chat", "DockBar");
  EXPECT_THAT(SavedDock(),
              ElementsAre(HomeIcon::Quest, HomeIcon::Gacha, HomeIcon::Card, HomeIcon::Chat));
  EXPECT_THAT(SavedPage(), ::testing::Not(::testing::Contains(HomeIcon::Chat)));
  Shot("home_dock_four");
  // Quest is in the dock already and its four slots are taken, so the drop must leave the page's
  // icon where it was, neither lost nor doubled.
  HoldAndDrop("AppPage1/Icon_Quest", "DockBar");
  EXPECT_EQ(std::ranges::count(SavedPage(), HomeIcon::Quest), 1) << "the dock is full";

  // An event's icon keeps its event on the dock, and the dock takes it only once.
  TAVRO::Data::SaveData::Instance().layoutMng.RemoveLayoutData(
      TAVRO::Home::AppCreatePosType::Dock,
      TAVRO::Data::SaveData::Instance().layoutMng.LayoutDockAppList().back());
  // The row was taken out of the save directly, so the icons have to be built again before the
  // dock shows its fourth slot free.
  Run(HomeSystem::Instance()->RebuildAppMenus());
  driver.Frames(2);
  // A rebuilt home takes edits again once its edit button is pressed.
  driver.Tap("EditDone");
  driver.Tap("EditApps");
  // The event's icon need not be on the first page, so its page is turned to before the icon is
  // picked up.
  ShowAppPageOf("Icon_Event");
  HoldAndDrop("Icon_Event", "DockBar");
  const auto& dock = TAVRO::Data::SaveData::Instance().layoutMng.LayoutDockAppList();
  ASSERT_EQ(dock.back()->appType, HomeIcon::Event);
  EXPECT_EQ(dock.back()->eventId, 101);
  // Three icons remained after the removal, so the event lands in the fourth slot.
  EXPECT_TRUE(driver.IsVisible("DockApps/Slot4/Icon_Event"));
}

TEST_F(HomeEditTest, TheDockTakesOneEventIconWhicheverEventItShows) {
  ReachEditingHome();
  auto& layout = TAVRO::Data::SaveData::Instance().layoutMng;
  // Leaves two of the dock's four slots free, so a second event that is turned away is not turned
  // away for lack of room.
  layout.RemoveLayoutData(TAVRO::Home::AppCreatePosType::Dock, layout.LayoutDockAppList().back());
  Run(HomeSystem::Instance()->RebuildAppMenus());
  driver.Frames(2);
  std::vector<Ref<AppMenuManager::Icon>> events;
  for (const auto& icon : AppMenuManager::Instance()->Icons()) {
    // An icon may have no layout data, so that is checked first; icons in the dock are passed
    // over, as only those in the list can be moved into it.
    if (icon->layoutData() && icon->layoutData()->appType == HomeIcon::Event &&
        icon->Position() == TAVRO::Home::AppCreatePosType::List)
      events.push_back(icon);
  }
  ASSERT_GE(events.size(), 2u) << "the sample shows two events";
  // With equal ids the second would be the same event again, and the test would not show that
  // different events also count as one.
  ASSERT_NE(events[0]->layoutData()->eventId, events[1]->layoutData()->eventId);
  // Moves the icons by a direct call, so the rule is tested in the move itself and not only in the
  // drag that leads to it.
  for (const auto& icon : events) AppMenuManager::MoveAppIconToDock(icon);
  EXPECT_EQ(std::ranges::count(SavedDock(), HomeIcon::Event), 1) << "the dock has room for both";
}

TEST_F(HomeEditTest, ASwipeTurnsOnePageAndTheHomeComesBackOnIt) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  ASSERT_GE(AppMenuManager::PageCount(), 3) << "the sample world fills three pages";
  EXPECT_TRUE(driver.IsTappable("AppPage1/Icon_Quest"));
  EXPECT_FALSE(driver.IsTappable("AppPage2/Icon_Vestaire"));
  // A drag of less than half a page whose last step is short springs back.
  const Vec2 from = driver.Locate("AppScroll");
  driver.Press(from);
  driver.MoveTo(from + Vec2(-200, 0), 0.5f);
  // A last step of 0.4 with no time of its own keeps the release from counting as a flick, which
  // leaves the distance of 200 to decide.
  driver.MoveTo(from + Vec2(-200.4f, 0), 0);
  driver.Release();
  driver.WaitUntil([] { return AppMenuManager::IsPageMoveFinished(); }, "the page to settle");
  EXPECT_EQ(AppMenuManager::CurrentPageIndex(), 0);
  // The last step alone decides: a drag that rested after a long one turns a page.
  driver.Press(from);
  driver.MoveTo(from + Vec2(-200, 0), 0.5f);
  driver.Seconds(0.2f);
  driver.Release();
  driver.WaitUntil([] { return AppMenuManager::IsPageMoveFinished(); }, "the page to turn");
  EXPECT_EQ(AppMenuManager::CurrentPageIndex(), 1);
  EXPECT_TRUE(driver.IsTappable("AppPage2/Icon_Vestaire"));
  EXPECT_FALSE(driver.IsVisible("AppPage1/Icon_Quest")) << "only the page shown stays active";
  Shot("home_page_two");
  // A flick turns one page, however short.
  driver.Drag("AppScroll", Vec2(-120, 0), 0.1f);
  driver.WaitUntil([] { return AppMenuManager::IsPageMoveFinished(); }, "the page to turn");
  EXPECT_EQ(AppMenuManager::CurrentPageIndex(), 2);
  driver.Drag("AppScroll", Vec2(-120, 0), 0.1f);
  driver.WaitUntil([] { return AppMenuManager::IsPageMoveFinished(); }, "the page to stay");
  // The index stays at the last page, one less than the count, even though the same flick turned a
  // page just before.
  EXPECT_EQ(AppMenuManager::CurrentPageIndex(), AppMenuManager::PageCount() - 1)
      << "the last page goes no further";
  // Rebuilding makes the pages anew, so the index has to be carried over or the list would start
  // at the first page again.
  Run(HomeSystem::Instance()->RebuildAppMenus());
  driver.Frames(3);
  EXPECT_EQ(AppMenuManager::CurrentPageIndex(), AppMenuManager::PageCount() - 1)
      << "a rebuilt home shows the page shown last";
}

TEST_F(HomeEditTest, AQuickSwipePastHalfAPageTurnsOnceMoreAtTheFlickThatEndsIt) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  ASSERT_GE(AppMenuManager::PageCount(), 3);
  // The swipe is measured against the list's width on screen, so it passes half a page on a screen
  // of any size.
  const float page = engine::ScreenRect(*GameObject::Find("AppScroll")->transform()).width;
  // Starts from a known page, so that the index of 2 below can only mean two turns.
  AppMenuManager::MovePage(0);
  driver.WaitUntil([] { return AppMenuManager::IsPageMoveFinished(); }, "the page to turn");
  // At 0.7 of a page the drag passes the middle, which makes the second page the current one; the
  // speed at its end then turns one more, from index 0 to 2.
  driver.Drag("AppScroll", Vec2(-0.7f * page, 0), 0.3f);
  driver.WaitUntil([] { return AppMenuManager::IsPageMoveFinished(); }, "the page to turn");
  EXPECT_EQ(AppMenuManager::CurrentPageIndex(), 2);
  Shot("home_quick_swipe_to_page_3");
}

TEST_F(HomeEditTest, DockIconsChangePlacesAmongThemselvesAndAPageIconRestingOnOneJoinsThem) {
  ReachEditingHome();
  // Quest leaves the first slot for the third, and Gacha and Card each move up by one to close the
  // gap.
  HoldAndDrop("DockApps/Slot1/Icon_Quest", "DockApps/Slot3/Icon_Card/Button", 0.4f);
  EXPECT_THAT(SavedDock(), ElementsAre(HomeIcon::Gacha, HomeIcon::Card, HomeIcon::Quest));
  driver.Seconds(0.3f);
  EXPECT_TRUE(driver.IsVisible("DockApps/Slot3/Icon_Quest")) << "it settles in the last slot";
  EXPECT_TRUE(driver.IsVisible("DockApps/Slot1/Icon_Gacha"));
  // A page icon is not a dock icon: resting on one moves it into the dock, once.
  HoldAndDrop("AppPage1/Icon_Phone", "DockApps/Slot1/Icon_Gacha/Button", 0.4f);
  EXPECT_THAT(SavedDock(),
              ElementsAre(HomeIcon::Gacha, HomeIcon::Card, HomeIcon::Quest, HomeIcon::Phone));
  // The app has moved and was not copied: a page icon that joins the dock gives up its place in
  // the list.
  EXPECT_THAT(SavedPage(), ::testing::Not(::testing::Contains(HomeIcon::Phone)));
}

TEST_F(HomeEditTest, AnIconJoinsTheDockWhileItTouchesItAndNotOnceItHasLeft) {
  ReachEditingHome();
  const engine::Rect dock = engine::ScreenRect(*GameObject::Find("DockBar")->transform());
  // Carried over the dock and back to its place, it stays on its page.
  const Vec2 chat = driver.Locate("AppPage1/Icon_Chat/Button");
  driver.Press(chat);
  driver.Seconds(0.4f);
  driver.MoveTo(chat + Vec2(0, -40));
  driver.MoveTo(dock.center());
  // Gives the dock a few frames to notice the icon, so that leaving it again is really tested; a
  // jump across within one frame could go unseen.
  driver.Frames(3);
  driver.MoveTo(chat);
  driver.Frames(3);
  driver.Release();
  driver.Frames(2);
  // The dock's notice of the icon has to be withdrawn as it leaves, or the release at its old
  // place would still add it.
  EXPECT_THAT(SavedDock(), ElementsAre(HomeIcon::Quest, HomeIcon::Gacha, HomeIcon::Card));

  // Let go above the dock, the icon the finger carries still lying over it: it joins.
  driver.Seconds(0.3f);
  // Located only after the pause, when the icons have settled from the first drag.
  const Vec2 phone = driver.Locate("AppPage1/Icon_Phone/Button");
  driver.Press(phone);
  driver.Seconds(0.4f);
  driver.MoveTo(phone + Vec2(0, -40));
  // The finger is 40 above the dock's upper edge and so outside it; what counts is that the
  // carried icon still overlaps the dock.
  driver.MoveTo(Vec2(dock.center().x, dock.max().y + 40));
  driver.Frames(3);
  driver.Release();
  driver.Frames(2);
  EXPECT_THAT(SavedDock(),
              ElementsAre(HomeIcon::Quest, HomeIcon::Gacha, HomeIcon::Card, HomeIcon::Phone));
}

TEST_F(HomeEditTest, AnIconLiftsAfterAThirdOfASecondAndLetGoWhereItIsSettlesBack) {
  ReachEditingHome();
  const auto chat = AppMenuManager::Instance()->GetIcon(HomeIcon::Chat);
  // The resting place is noted before the press, to compare with where the icon lies after it is
  // let go.
  const Vec2 rest = chat->InitPos();
  driver.Press(driver.Locate("AppPage1/Icon_Chat/Button"));
  // A quarter of a second is just short of the hold, and the 0.1 after it brings the press to
  // 0.35, just past a third.
  driver.Seconds(0.25f);
  EXPECT_FALSE(chat->IsDragging()) << "not yet held";
  driver.Seconds(0.1f);
  EXPECT_TRUE(chat->IsDragging());
  EXPECT_FALSE(EventSystemInstance::Enabled()) << "nothing else takes a touch while it is held";
  // Read right after the lift, while the icon is still growing from 1 to 1.1; a tenth of a second
  // later it has its full size.
  const float lifting = chat->transform()->localScale.x;
  EXPECT_GT(lifting, 1.0f);
  EXPECT_LT(lifting, 1.1f) << "it grows rather than jumps";
  driver.Seconds(0.1f);
  EXPECT_FLOAT_EQ(chat->transform()->localScale.x, 1.1f) << "it stands out while held";
  driver.Release();
  driver.Frames(2);
  // Touches have to be allowed again on release, even though the icon is still shrinking;
  // otherwise the home would stay deaf to them.
  EXPECT_TRUE(EventSystemInstance::Enabled());
  EXPECT_GT(chat->transform()->localScale.x, 1.0f) << "it shrinks back rather than jumps";
  driver.Seconds(0.3f);
  EXPECT_FALSE(chat->IsDragging());
  EXPECT_FLOAT_EQ(chat->transform()->localScale.x, 1.0f);
  EXPECT_EQ(chat->transform()->anchoredPosition, rest) << "back at its place";
  EXPECT_EQ(SavedPage()[3], HomeIcon::Chat) << "nothing moved";
}

TEST_F(HomeEditTest, TheDocksArrowOpensTheListOfEveryApp) {
  ReachHome();
  WaitForSilence();
  driver.Tap("DockToggle");
  driver.WaitFor("DockList/DockListApps/Icon_Vestaire");
  // The dock's list is compared with the saved app list by its count, so an app missing from
  // either one shows up here.
  EXPECT_EQ(AppMenuManager::Dock()->GridList()->Icons().size(), SavedPage().size())
      << "the list shows every app of the app list";
  Shot("home_dock_list");
  driver.Tap("DockList/DockListApps/Icon_Phone");
  // An icon in this list has to start its app as one on the page does, so the phone's scene being
  // loaded is the proof.
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::ScenePhone); },
                   "the phone");
}

}  // namespace
