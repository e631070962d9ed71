// The shop's screens at each window shape and in each language it is looked at in: the home's AP
// refill, the VIP and paid tabs, a pack's detail, a purchase from its age check to its result or
// the store's refusal, and a trade on the exchange tab. Every text stays inside its box, and the
// English game shows no Japanese.
#include <gmock/gmock.h>

#include "net/api/shop.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/entry.h"
#include "shop/special/special_view_controller.h"
#include "tests/home/home_test.h"
#include "tests/support/screen_shape.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_fit.h"

namespace ShopShapeTest {
namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::ShopType;
using TAVRO::Shop::SceneShop;

// Sample lineups (sample/shop/master/master_shop.*.json).
constexpr int kDebutBundle = 4101;
constexpr int kHandfulOfNocta = 1101;  // 100 Nocta for 160 yen.
constexpr int kStubCocoa = 3102;       // On the exchange tab, for ticket stubs.
constexpr int kTicketStub = 4;
constexpr int kUnderSixteenLimit = 5'000;  // Yen a month for the first age bracket.

class ShopShapeTest : public HomeTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  void TearDown() override {
    TAVRO::Util::Purchasing::PurchaseManager::Store().failNextPurchases.reset();
    LeaveApps({"SceneShop"});
    ScreenShape::Reset();
    HomeTest::TearDown();
  }

  /// Takes the picture, then checks what it shows.
  void Look(const std::string& what) {
    Shot("shop_shape_" + what + "_" + GetParam().Name());
    ExpectTheScreenReadsWell(GetParam(), what, driver.Dump());
  }

  /// Until every tab is built, a moment after the shop has come in.
  void WaitForViews() {
    driver.WaitUntil(
        [] {
          const Ref<GameObject> shop = GameObject::Find("Shop");
          const Ref<Transform> special =
              shop ? shop->transform()->Find("ShopTop/Special") : nullptr;
          const auto view =
              special ? special->GetComponent<TAVRO::Shop::SpecialViewController>() : nullptr;
          return view && !view->LineupIds().empty();
        },
        "the shop's tabs");
    WaitForNetwork();
  }
  static bool IsOpen(const char* tab) {
    const Ref<GameObject> shop = GameObject::Find("Shop");
    const Ref<Transform> view =
        shop ? shop->transform()->Find(std::string("ShopTop/") + tab) : nullptr;
    return view && view->gameObject()->activeSelf();
  }
  void ShowTab(const char* button, const char* tab) {
    driver.Tap(button);
    driver.WaitUntil([tab] { return IsOpen(tab); }, tab);
    WaitForNetwork();
    driver.Seconds(0.5f);
  }
  void WaitForText(const char* key) {
    driver.WaitFor(ByText(LocalizeManager::Get(key)));
    driver.Seconds(0.5f);
  }
  static TAVRO::Network::Response::Shop& Spending() {
    return *TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::ShopGetList>()->shop;
  }
};

TEST_P(ShopShapeTest, TheVipAndPaidTabsAPurchaseAndATradeFitTheirBoxes) {
  GetParam().Apply();
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  SetServerCount(kTicketStub, 12);

  // The home's AP refill, and the header counting the bought AP up under its toast.
  driver.Tap("HomeHeader/Counters/AP/Plus");
  driver.WaitFor("ModalCommonBuy/Ok");
  driver.Seconds(0.5f);
  Look("ap_refill");
  driver.Tap("ModalCommonBuy/Ok");
  driver.WaitUntilGone("ModalCommonBuy");
  driver.Seconds(0.5f);
  Look("ap_refilled");
  WaitForNetwork();

  SceneShop::PlayShopScene(ShopType::Vip, false);
  WaitForViews();
  driver.Seconds(0.5f);
  Look("vip");
  driver.Tap("Benefits/Details");
  driver.WaitFor("ModalVipImportants/Card/Close");
  driver.Seconds(1);
  Look("vip_benefits");
  driver.Back();
  driver.WaitUntilGone("ModalVipImportants");

  // The cards begin below the banners.
  ShowTab("SpecialTab", "Special");
  Look("special");
  driver.Drag("Special/Scroll", Vec2(0, 400));
  driver.Seconds(1);
  driver.Tap("Item_Bar_L_" + std::to_string(kDebutBundle) + "/Icon");
  driver.WaitFor("Modal_Details_Item/Card/Close");
  driver.Seconds(0.5f);
  Look("pack_detail");
  driver.Tap("Modal_Details_Item/Card/Close");
  driver.WaitUntilGone("Modal_Details_Item");

  // The month's first purchase asks the age; under sixteen, the pack is within the limit.
  ShowTab("NoctaTab", "NoctaCard");
  Look("nocta");
  const std::string pack = "Item_Bar_M_" + std::to_string(kHandfulOfNocta) + "/Buy";
  driver.Tap(pack);
  driver.WaitFor("ModalAgeConfirmation/Choice1");
  driver.Seconds(0.5f);
  Look("age_question");
  driver.Tap("ModalAgeConfirmation/Choice1");
  driver.WaitFor("ModalAgeError/Close");
  driver.Seconds(0.5f);
  Look("age_set");
  driver.Tap("ModalAgeError/Close");
  driver.WaitFor("StoreSheet/Buy");
  driver.Seconds(0.5f);
  Look("store_sheet");
  BuyInStore();
  driver.WaitFor("ModalGet/Ok");
  driver.Seconds(1);
  Look("bought");
  driver.Tap("ModalGet/Ok");
  driver.WaitUntilGone("ModalGet");
  WaitForNetwork();

  // Past the bracket's limit the age check refuses before the store is asked.
  Spending().pay_sum = kUnderSixteenLimit;
  driver.Tap(pack);
  driver.WaitFor("ModalAgeError/Message");
  driver.Seconds(0.5f);
  Look("age_refused");
  driver.Tap("ModalAgeError/Close");
  driver.WaitUntilGone("ModalAgeError");
  Spending().pay_sum = 0;

  TAVRO::Util::Purchasing::PurchaseManager::Store().failNextPurchases =
      TAVRO::Util::Purchasing::PurchaseFailureReason::PaymentDeclined;
  driver.Tap(pack);
  WaitForText("SHOP_MODAL_PURCHASING_RESULT_ERROR");
  Look("store_refused");
  driver.Tap(ByText(LocalizeManager::Get("SHOP_MODAL_PURCHASING_RESULT_OK")));
  driver.WaitUntilGone(ByText(LocalizeManager::Get("SHOP_MODAL_PURCHASING_RESULT_ERROR")));

  ShowTab("ExchangeTab", "Exchange");
  const std::string cocoa = "Item_Bar_S_" + std::to_string(kStubCocoa);
  driver.Drag("Exchange/Scroll", Vec2(0, 500));
  driver.Seconds(1);
  driver.Tap(cocoa + "/Buy");
  driver.WaitFor("ModalBuy/Ok");
  driver.Seconds(0.5f);
  Look("trade_confirm");
  driver.Tap("ModalBuy/Ok");
  driver.WaitUntil([this] { return server.Count("shop/trade") == 1; }, "the trade");
  driver.Seconds(0.3f);
  Look("traded");
  WaitForNetwork();
  driver.Seconds(3);
  Look("exchange_after_trade");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShopShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);
// The AP refill, the age check and a purchase's result are dialogs of the whole game.
INSTANTIATE_TEST_SUITE_P(OtherLanguages, ShopShapeTest, ::testing::ValuesIn(kChineseAndKorean),
                         ShapeName);

}  // namespace
}  // namespace ShopShapeTest
