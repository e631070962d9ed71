// The VIP pass against the local server: the shop's VIP tab with its free trial and monthly
// cards, the purchase of the pass, its benefits, and the dialog that other apps open.
#include <gmock/gmock.h>

#include "data/service/user_manager.h"
#include "net/api/shop.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/entry.h"
#include "shop/vip/modal_vip_importants.h"
#include "shop/vip/vip_price.h"
#include "tests/home/home_test.h"

namespace VipTest {
namespace {

using TAVRO::Network::ShopType;
using TAVRO::Shop::SceneShop;

// Each test starts from the home scene that HomeTest provides, and ends with the shop scene left
// behind it.
class VipTest : public HomeTest {
 protected:
  // The shop is left first, while the home fixture it was opened from is still set up; the base
  // class tears that down last.
  void TearDown() override {
    LeaveApps({"SceneShop"});
    HomeTest::TearDown();
  }

  // The home must be quiet before the shop opens, and the second wait covers what the page itself
  // asks for. Tests that count requests rely on this: nothing from the opening is still under way
  // when they begin.
  void OpenVipTab() {
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
    SceneShop::PlayShopScene(ShopType::Vip, false);
    driver.WaitFor("Vip/Page/VipPage");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }
};

TEST_F(VipTest, TheTrialCardComesFirstAndJoiningTurnsItIntoTheRunningMonthlyPass) {
  OpenVipTab();
  Shot("shop_vip_trial");
  // The two cards exclude each other: before joining only the trial shows, afterwards only the
  // monthly one.
  EXPECT_TRUE(driver.IsVisible("TrialCourse"));
  EXPECT_FALSE(driver.IsVisible("MonthCourse"));
  EXPECT_TRUE(driver.IsVisible(ByText("then ¥980 a month")));
  EXPECT_FALSE(TAVRO::Data::UserManager::IsVipUser());

  driver.Tap("TrialCourse/Try");
  BuyInStore();
  // The request is awaited by its count first, because a network that is idle right after the
  // store step would not prove that the purchase had been sent.
  driver.WaitUntil([this] { return server.Count("shop/subscriptionBuy") == 1; }, "the purchase");
  WaitForNetwork();
  driver.WaitFor("MonthCourse");
  Shot("shop_vip_joined");
  EXPECT_TRUE(TAVRO::Data::UserManager::IsVipUser());
  EXPECT_FALSE(driver.IsVisible("TrialCourse"));
  EXPECT_TRUE(driver.IsVisible("MonthCourse/On")) << "the pass runs";
  EXPECT_FALSE(driver.IsTappable("MonthCourse/Join")) << "and cannot be bought twice";
  // The expected date comes from the player's own data, so the test holds whatever day the server
  // grants. The assertion below guards the dereferences that follow it.
  const auto expiry = TAVRO::Shop::Vip::LocalVipExpiry();
  ASSERT_TRUE(expiry);
  EXPECT_TRUE(driver.IsVisible(
      ByText(Format("Renews on {0}/{1}/{2}", expiry->Year(), expiry->Month(), expiry->Day()))));
}

// A purchase the player cancelled in the store reached no server: the store is not set up again.
TEST_F(VipTest, ACancelledPassAsksTheServerNothing) {
  OpenVipTab();
  // Requests made while the tab opened are dropped here, so the zero counts below speak of the
  // cancelled purchase alone.
  server.ForgetReceived();
  driver.Tap("TrialCourse/Try");
  driver.Tap("StoreSheet/Cancel");
  driver.WaitFor(ByText("The purchase was cancelled."));
  // The message appears before this second passes, which gives a late request time to turn up in
  // the counts.
  driver.Seconds(1);
  WaitForNetwork();
  EXPECT_EQ(server.Count("shop/subscriptionBuy"), 0);
  EXPECT_EQ(server.Count("shop/getList"), 0);
}

TEST_F(VipTest, TheBenefitsListTenOnceBothReleaseDatesHavePassed) {
  OpenVipTab();
  driver.Tap("Benefits/Details");
  driver.WaitFor("ModalVipImportants/Card/Close");
  driver.WaitUntil(
      [] {
        // The list may still be empty on early polls, so that is checked before front() is used.
        // The picture counts as loaded when its own object is on and the default one is off.
        const auto pictures = GameObject::Find("ModalVipImportants")
                                  ->GetComponentsInChildren<TAVRO::Shop::Vip::VipSpecialGiftUI>();
        return !pictures.empty() && pictures.front()->Image()->gameObject()->activeSelf() &&
               !pictures.front()->ImageDefault()->activeSelf();
      },
      "the first benefit's picture from the server");
  driver.Seconds(0.5f);
  Shot("shop_vip_benefits");
  const auto rows = GameObject::Find("ModalVipImportants")
                        ->GetComponentsInChildren<TAVRO::Shop::Vip::VipImportantTitleUI>();
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_TRUE(driver.IsVisible(ByText("Every video unlocked"))) << "the video app's comes first";
  driver.Back();
  driver.WaitUntilGone("ModalVipImportants");
}

TEST_F(VipTest, TheDialogOfOtherAppsLeadsToTheShopsVipTab) {
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  int toShop = 0, closed = 0;
  // Both counters are captured by reference, so the dialog has to be gone before the test returns.
  TAVRO::Shop::Vip::OpenVipModal({kNoOwner, [&toShop] { ++toShop; }},
                                 {kNoOwner, [&closed] { ++closed; }});
  driver.WaitFor("Modal_VIP/Card/Shop");
  driver.Seconds(0.5f);
  Shot("shop_vip_dialog");
  driver.Tap("Modal_VIP/Card/Shop");
  driver.WaitUntilGone("Modal_VIP");
  // One tap runs both callbacks, each exactly once: leading to the shop also closes the dialog.
  EXPECT_EQ(toShop, 1);
  EXPECT_EQ(closed, 1);
  driver.WaitFor("Vip/Page/VipPage");
  // The page can exist before its tab is switched on, and the tab may not be found yet on an early
  // poll, hence the null check before activeSelf().
  driver.WaitUntil([] { return GameObject::Find("Vip") && GameObject::Find("Vip")->activeSelf(); },
                   "the VIP tab");
}

}  // namespace
}  // namespace VipTest
