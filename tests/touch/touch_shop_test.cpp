// The gift shop of a visit: its groups, a purchase, and the way back to the character.
#include "shop/ui/item_view_ui.h"
#include "shop/ui/product_ui.h"
#include "tests/touch/touch_test.h"
#include "touch/ui/item_menu/item_menu.h"
#include "touch/ui/item_menu/shop/shop_modal_menu.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::SceneTouch::UI::ItemMenu::ItemMenu;
using TAVRO::SceneTouch::UI::ItemMenu::Shop::ShopModalMenu;

// Opens the gift shop from the first action of a visit and checks both ends of it: the groups and
// the nocta shown, then a purchase followed from the card to the server's counts, the item strip
// and the character's touches. Both tests start from the same holdings, 12345 nocta and no Star
// Candy.
class TouchShopTest : public TouchTest {
 protected:
  void EnterAndOpenShop() {
    EnterFirstAction({{kNocta, 12345}, {kStarCandy, 0}});
    // Counted before the tap, so that a list fetched by opening the shop would raise the count
    // above this one.
    listsBeforeShop = server.Count("shop/getList");
    driver.Tap("ShopButton/Shop");
    driver.WaitFor(ByText(LocalizeManager::Get("SKINSHIP_ITEMSHOP_TITLE")));
  }

  // Only for use while the shop is open: the result of the search is used without a check.
  static Ref<ShopModalMenu> Shop() {
    return GameObject::Find("ShopModal")->GetComponent<ShopModalMenu>();
  }

  int listsBeforeShop = 0;
};

TEST_F(TouchShopTest, TheShopListsTheGroupsWithTheFeaturedTreatTwiceAndTheNoctaHeld) {
  EnterAndOpenShop();
  const auto groups = ShopModalMenu::GroupLineups();
  std::vector<int> keys;
  for (const auto& [key, lineups] : groups) keys.push_back(key);
  // The featured group comes first, then the categories by rising number; the indexes 0 and 1
  // below rely on this order.
  EXPECT_EQ(keys, (std::vector<int>{ShopModalMenu::Pickup, 1, 2, 3}));
  EXPECT_EQ(groups[0].second.size(), 1u);
  EXPECT_EQ(groups[0].second[0]->id, 7001) << "the featured Moon Bun";
  const auto& food = groups[1].second;
  EXPECT_TRUE(std::ranges::any_of(food, [](const auto& lineup) { return lineup->id == 7001; }))
      << "and again among the treats";
  EXPECT_TRUE(std::ranges::any_of(food, [](const auto& lineup) { return lineup->id == 7005; }))
      << "an event treat joins the treats";
  EXPECT_TRUE(driver.IsVisible(ByText("12,345")));
  EXPECT_EQ(server.Count("shop/getList"), listsBeforeShop) << "fetched when the visit began";
  driver.Seconds(0.6f);
  Shot("touch_shop");
}

TEST_F(TouchShopTest, APurchaseTradesAndTheNewItemJoinsTheStripAndTheBackKeyCloses) {
  EnterAndOpenShop();
  Ref<TAVRO::Shop::UI::ProductUI> candy;
  for (const auto& view : Shop()->ItemViews()) {
    for (const auto& card : view->ProductUIs())
      if (card->LineupId() == 7005) candy = card;
  }
  // Stops here when no card carries lineup 7005, since the price tapped below would then belong to
  // something else or never appear.
  ASSERT_TRUE(candy);
  // Its price, down among the treats.
  for (int turn = 0; turn < 10 && !driver.IsVisible(ByText("50")); ++turn)
    driver.Wheel("Lineups", -2);
  driver.Tap(ByText("50"));
  driver.WaitUntil([this] { return server.Count("shop/trade") == 1; }, "the trade");
  WaitForNetwork();
  EXPECT_EQ(ServerCount(kStarCandy), 1);
  // 12345 - 50 = 12295: the price is taken once.
  EXPECT_EQ(ServerCount(kNocta), 12345 - 50);
  driver.WaitUntil(
      [] {
        // Polled, because the server's count can be right before the strip has been rebuilt with
        // the new item.
        for (const auto& slot : ItemMenu::Instance()->GetViewItemList())
          if (slot->ItemId() == kStarCandy) return true;
        return false;
      },
      "the bought treat in the strip");
  driver.Back();
  // The search finds nothing once the modal is gone; the frames after it give the character time
  // to take touches again.
  driver.WaitUntil([] { return !GameObject::Find("ShopModal"); }, "the shop to close");
  driver.Frames(30);
  EXPECT_TRUE(TAVRO::SceneTouch::TouchSystem::isEnableReaction()) << "the character listens again";
  TapPart("Face");
  driver.WaitFor(ByText("Is something on my face?"));
}

}  // namespace
