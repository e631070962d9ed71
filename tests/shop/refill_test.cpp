#include <gmock/gmock.h>

#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "devserver/player/wallet.h"
#include "net/api/shop.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "phone_frame/entry.h"
#include "platform/analytics/event_manager.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/api_manager.h"
#include "shop/entry.h"
#include "shop/modal/modal_common_buy.h"
#include "shop/purchase_initializer.h"
#include "tests/shop/shop_test.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Shop::ShopShortageController;
using TAVRO::Shop::ShopSupplyApController;
using TAVRO::Shop::ShopSupplyVirtualController;
using TAVRO::Shop::Modal::ModalCommonBuy;
using Supply = TAVRO::Network::Api::ShopSupply;

constexpr int kNocta = 1;
constexpr int kCoins = 3;
constexpr int kAp = 5;
constexpr int kCoinsPerNocta = 100;  // The sample's rate.

/// A veteran with a refill counter of each kind, and the store open.
class RefillTest : public ShopTest {
 protected:
  void SetUp() override {
    StartSessionWithTexts();
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    const Ref<GameObject> host = GameObject::Create("Refills");
    coins = host->AddComponent<ShopSupplyVirtualController>();
    ap = host->AddComponent<ShopSupplyApController>();
  }

  void Hold(int itemId, int count) {
    SetServerCount(itemId, count);
    Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, true));
  }

  void OpenStore() {
    TAVRO::Shop::PurchaseInitializer::InitPurhcase(std::nullopt, false, false);
    driver.WaitUntil([] { return !TAVRO::Shop::PurchaseInitializer::IsInitializing(); },
                     "the store");
  }

  void StartCoins(int payCount) {
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        coins->Supply({kNoOwner, [this] { ++finished; }}, payCount));
    driver.WaitFor("ModalCommonBuy/Ok");
  }

  static Ref<ModalCommonBuy> Dialog() {
    const auto found = GameObject::Find("ModalCommonBuy");
    return found ? found->GetComponent<ModalCommonBuy>() : nullptr;
  }

  void RefillAp(int payCount) {
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        ap->Supply({kNoOwner, [this] { ++finished; }}, payCount));
    driver.Tap("ModalCommonBuy/Ok");
  }

  Ref<ShopSupplyVirtualController> coins;
  Ref<ShopSupplyApController> ap;
  int finished = 0;
};

bool CountersRun() {
  using namespace TAVRO::Common::Header;
  return AP::IsAutoUpdate() && Billing::IsAutoUpdate() && Virtual::IsAutoUpdate();
}

TEST_F(RefillTest, CoinsBoughtWithNoctaArriveWithAToastAndTheCountersRunAgain) {
  Hold(kNocta, 50);
  const int before = ServerCount(kCoins);
  StartCoins(1);
  driver.Tap("ModalCommonBuy/Plus");
  driver.Tap("ModalCommonBuy/Plus");
  EXPECT_EQ(Dialog()->PayCount(), 3);
  driver.Seconds(0.5f);
  Shot("shop_refill_coins");
  driver.Tap("ModalCommonBuy/Ok");
  driver.WaitUntil([this] { return finished == 1; }, "the refill's end");
  const auto sent = server.LastBody<Supply>();
  EXPECT_EQ(sent.type, 2);
  EXPECT_EQ(sent.quantity, 3);
  EXPECT_EQ(ServerCount(kCoins), before + 3 * kCoinsPerNocta);
  EXPECT_EQ(ServerCount(kNocta), 47);
  driver.WaitFor(ByText("You got 300 Coins."));
  EXPECT_TRUE(TAVRO::Common::Header::Virtual::IsAutoUpdate());
  EXPECT_FALSE(Dialog());
}

TEST_F(RefillTest, CancelSendsNothingAndTheBackKeyCancelsToo) {
  Hold(kNocta, 50);
  StartCoins(0);
  EXPECT_EQ(Dialog()->PayCount(), 1) << "a default of 0 starts at 1";
  driver.Back();
  driver.WaitUntil([this] { return finished == 1; }, "the refill's end");
  EXPECT_EQ(server.Count(std::string(Supply::kPath)), 0);
}

