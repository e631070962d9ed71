#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"
#include "missions/mission_api_manager.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Network::HomeIcon;

class HomeBadgeTest : public HomeTest {
 protected:
  static int BadgeOf(HomeIcon app) {
    return HomeSystem::Instance()->AppMenu()->GetIcon(app)->BadgeCount();
  }
};

TEST_F(HomeBadgeTest, TheChatAndMissionIconsCountWhatTheServerHolds) {
  ReachHome();
  WaitForNetwork();
  // The sample rooms hold five chats that the veteran has not read: the first night's he has.
  EXPECT_EQ(BadgeOf(HomeIcon::Chat), 5);
  ShowAppList();
  EXPECT_TRUE(driver.IsVisible("Icon_Chat/Badge_Num/Background"));
  // What the mission store counts from the server's replies: the sample's veteran has achieved
  // orders waiting on several tabs.
  EXPECT_EQ(BadgeOf(HomeIcon::Todo), TAVRO::SceneMission::MissionApiManager::GetMissionbadgeNum());
  EXPECT_GT(BadgeOf(HomeIcon::Todo), 0);
  // The five presents that a new account can still receive wait in the mail.
  EXPECT_GE(BadgeOf(HomeIcon::Mail), 5);
  Shot("home_badges");
}

}  // namespace
