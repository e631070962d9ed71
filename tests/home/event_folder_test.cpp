/*
 * Follows the folder of past events from its icon in the app list to the paged list it opens. The
 * folder's icon is found through AppMenuManager and holds the events; a tap on it opens the
 * EventListUI, whose PageScroll turns the pages. The app list must be on the folder's page before
 * the tap. The list is one instance kept between openings, so the tests also check what a closed
 * or hidden list carries over when it is shown again.
 */
#include <gmock/gmock.h>

#include "data/save/save_data.h"
#include "home/events/event_list_ui.h"
#include "home/events/page_layout_ui.h"
#include "home/events/page_scroll.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/event_folder_menu_ui.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::SceneHome::UI::AppMenuManager;
using TAVRO::SceneHome::UI::EventList::EventListUI;
using TAVRO::SceneHome::UI::EventList::PageLayoutUI;
using TAVRO::SceneHome::UI::EventList::PageScroll;
using TAVRO::SceneHome::UI::MenuIcon::EventFolderMenuUI;

class EventFolderTest : public HomeTest {
 protected:
  // Null when the home has built no such icon, so that the test can fail with its own message
  // instead of reading through nothing.
  static Ref<EventFolderMenuUI> Folder() {
    const auto icon = AppMenuManager::Instance()->GetIcon(TAVRO::Network::HomeIcon::Eventlist);
    return icon ? icon->GetComponent<EventFolderMenuUI>() : nullptr;
  }
};

TEST_F(EventFolderTest, PastEventsGatherInAFolderWhoseListTurnsItsPages) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  ShowAppPageOf("Icon_Eventlist");
  const auto folder = Folder();
  ASSERT_TRUE(folder) << "the past events make a folder";
  // The running re-runs by their end, the folder's own row, then the closed ones by their end.
  std::vector<int> ids;
  for (const auto& event : folder->Events()) ids.push_back(event->EventID());
  EXPECT_THAT(ids, ::testing::ElementsAre(201, 202, 203, -999, 204, 205, 206));
  EXPECT_EQ(folder->transform()->Find("Button/Grid")->childCount(), EventFolderMenuUI::IconMaxNum)
      << "its face shows four of them";
  EXPECT_TRUE(driver.IsVisible(ByText("Past Events")));
  const auto& layout = TAVRO::Data::SaveData::Instance().layoutMng;
  // Both the app list and the dock are searched, since an event slot for 201 may stand in neither.
  for (const auto* rows : {&layout.LayoutAppList(), &layout.LayoutDockAppList()}) {
    EXPECT_FALSE(std::ranges::any_of(*rows, [](const auto& slot) {
      return slot->appType == TAVRO::Network::HomeIcon::Event && slot->eventId == 201;
    })) << "past events take no event slot of the page";
  }
  Shot("home_event_folder");

  driver.Tap("Icon_Eventlist");
  driver.WaitFor("EventList/Folder/Title");
  driver.Seconds(0.5f);
  const auto list = EventListUI::Instance();
  EXPECT_EQ(list->PageCount(), 2) << "seven events make two pages of six";
  EXPECT_EQ(list->Icons().size(), 7u);
  EXPECT_TRUE(driver.IsVisible(ByText("Moonlit Masquerade")));
  EXPECT_FALSE(driver.IsTappable(ByText("Autumn Library")));
  const auto isShown = [](const auto& icon, std::string_view path) {
    const auto part = icon->transform()->Find(path);
    return part && part->gameObject()->activeInHierarchy();
  };
  for (const auto& icon : list->Icons()) {
    // The folder's own row carries the id -999, so the sign of the id tells it from the six
    // re-runs: it wears a badge and no mark.
    const bool reRun = icon->layoutData()->eventId > 0;
    EXPECT_EQ(isShown(icon, "Button/Mark_Reproduce"), reRun)
        << icon->AppName() << ": past events run again wear the re-run mark";
    // A re-run opened that the player has not been shown yet.
    if (!reRun) EXPECT_TRUE(isShown(icon, "Badge_Num/Background/Count"));
  }
  EXPECT_TRUE(driver.IsVisible(ByText("!")));
  EXPECT_TRUE(HomeSystem::ViewEventList()) << "the home knows it is open";
  Shot("event_list_page_one");

  // The quick drag to the left starts the turn; the second that follows lets the page come to rest
  // before it is checked.
  driver.Drag("EventScroll", Vec2(-160, 0), 0.1f);
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsTappable("EventPage2/Icon_Event"));
  EXPECT_TRUE(driver.IsVisible(ByText("Autumn Library")));
  Shot("event_list_page_two");

  driver.Back();
  driver.WaitUntilGone("EventList/Folder/Title");
  driver.Frames(2);
  EXPECT_FALSE(EventListUI::IsOpen());
  EXPECT_FALSE(HomeSystem::ViewEventList());
  driver.Tap("Icon_Eventlist");
  driver.WaitFor("EventList/Folder/Title");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("Moonlit Masquerade"))) << "it opens on its first page again";

  // The same list opened again with nothing in it keeps nothing of the one before.
  driver.Back();
  driver.WaitUntilGone("EventList/Folder/Title");
  // The variable list still points to the instance of the first opening, so the zeros below show
  // that the same object was emptied. No events make no pages, not one blank page.
  EventListUI::Open({}, "Past Events");
  driver.WaitFor("EventList/Folder/Title");
  driver.Seconds(0.5f);
  EXPECT_EQ(list->PageCount(), 0);
  EXPECT_EQ(list->GetComponentInChildren<PageLayoutUI>()->PageCount(), 0) << "no page marks";
  EXPECT_EQ(list->GetComponentInChildren<PageScroll>()->PageMax(), 0);
}

TEST_F(EventFolderTest, AListHiddenWhileItTurnsItsPageEndsTheTurnWhenShownAgain) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  ShowAppPageOf("Icon_Eventlist");
  driver.Tap("Icon_Eventlist");
  driver.WaitFor("EventList/Folder/Title");
  driver.Seconds(0.5f);
  const auto scroll = EventListUI::Instance()->GetComponentInChildren<PageScroll>();
  const auto secondPage = GameObject::Find("EventPage2")->transform();
  driver.Drag("EventScroll", Vec2(-160, 0), 0.1f);
  driver.Frames(1);
  ASSERT_FALSE(scroll->IsSettled()) << "the page is still turning";
  // As an app opening over the home hides the list, and its closing shows it again.
  EventListUI::CloseViewImmediate();
  driver.Frames(1);
  EventListUI::OpenViewImmediate();
  // The content moves left by as much as the page lies to the right: a page at 300 is in view with
  // the content at -300, and the sum is then 0.
  const auto onSecondPage = [&] {
    return std::abs(scroll->content->anchoredPosition.x + secondPage->anchoredPosition.x) < 1;
  };
  driver.WaitUntil(onSecondPage, "the second page whole in view, not stopped between the two");
  // Pages count from 0 here, so EventPage2 has index 1.
  EXPECT_EQ(scroll->PageIndex(), 1);
}

}  // namespace