// Over the phone the refill is an app's screen: the frame is drawn so while it is up, and as it
// was once it has gone.
TEST_F(RefillTest, ThePhoneFrameIsDrawnAsOverAnAppWhileTheDialogIsUp) {
  Show("PhoneFrame/PhoneFrame");
  const int before = TAVRO::PhoneFrame::CurrentRenderType();
  ASSERT_GE(before, 0);
  ASSERT_NE(before, 1);
  Hold(kNocta, 50);
  StartCoins(1);
  EXPECT_EQ(TAVRO::PhoneFrame::CurrentRenderType(), 1);
  driver.Back();
  driver.WaitUntil([this] { return finished == 1; }, "the refill's end");
  driver.Frames(1);
  EXPECT_EQ(TAVRO::PhoneFrame::CurrentRenderType(), before);
}

// The dialog's bounds: the last unit may pass the cap, the totals shown stop at it.
TEST_F(RefillTest, TheCountStopsWhereTheCapIsPassedAndAFullCounterTakesNothing) {
  struct Case {
    int rate, before, visibleMax, payCount, shownPayCount;
    const char* after;
    bool okEnabled;
  };
  const Case cases[] = {
      {10, 9995, 9999, 5, 5, "9,999", true},                       // the after value shows the cap
      {10, 9999, 9999, 1, 1, "9,999", false},                      // full: only cancel is left
      {0, 10, 9999, 1, 1, "10", true},                             // no rate: 1 unit, nothing more
      {100, 0, 99999999, 99999999, 99999999, "99,999,999", true},  // the product passes an int
  };
  Hold(kNocta, 50);
  const auto prefab = Resources::Require<GameObject>(ShopSupplyVirtualController::kModalPath);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const Ref<GameObject> made = UIBase::Instantiate(prefab);
    const auto dialog = made->GetComponent<ModalCommonBuy>();
    dialog->Init(c.rate, c.before, c.visibleMax, nullptr, nullptr, nullptr, c.payCount);
    EXPECT_EQ(dialog->PayCount(), c.shownPayCount);
    driver.Seconds(0.5f);
    EXPECT_TRUE(driver.IsVisible(ByText(c.after)));
    EXPECT_EQ(driver.IsTappable("ModalCommonBuy/Ok"), c.okEnabled);
    Destroy(made);
    driver.Frames(1);
  }
}

TEST_F(RefillTest, AShortageOffersTheCoveringPackAndCancellingReturnsToTheSameCount) {
  OpenStore();
  Hold(kNocta, 1);
  TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::UserLogin>()->user_config->Set(
      TAVRO::Network::ConfigTypeId::JpyModeSwitch, 1);
  StartCoins(3);
  driver.Tap("ModalCommonBuy/Ok");
  driver.WaitFor("ModalShortage/Ok");
  EXPECT_TRUE(driver.IsVisible(ByText("A handful of Nocta"))) << "100 covers the 2 missing";
  EXPECT_TRUE(driver.IsVisible("ModalShortage/Points/PaidLabel")) << "a yen store splits it";
  EXPECT_FALSE(driver.IsVisible("ModalShortage/Points/FreeLabel"));
  driver.Seconds(0.5f);
  Shot("shop_shortage");
  driver.Tap("ModalShortage/Cancel");
  driver.WaitUntilGone("ModalShortage");
  driver.WaitFor("ModalCommonBuy/Ok");
  EXPECT_EQ(Dialog()->PayCount(), 3);
  EXPECT_EQ(finished, 0);
  driver.Tap("ModalCommonBuy/Cancel");
  driver.WaitUntil([this] { return finished == 1; }, "the refill's end");
  EXPECT_EQ(server.Count(std::string(Supply::kPath)), 0);
}

TEST_F(RefillTest, ThePackOfferedIsTheSmallestThatCoversElseTheLargest) {
  OpenStore();
  Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, true));
  // Packs of 100, 300, 500 and 1000.
  const std::pair<int, int> cases[] = {
      {1, 1101}, {100, 1101}, {250, 1102}, {600, 1104}, {1500, 1104}};
  for (const auto& [shortage, lineup] : cases) {
    const auto pack = ShopShortageController::GetNeededLineup(shortage);
    ASSERT_TRUE(pack) << shortage;
    EXPECT_EQ(pack->lineup_id, lineup) << shortage;
  }
}

