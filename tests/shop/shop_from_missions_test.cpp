// The shop opened by a mission's go-button: its back returns to the board, fetched again.
#include <gmock/gmock.h>

#include "shop/entry.h"
#include "tests/missions/mission_test.h"

namespace ShopFromMissionsTest {
namespace {

constexpr int kCollector = 3002;         // A chain mission of the sample.
constexpr int kDrawFiftyTimes = 300202;  // Its order whose go-button opens the shop.

class ShopFromMissionsTest : public MissionTest {
 protected:
  void TearDown() override {
    LeaveApps({"SceneShop"});
    MissionTest::TearDown();
  }
};

TEST_F(ShopFromMissionsTest, BackFromTheShopReloadsTheBoardOnItsMission) {
  OpenMissions();
  ShowTab("ChainTab", "ChainScreen/List");
  driver.Tap(fmt::format("Select{}", kCollector));
  driver.Seconds(0.5f);
  driver.Tap(fmt::format("Order{}/Go", kDrawFiftyTimes));
  driver.WaitFor("SpecialTab");
  EXPECT_TRUE(TAVRO::Shop::SceneShop::IsFromMission);
  driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                   "the shop to open");
  WaitForNetwork();
  driver.Seconds(1);
  server.ForgetReceived();
  driver.Tap("ShopHeader/TitleBar/BackApp/buttonBackApp");
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneShop); },
                   "the shop to go");
  WaitForBoard();
  EXPECT_EQ(Board()->GetNowMissionId(), kCollector);
  EXPECT_GE(server.Count("info/getMissionTabList"), 1);
  EXPECT_FALSE(TAVRO::Shop::SceneShop::IsFromMission);
}

}  // namespace
}  // namespace ShopFromMissionsTest
