// The shop opened by a mission's go-button: its back returns to the board, fetched again, on the
// mission it left from.
#include <gmock/gmock.h>

#include "content/images/general_image_manager.h"
#include "shop/entry.h"
#include "tests/missions/mission_test.h"
#include "ui_common/loading/loading_manager.h"

namespace ShopFromMissionsTest {
namespace {

constexpr int kCollector = 3002;              // A chain mission of the sample.
constexpr int kDrawTwoHundredTimes = 300202;  // Its order whose go-button opens the shop.
/// One of the pictures the chain screen loads before it shows.
constexpr std::string_view kChainIcon = "General_img/Mission/icon/chain002";

class ShopFromMissionsTest : public MissionTest {
 protected:
  void TearDown() override {
    LeaveApps({"SceneShop"});
    MissionTest::TearDown();
  }
  /// The chain screen's pictures come from the server again, and one of them only once the
  /// server recovers: the board is then up before the screen, as on a slow line.
  void HoldBackAPictureOfTheChainScreen() {
    Run(OrbisUtil::GeneralImageManager::ClearCacheAll());
    Run(OrbisUtil::GeneralImageManager::DeleteCache());
    server.Fail(std::string(kChainIcon), Fault::Stall());
  }
  void BackReloadsTheBoardOnItsMission(bool byKey);
};

/// Opens the shop from a mission's go-button and leaves it by `back`: the board comes back,
/// fetched again, on that mission.
void ShopFromMissionsTest::BackReloadsTheBoardOnItsMission(bool byKey) {
  OpenMissions();
  ShowTab("ChainTab", "ChainScreen/List");
  driver.Tap(fmt::format("Select{}", kCollector));
  driver.Seconds(0.5f);
  driver.Tap(fmt::format("Order{}/Go", kDrawTwoHundredTimes));
  driver.WaitFor("SpecialTab");
  EXPECT_TRUE(TAVRO::Shop::SceneShop::IsFromMission);
  driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                   "the shop to open");
  WaitForNetwork();
  driver.Seconds(1);
  HoldBackAPictureOfTheChainScreen();
  server.ForgetReceived();
  // The back key does nothing under a loading overlay: it is pressed once the shop has none.
  driver.WaitUntil([] { return !TAVRO::Common::Loading::LoadingManager::IsViewSimple(); },
                   "the shop without an overlay");
  if (byKey) {
    driver.Back();
  } else {
    driver.Tap("ShopHeader/TitleBar/BackApp/buttonBackApp");
  }
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneShop); },
                   "the shop to go");
  WaitForBoardUp();
  driver.Seconds(1);
  EXPECT_EQ(Board()->GetNowMissionId(), 0) << "its screen waits for the picture";
  server.Recover();
  WaitForBoard();
  EXPECT_EQ(Board()->GetNowMissionId(), kCollector);
  EXPECT_GE(server.Count("info/getMissionTabList"), 1);
  EXPECT_FALSE(TAVRO::Shop::SceneShop::IsFromMission);
}

TEST_F(ShopFromMissionsTest, BackFromTheShopReloadsTheBoardOnItsMission) {
  BackReloadsTheBoardOnItsMission(false);
}

TEST_F(ShopFromMissionsTest, TheBackKeyInTheShopReloadsTheBoardOnItsMission) {
  BackReloadsTheBoardOnItsMission(true);
}

}  // namespace
}  // namespace ShopFromMissionsTest