TEST_F(RefillTest, TheApRefillCountsWhatCoversTheShortage) {
  EXPECT_EQ(ShopSupplyApController::CalcDefaultPayCount(25), 3) << "10 AP each";
  EXPECT_EQ(ShopSupplyApController::CalcDefaultPayCount(0), 0);
  Hold(kNocta, 5);
  const int before = ServerCount(kAp);
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      ap->Supply({kNoOwner, [this] { ++finished; }}, 2));
  driver.Tap("ModalCommonBuy/Ok");
  driver.WaitUntil([this] { return finished == 1; }, "the refill's end");
  EXPECT_EQ(server.LastBody<Supply>().type, 1);
  EXPECT_GE(ServerCount(kAp), before + 20);
}

// Without its rate the refill cannot tell what covers a shortage: the dialog starts at one unit.
TEST_F(RefillTest, WithoutTheApRateNoCountIsProposed) {
  TAVRO::Data::ServerSettingManager::Reset();
  EXPECT_EQ(ShopSupplyApController::CalcDefaultPayCount(25), 0);
}

// Without the store there is nothing to offer: the player is asked to look at the store account,
// and the caller hears a cancel.
TEST_F(RefillTest, WithoutTheStoreTheShortageAsksForTheStoreAccountAndCancels) {
  ASSERT_FALSE(TAVRO::Util::Purchasing::PurchaseManager::IsInitialized());
  int ok = 0, cancel = 0, shop = 0;
  const Coroutine shortage = Start(ShopShortageController::ShortageProc(
      250, TAVRO::Network::ItemType::NoctaCard, {kNoOwner, [&ok] { ++ok; }},
      {kNoOwner, [&cancel] { ++cancel; }}, {kNoOwner, [&shop] { ++shop; }}, true, nullptr));
  driver.WaitFor(ByText("The store is not ready"));
  driver.Seconds(0.5f);
  Shot("shop_store_account");
  driver.Tap(ByText("Later"));
  driver.WaitUntil([&] { return !shortage.IsRunning(); }, "the shortage's end");
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(ok + shop, 0);
  EXPECT_FALSE(driver.IsVisible(ByText("Nothing can be bought right now.")));
}

// With nothing to offer, the dialog that says so closes on the shortage dialog's own button, and
// the caller hears a cancel.
TEST_F(RefillTest, TheCannotBuyDialogClosesOnTheShortageButtonAndCancels) {
  int cancel = 0;
  const Coroutine dialog =
      Start(ShopShortageController::OpenImpossibleBuyModal({kNoOwner, [&cancel] { ++cancel; }}));
  driver.WaitFor(ByText("Nothing can be bought right now. Please try again later."));
  EXPECT_FALSE(driver.IsVisible(ByText("OK")));
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("SHOP_MODAL_SHORTAGE_OK_BTN")));
  driver.WaitUntil([&] { return !dialog.IsRunning(); }, "the dialog's end");
  EXPECT_EQ(cancel, 1);
}

// An AP refill is reported as spending once the server has made it: not when it refused it.
TEST_F(RefillTest, OnlyARefillTheServerMadeIsReportedAsSpending) {
  Run(TAVRO::Util::Ad::Event::Manager::Init());
  Hold(kNocta, 50);
  const auto spends = [] { return AnalyticsCount("spend_virtual_currency"); };
  const int before = spends();
  const auto refill = [this](int expectedEnds) {
    RefillAp(1);
    driver.WaitUntil([&] { return finished == expectedEnds; }, "the refill's end");
  };
  server.Fail(std::string(Supply::kPath), Fault::Status(TAVRO::Network::AppStatus::Ignore));
  refill(1);
  EXPECT_EQ(spends(), before) << "refused, nothing was spent";
  refill(2);
  EXPECT_EQ(spends(), before + 1);
}

