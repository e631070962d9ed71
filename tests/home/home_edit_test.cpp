#include <gmock/gmock.h>

#include "data/save/save_data.h"
#include "home/icons/app_menu_manager.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Network::HomeIcon;
using ::testing::ElementsAre;

class HomeEditTest : public HomeTest {
 protected:
  static std::vector<HomeIcon> SavedPage() {
    std::vector<HomeIcon> apps;
    for (const auto& slot : TAVRO::Data::SaveData::Instance().layoutMng.LayoutAppList())
      apps.push_back(slot->appType);
    return apps;
  }
};

TEST_F(HomeEditTest, AnIconDroppedOnAnotherTakesItsPlaceAndTheOrderIsKept) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  auto page = SavedPage();
  ASSERT_EQ(page[1], HomeIcon::Gacha);
  HoldAndDrop("AppGrid/Icon_Gacha", "AppGrid/Icon_Phone/Button");
  // The second app takes the fifth place; the three after it move up by one.
  const HomeIcon moved = page[1];
  page.erase(page.begin() + 1);
  page.insert(page.begin() + 4, moved);
  EXPECT_EQ(SavedPage(), page);
  Relaunch();
  ReachHome();
  EXPECT_EQ(SavedPage(), page) << "the order survives a restart";
}

TEST_F(HomeEditTest, AnUninstalledAppComesBackAfterTheCharactersWord) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  HoldAndDrop("AppGrid/Icon_Mail", "AppUnInstall");
  EXPECT_EQ(Character()->LastReaction(), "deleted_app");
  EXPECT_FALSE(driver.IsVisible("Icon_Mail/AppName"));
  EXPECT_EQ(SavedPage().back(), HomeIcon::Mail) << "it waits at the end of the page";
  Shot("home_uninstalled");
  WaitForSilence();
  driver.Seconds(1.4f);
  EXPECT_FALSE(driver.IsVisible("Icon_Mail/AppName"));
  driver.Seconds(0.2f);
  EXPECT_TRUE(driver.IsVisible("Icon_Mail/AppName"));
  EXPECT_EQ(Character()->LastReaction(), "reinstall_app");
}

TEST_F(HomeEditTest, APageIconDroppedOnTheDockJoinsItOnceWithItsPlace) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  HoldAndDrop("AppGrid/Icon_Chat", "Dock");
  auto dock = [] {
    std::vector<HomeIcon> apps;
    for (const auto& slot : TAVRO::Data::SaveData::Instance().layoutMng.LayoutDockAppList())
      apps.push_back(slot->appType);
    return apps;
  };
  EXPECT_THAT(dock(), ::testing::Contains(HomeIcon::Chat));
  EXPECT_THAT(SavedPage(), ::testing::Not(::testing::Contains(HomeIcon::Chat)));
  HoldAndDrop("AppGrid/Icon_Quest", "Dock");
  EXPECT_EQ(std::ranges::count(dock(), HomeIcon::Quest), 1) << "the dock has it already";
  Shot("home_dock_four");
}

}  // namespace
