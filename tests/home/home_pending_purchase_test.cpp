#include <gtest/gtest.h>

#include "data/items/item_data_manager.h"
#include "devserver/player/purchases.h"
#include "engine/base/format.h"
#include "net/api/shop.h"
#include "platform/purchasing/purchase_manager.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Util::Purchasing::PurchaseManager;

constexpr int kNocta = 1;
// The paid tab's first pack: 100 Nocta.
constexpr std::string_view kNoctaPack = "tavro.nocta.100";
constexpr int kNoctaOfThePack = 100;

class HomePendingPurchaseTest : public HomeTest {
 protected:
  int Bought() {
    int bought = 0;
    OnServer([&](devserver::Call& call) {
      bought = static_cast<int>(call.Get<devserver::Purchases>().bought.size());
    });
    return bought;
  }
};

// The store took the money and the game was killed before it told the server: the next start
// delivers the pack at the home, says so, and grants it once.
TEST_F(HomePendingPurchaseTest, APackPaidForBeforeAKillArrivesAtTheNextStartAndIsShown) {
  ReachHome();
  WaitForSilence();
  ASSERT_TRUE(PurchaseManager::IsInitialized());
  const int nocta = TAVRO::Data::ItemDataManager::TotalCountByItemId(kNocta);
  const int bought = Bought();
  PurchaseManager::Store().InitiatePurchase(std::string(kNoctaPack));
  BuyInStore();
  Relaunch();
  server.ForgetReceived();

  TapTitle();
  driver.WaitFor("ModalGet/Ok");
  // The dialog counts from what the player held before to what he holds now.
  driver.WaitFor(ByText(Format("Nocta ×{0:#,0}", nocta + kNoctaOfThePack)));
  EXPECT_TRUE(driver.IsVisible(ByText(Format("Nocta ×{0:#,0}", nocta))));
  driver.Seconds(0.5f);
  Shot("home_pending_purchase_delivered");
  const auto sent = server.received("shop/buy");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(FromJson<TAVRO::Network::Api::ShopBuy::PostData>(sent[0].json)->is_resend, 1);
  EXPECT_EQ(Bought(), bought + 1);
  EXPECT_EQ(TAVRO::Data::ItemDataManager::TotalCountByItemId(kNocta), nocta + kNoctaOfThePack);
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty());
  driver.Tap("ModalGet/Ok");
  WaitForHome();

  Relaunch();
  ReachHome();
  WaitForSilence();
  EXPECT_EQ(server.received("shop/buy").size(), 1u) << "a delivered pack is not sent again";
  EXPECT_FALSE(driver.IsVisible("ModalGet/Ok"));
}

}  // namespace