// Each refill is reported under what it bought and the paid currency it cost.
TEST_F(RefillTest, ARefillIsReportedUnderWhatItBought) {
  Run(TAVRO::Util::Ad::Event::Manager::Init());
  Hold(kNocta, 50);
  const std::string apSpent =
      R"(spend_virtual_currency item_name="AP" virtual_currency_name="Nocta" value=2)";
  const std::string coinsSpent =
      R"(spend_virtual_currency item_name="Coin" virtual_currency_name="Nocta" value=3)";
  const int apBefore = AnalyticsCount(apSpent);
  const int coinsBefore = AnalyticsCount(coinsSpent);
  RefillAp(2);
  driver.WaitUntil([this] { return finished == 1; }, "the AP refill's end");
  StartCoins(3);
  driver.Tap("ModalCommonBuy/Ok");
  driver.WaitUntil([this] { return finished == 2; }, "the coin refill's end");
  EXPECT_EQ(AnalyticsCount(apSpent), apBefore + 1);
  EXPECT_EQ(AnalyticsCount(coinsSpent), coinsBefore + 1);
}

// The screen that offered a refill may go while it runs. The counters run again and the notice
// toasts come back all the same, and the refill's dialog goes with the screen.
TEST_F(RefillTest, ARefillWhoseScreenGoesMidwayLetsTheCountersRunAgain) {
  struct Case {
    const char* name;
    bool onTheScreensOwnStep;
    bool duringTheRequest;
  };
  const Case cases[] = {
      {"its own step, the dialog open", true, false},
      {"the scene's step, the dialog open", false, false},
      {"the scene's step, the request under way", false, true},
  };
  Hold(kNocta, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The toasts' switch acts only on a live notice area.
    if (!TAVRO::NoticeWidManager::isCreate())
      Instantiate(Resources::Require<GameObject>("Notice/NoticeWid"));
    TAVRO::NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
    const Ref<GameObject> screen = GameObject::Create("Screen");
    const auto refills = screen->AddComponent<ShopSupplyApController>();
    Step refill = refills->Supply(nullptr, 1);
    if (c.onTheScreensOwnStep) {
      refills->StartCoroutine(std::move(refill));
    } else {
      OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(std::move(refill));
    }
    driver.WaitFor("ModalCommonBuy/Ok");
    if (c.duringTheRequest) {
      server.Fail(std::string(Supply::kPath), Fault::Stall());
      driver.Tap("ModalCommonBuy/Ok");
      driver.WaitUntil([this] { return server.Count(std::string(Supply::kPath)) > 0; },
                       "the request");
    }
    EXPECT_FALSE(CountersRun());
    Destroy(screen);
    server.Recover();
    driver.WaitUntil(CountersRun, "the counters to run again");
    EXPECT_TRUE(TAVRO::NoticeWidManager::EnableNoticeToast());
    driver.WaitUntilGone("ModalCommonBuy");
    server.ForgetReceived();
  }
}

// The header shows a rise of AP with the get clip only while a refill has bought some: a refill
// that brought none, also one whose screen went with its request under way, leaves the next rise to
// the clock's count-up, and the screen's going takes no overlay with it.
TEST_F(RefillTest, OnlyBoughtApArrivesWithTheGetClip) {
  using TAVRO::Common::Header::AP;
  struct Case {
    const char* name;
    bool serverHasTheNocta;
    bool screenGoes;
    bool getClip;
  };
  const Case cases[] = {
      {"bought", true, false, true},
      {"refused", false, false, false},
      {"refused after the screen went", false, true, false},
      {"bought after the screen went", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(kNocta, 50);
    if (!c.serverHasTheNocta) SetServerCount(kNocta, 0);
    AP::SetIsAutoRecovery(true);
    const Ref<GameObject> screen = GameObject::Create("Screen");
    const auto refills = screen->AddComponent<ShopSupplyApController>();
    refills->StartCoroutine(refills->Supply(nullptr, 1));
    if (c.screenGoes) server.Fail(std::string(Supply::kPath), Fault::Stall());
    driver.Tap("ModalCommonBuy/Ok");
    driver.WaitUntil([this] { return server.Count(std::string(Supply::kPath)) > 0; },
                     "the request");
    EXPECT_FALSE(AP::IsAutoRecovery());
    if (c.screenGoes) {
      Destroy(screen);
      driver.Frames(2);
      server.Recover();
    }
    driver.WaitUntil(
        [] { return CountersRun() && !TAVRO::Network::NetworkManager::IsConnecting(); },
        "the refill to end");
    EXPECT_EQ(AP::IsAutoRecovery(), !c.getClip);
    EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
    if (!c.screenGoes) Destroy(screen);
    driver.WaitUntilGone("ModalCommonBuy");
    server.ForgetReceived();
  }
}

}  // namespace
