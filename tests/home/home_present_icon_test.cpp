/*
 * Fills the present and news stores with made-up records, has the home redraw its present icon and
 * checks on screen what the icon and its badge show. SetWaiting writes both stores before it asks
 * the UI to update, and the test lets one frame pass before it looks.
 */
#include <gtest/gtest.h>

#include "data/post/info_data_manager.h"
#include "data/post/present_data_manager.h"
#include "home/ui/home_ui.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Data::InfoDataManager;
using TAVRO::Data::PresentDataManager;
namespace Response = TAVRO::Network::Response;

class HomePresentIconTest : public HomeTest {
 protected:
  static void SetWaiting(int presents, bool unreadNews) {
    Response::Present present;
    for (int id = 1; id <= presents; ++id) {
      auto row = MakeShared<Response::Present::List>(
          {.id = id, .limit_time = "2099-01-01 00:00:00 +00:00"});
      row->reward_item.Add(
          MakeShared<Response::Present::List::RewardItem>({.item_id = 1, .count = 1}));
      present.list.Add(row);
    }
    // The account's own presents go first: a record without rows leaves the store as it is.
    PresentDataManager::Clear();
    PresentDataManager::Set(present);
    Response::Info info;
    if (unreadNews) info.list.Add(MakeShared<Response::Info::List>({.id = 1, .is_new = 1}));
    InfoDataManager::Set(info);
    HomeSystem::Instance()->UI()->UpdateViewPresentIcon();
  }
};

TEST_F(HomePresentIconTest, TheIconCountsWaitingPresentsAndUnreadNewsUpToNinetyNineAndAPlus) {
  ReachHome();
  struct Case {
    int presents;
    bool news;
    bool shown;
    const char* badge;
    bool plus;
  };
  // The badge adds the two sources: 3 presents and 1 unread news item give "4". With 100 presents
  // the text stops at "99" and the separate Plus object appears. With nothing waiting the icon is
  // hidden, so the badge checks are skipped for that case.
  for (const Case& c : {Case{0, false, false, "", false}, Case{0, true, true, "1", false},
                        Case{3, true, true, "4", false}, Case{100, false, true, "99", true}}) {
    SetWaiting(c.presents, c.news);
    driver.Frames(1);
    EXPECT_EQ(driver.IsVisible("PresentIcon"), c.shown) << c.presents;
    if (!c.shown) continue;
    EXPECT_TRUE(driver.IsVisible(ByText(c.badge))) << c.presents;
    EXPECT_EQ(driver.IsVisible("PresentIcon/Badge/Count/Plus"), c.plus) << c.presents;
  }
  Shot("home_present_icon");
}

}  // namespace
