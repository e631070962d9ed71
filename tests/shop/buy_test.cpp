/*
 * Plays purchases from the tap to the grant against a store and a development server, and checks
 * the dialogs on the client beside the balances and records on the server. The fixture first puts
 * two lineups into the server's master data, then loads that data and sets the store up, so the
 * client can look the lineups up before a test buys. A purchase runs on after it is started and
 * reports through callbacks that fill `finished` and `heard`. The recovery tests have the server
 * refuse or lose a request, set the store up again so the open product comes back, then run
 * CloseTransactions.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "devserver/player/collections.h"
#include "devserver/player/purchases.h"
#include "devserver/player/wallet.h"
#include "engine/base/settings.h"
#include "net/api/shop.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/modal/manager.h"
#include "shop/modal/modal_get.h"
#include "shop/purchase_initializer.h"
#include "shop/ui/item_bar_get_ui.h"
#include "shop/vip/shop_subscription_buy_controller.h"
#include "tests/shop/shop_test.h"
#include "tests/support/languages.h"
#include "ui_common/header/currency_base.h"

namespace {

using TAVRO::Network::ItemType;
using TAVRO::Shop::PurchaseInitializer;
using TAVRO::Shop::ShopBuyController;
using TAVRO::Util::Purchasing::PurchaseManager;

// Neither 9101 nor 9102 is used before SetUp adds its shop; 9101 also serves there as the mark
// that the shop is already in place.
constexpr int kGemsLineup = 9101;
constexpr int kGems = 100;
constexpr int kSetLineup = 9102;
// Differs from kGems so that a balance tells which purchase was granted: +100 is the pack, +20 the
// set, +120 both.
constexpr int kSetGems = 20;
constexpr int kSetCoins = 5000;
constexpr int kVipLineup = 5101;  // The sample's monthly pass.

/// A veteran at a shop that sells a pack of paid currency for money.
class BuyTest : public ShopTest {
 protected:
  // The server's lists must be changed before OpenStore, because OpenStore loads the master data
  // in which the tests then look up their lineups.
  void SetUp() override {
    StartSessionWithTexts();
    OnServer([](devserver::Call& call) {
      auto& shops = call.master().master_shop.list;
      // A shop that already holds 9101 means both lineups are there, so the list is left alone and
      // no lineup id appears twice.
      const bool added =
          shops.Any([](auto& shop) { return static_cast<bool>(shop->Get(kGemsLineup)); });
      if (added) return;
      auto shop = MakeShared<devserver::Response::MasterShop::List>();
      auto lineup = MakeShared<devserver::Response::MasterShop::List::Lineup>();
      lineup->lineup_id = kGemsLineup;
      lineup->lineup_title = "Starlight gems";
      lineup->product_id = "tavro.gems.small";
      lineup->reward_item.Add(MakeShared<devserver::Response::ShopRewardItem>(
          {.item_id = PaidCurrency(call), .count = kGems}));
      shop->lineup.Add(lineup);
      // A starter set: gems, coins and a costume.
      auto set = MakeShared<devserver::Response::MasterShop::List::Lineup>();
      // Two items and one collection make this a set of three goods, which is the number of rows
      // the set dialog is expected to list.
      set->lineup_id = kSetLineup;
      set->lineup_title = "Starter set";
      set->product_id = "tavro.set.starter";
      set->reward_item.Add(MakeShared<devserver::Response::ShopRewardItem>(
          {.item_id = PaidCurrency(call), .count = kSetGems}));
      set->reward_item.Add(MakeShared<devserver::Response::ShopRewardItem>(
          {.item_id = TAVRO::Data::ItemDataManager::kVirtualItemId, .count = kSetCoins}));
      auto costume = MakeShared<devserver::Response::MasterShop::List::Lineup::RewardCollection>();
      costume->collection_id = AnyCollection(call);
      set->reward_collection.Add(costume);
      shop->lineup.Add(set);
      shops.Add(shop);
    });
    OpenStore();
  }

  // Loads the master data, sets the store up and waits for it. A test calls it a second time to
  // play the store's next set-up, after which purchases that were paid for but not confirmed are
  // found in the pending lists.
  void OpenStore() {
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    PurchaseInitializer::InitPurhcase(std::nullopt, false, false);
    // The set-up goes on after the call returns, so buying or reading the pending lists has to
    // wait for its end.
    driver.WaitUntil([] { return !PurchaseInitializer::IsInitializing(); }, "the store");
    ASSERT_TRUE(PurchaseManager::IsInitialized());
  }

  // Finds the first item of the paid type instead of fixing its id, so the tests follow the sample
  // data. A world without one throws, as there would be nothing to sell or count.
  static int PaidCurrency(devserver::Call& call) {
    for (const auto& item : call.master().master_item.list) {
      if (ItemType{item->item_type} == ItemType::NoctaCard) return item->item_id;
    }
    throw std::logic_error("the sample world has no paid currency");
  }

  // Takes the first row, so SetUp and a later check get the same id as long as the list keeps its
  // order. The list must have a row.
  static int AnyCollection(devserver::Call& call) {
    return call.master().master_collection.list.front()->collection_id;
  }

  // Asks the server for the balance and not the client, so it shows what was really granted even
  // while the counters on screen are held back.
  int Gems() {
    int gems = 0;
    OnServer([&](devserver::Call& call) { gems = devserver::CountOf(call, PaidCurrency(call)); });
    return gems;
  }

  // Starts buying the pack and returns before the purchase is over; a test goes on with BuyInStore
  // and then waits for `finished` or for the dialog. The callbacks write to the fixture.
  void Buy() {
    ShopBuyController::Buy(Resources::Require<GameObject>(ShopBuyController::kGetPath),
                           TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kGemsLineup),
                           {kNoOwner, [this] { ++finished; }}, nullptr,
                           {kNoOwner, [this](bool answered) { heard.push_back(answered); }});
  }

  // Counts the purchases the server has recorded. Together with Gems it tells one delivery from
  // two.
  int Bought() {
    int bought = 0;
    OnServer([&](devserver::Call& call) {
      bought = static_cast<int>(call.Get<devserver::Purchases>().bought.size());
    });
    return bought;
  }

  // A count and not a flag, so that tests with two purchases can wait for 1 and then 2, and an end
  // reported twice would show.
  int finished = 0;
  // One entry for each report: true when the server answered the purchase, false when it ended
  // without an answer. Empty means that nothing was reported.
  std::vector<bool> heard;
};

TEST_F(BuyTest, ABoughtPackIsShownCountingUpAndTheCountersWaitForOk) {
  const int before = Gems();
  Buy();
  BuyInStore();
  driver.WaitFor("ModalGet/Ok");
  EXPECT_FALSE(TAVRO::Common::Header::Billing::IsAutoUpdate()) << "frozen under the dialog";
  // The server has granted the pack while the dialog is still open; what waits for OK is the
  // display of the counters.
  EXPECT_EQ(Gems(), before + kGems);
  EXPECT_THAT(heard, testing::ElementsAre(true));
  // The number climbs to its final value, hence a wait and not a check. Thousands are grouped:
  // with 1,200 held before, the text waited for is "Nocta ×1,300".
  driver.WaitFor(ByText(Format("Nocta ×{0:#,0}", before + kGems)));
  driver.Seconds(0.5f);
  Shot("shop_get");
  // The purchase does not count as ended while its dialog is up; the end comes after the dialog is
  // closed, here with the back key.
  EXPECT_EQ(finished, 0);

  driver.Back();
  driver.WaitUntil([this] { return finished == 1; }, "the purchase to end");
  EXPECT_TRUE(TAVRO::Common::Header::Billing::IsAutoUpdate());
  EXPECT_FALSE(driver.IsVisible("ModalGet/Ok"));
}

// A lineup the shop list does not hold tells nothing it could count: title and button only, and
// the after side shows 0 once the count step has run.
TEST_F(BuyTest, AResultForALineupTheShopListLacksCountsNothing) {
  // Built by hand and not added to the server's shops, so a lookup by its id finds no row to count
  // from.
  auto lineup = MakeShared<TAVRO::Network::Response::MasterShop::List::Lineup>();
  lineup->lineup_id = 987654;
  lineup->lineup_title = "Nowhere";
  for (const GameLanguage& language : {kGameLanguages[0], kGameLanguages[1]}) {
    SCOPED_TRACE(EnumName(language.id));
    PlayIn(language);
    const auto dialog = TAVRO::Shop::Modal::Manager::GetModalGet();
    ASSERT_TRUE(dialog);
    dialog->Init(lineup, {kNoOwner, [] {}});
    driver.Frames(1);
    // These checks belong right after the first frame: all three texts are still empty then, and
    // the count step fills "After" soon afterwards.
    EXPECT_EQ(Find<Text>("Before")->text, "");
    EXPECT_EQ(Find<Text>("After")->text, "");
    EXPECT_EQ(Find<Text>("Message")->text, "");
    driver.WaitUntil([] { return !Find<Text>("After")->text.empty(); }, "the count step");
    EXPECT_THAT(Find<Text>("After")->text, testing::HasSubstr("0"));
    EXPECT_EQ(Find<Text>("Before")->text, "");
    driver.Seconds(0.5f);
    Shot(fmt::format("shop_get_unlisted_{}", EnumName(language.id)));
    Destroy(dialog->gameObject());
    // The next language opens a dialog with the same name, so the old one has to be gone before
    // Find could pick it up.
    driver.WaitUntil([] { return !GameObject::Find("ModalGet"); }, "the dialog to go");
  }
}

TEST_F(BuyTest, ABoughtSetListsEachOfItsGoodsAndGrantsThemAll) {
  const auto master = TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kSetLineup);
  ASSERT_TRUE(master && master->IsSet());
  const int before = Gems();
  // Unlike the single pack, a set is given a dialog that has been made already, and its goods are
  // read from the master row.
  ShopBuyController::BuySet(TAVRO::Shop::Modal::Manager::GetModalGetSet(), master,
                            {kNoOwner, [this] { ++finished; }},
                            {kNoOwner, [this](bool answered) { heard.push_back(answered); }});
  BuyInStore();
  driver.WaitFor("ModalGetSet/Ok");
  EXPECT_THAT(heard, testing::ElementsAre(true));
  EXPECT_EQ(Gems(), before + kSetGems);
  int collection = 0;
  bool owned = false;
  OnServer([&](devserver::Call& call) {
    collection = AnyCollection(call);
    owned = call.Get<devserver::Collections>().Find(collection) != nullptr;
  });
  EXPECT_TRUE(owned) << "the costume came with the set";
  // Inactive children are left out of this search, so the hidden template row does not count:
  // gems, coins and costume make 3.
  const auto rows =
      GameObject::Find("ModalGetSet")->GetComponentsInChildren<TAVRO::Shop::UI::ItemBarGetUI>();
  ASSERT_EQ(rows.size(), 3u) << "two items and the costume, the template hidden";
  EXPECT_TRUE(driver.IsVisible(ByText("×5,000"))) << "the coins' count";
  EXPECT_TRUE(driver.IsVisible(ByText(fmt::format("{} Nocta", kSetGems))));
  EXPECT_TRUE(driver.IsVisible(
      ByText(TAVRO::Network::ResponseCache::Tables().GetCollection(collection)->title)));
  driver.Seconds(0.5f);
  Shot("shop_get_set");

  // Tapping the shade beside the dialog ends the purchase just as its OK button does.
  driver.Tap("ModalGetSet/Shade");
  driver.WaitUntil([this] { return finished == 1; }, "the purchase to end");
  EXPECT_FALSE(driver.IsVisible("ModalGetSet/Ok"));
}

// The store delivered the set, but the server refused it then: the next recovery resends it and
// shows what the set brought.
TEST_F(BuyTest, ASetTheServerMissedIsShownByTheNextRecovery) {
  // Without kAlways the refusal is used up by the first request, which is why the resend further
  // down is accepted.
  server.Fail("shop/buy", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  ShopBuyController::BuySet(TAVRO::Shop::Modal::Manager::GetModalGetSet(),
                            TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kSetLineup),
                            {kNoOwner, [this] { ++finished; }}, {});
  BuyInStore();
  driver.WaitUntil([this] { return finished == 1; }, "the refused purchase to end");
  EXPECT_FALSE(driver.IsVisible("ModalGetSet/Ok"));

  // After a relaunch the session has to be started before the store is opened. The lineups are not
  // added again, as the server still has them.
  Relaunch();
  StartSessionWithTexts();
  OpenStore();
  ASSERT_EQ(PurchaseManager::PendingProducts().size(), 1u);

  // Read after the relaunch, so the difference of 20 can come from the resend alone.
  const int before = Gems();
  bool resent = false;
  // Started and not run to its end, because the recovery waits for its dialog to be closed and the
  // test has to tap OK meanwhile.
  const Coroutine recovery = Start(ShopBuyController::CloseTransactions(
      true, {kNoOwner, [&resent](bool closed) { resent = closed; }}, true));
  driver.WaitFor("ModalGetSet/Ok");
  EXPECT_EQ(Gems(), before + kSetGems);
  driver.Tap("ModalGetSet/Ok");
  driver.WaitUntil([&] { return !recovery.IsRunning(); }, "the recovery to end");
  EXPECT_TRUE(resent);
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty());
  EXPECT_FALSE(driver.IsVisible("ModalGetSet/Ok"));
}

// The store was paid but the server refused the receipt: it stays open in the store, the player's
// next purchase goes ahead, and the next set-up of the store brings the refused one to be sent
// again.
TEST_F(BuyTest, ARefusedPurchaseIsSentAgainAfterTheStoresNextSetUp) {
  server.Fail("shop/buy", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  const int before = Gems();
  Buy();
  BuyInStore();
  driver.WaitUntil([this] { return finished == 1; }, "the refused purchase to end");
  ASSERT_EQ(Gems(), before);
  EXPECT_TRUE(PurchaseManager::IsPending(kGemsLineup)) << "open in the store";

  ShopBuyController::BuySet(TAVRO::Shop::Modal::Manager::GetModalGetSet(),
                            TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kSetLineup),
                            {kNoOwner, [this] { ++finished; }}, {});
  BuyInStore();
  driver.WaitFor("ModalGetSet/Ok");
  // One refused request for the pack and one for the set make 2: the open pack was not sent along
  // with the new purchase.
  EXPECT_EQ(server.Count("shop/buy"), 2);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::ShopBuy>().lineup_id, kSetLineup);
  EXPECT_EQ(Gems(), before + kSetGems);
  driver.Tap("ModalGetSet/Ok");
  driver.WaitUntil([this] { return finished == 2; }, "the second purchase to end");

  // No relaunch is needed here: setting the store up again is enough to bring the refused pack
  // into the pending list.
  OpenStore();
  ASSERT_EQ(PurchaseManager::PendingProducts().size(), 1u);
  const Coroutine recovery = Start(ShopBuyController::CloseTransactions(true, nullptr, true));
  driver.WaitFor("ModalGet/Ok");
  // Read once the dialog is up, when the recovery's request has been sent and answered. It must
  // name the pack and carry the resend mark.
  const auto resent = server.LastBody<TAVRO::Network::Api::ShopBuy>();
  EXPECT_EQ(resent.lineup_id, kGemsLineup);
  EXPECT_EQ(resent.is_resend, 1);
  EXPECT_EQ(Gems(), before + kGems + kSetGems);
  driver.Tap("ModalGet/Ok");
  driver.WaitUntil([&] { return !recovery.IsRunning(); }, "the recovery to end");
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty());
}

// The store was paid for the pass but the server refused it: the pass stays open in the store, and
// the next set-up of the store brings it to be sent again.
TEST_F(BuyTest, ARefusedPassIsSentAgainAfterTheStoresNextSetUp) {
  server.Fail("shop/subscriptionBuy", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  bool passEnded = false;
  TAVRO::Shop::ShopSubscriptionBuyController::Buy(kVipLineup,
                                                  {kNoOwner, [&passEnded] { passEnded = true; }});
  BuyInStore();
  driver.WaitUntil([&] { return passEnded; }, "the refused pass");
  // Asks the server at its own current time, so a pass that had run out would not count as
  // subscribed.
  const auto subscribed = [this] {
    bool is = false;
    OnServer([&](devserver::Call& call) {
      is = call.Get<devserver::Purchases>().IsSubscribed(call.now);
    });
    return is;
  };
  ASSERT_FALSE(subscribed());

  OpenStore();
  ASSERT_EQ(PurchaseManager::PendingSubscriptionProducts().size(), 1u);
  const Coroutine recovery = Start(ShopBuyController::CloseTransactions(false, nullptr, true));
  driver.WaitUntil([&] { return !recovery.IsRunning(); }, "the recovery to end");
  // The first request is the refused one and the second the resend, so the mark is read from index
  // 1.
  const auto sent = server.received("shop/subscriptionBuy");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(FromJson<TAVRO::Network::Api::ShopSubscriptionBuy::PostData>(sent[1].json)->is_resend,
            1);
  EXPECT_TRUE(subscribed());
  EXPECT_TRUE(PurchaseManager::PendingSubscriptionProducts().empty());
}

// The purchase's "shop/buy" was let go unanswered, as a cleared queue does: the purchase is not
// taken for answered, stays open in the store, and the next visit delivers it once.
TEST_F(BuyTest, APurchaseThatHeardNoReplyIsDeliveredByTheNextVisit) {
  const int before = Gems();
  const int bought = Bought();
  // The stalled request goes ahead in the queue and holds the purchase's request behind it.
  // Without it "shop/buy" could be answered before the queue is cleared.
  server.Fail("user/getConfig", Fault::Stall());
  const auto ahead = New<TAVRO::Network::Api::UserGetConfig>();
  ahead->Send(false);
  Buy();
  BuyInStore();
  driver.WaitUntil(
      [] { return TAVRO::Network::NetworkManager::ExistQueue<TAVRO::Network::Api::ShopBuy>(); },
      "the purchase's request");
  // Cleared before the server recovers; the other way round the waiting purchase could still be
  // sent and answered.
  TAVRO::Network::NetworkManager::ClearQueue(false);
  server.Recover();
  driver.WaitUntil([this] { return finished == 1; }, "the purchase to end");
  // The purchase ends with a report of false, so a lost request is told apart from both an answer
  // and silence.
  EXPECT_THAT(heard, testing::ElementsAre(false));
  EXPECT_FALSE(driver.IsVisible("ModalGet/Ok"));
  EXPECT_EQ(Gems(), before);
  EXPECT_TRUE(PurchaseManager::IsPending(kGemsLineup)) << "still open in the store";

  OpenStore();
  ASSERT_EQ(PurchaseManager::PendingProducts().size(), 1u);
  const Coroutine recovery = Start(ShopBuyController::CloseTransactions(true, nullptr, true));
  driver.WaitFor("ModalGet/Ok");
  driver.Tap("ModalGet/Ok");
  driver.WaitUntil([&] { return !recovery.IsRunning(); }, "the recovery to end");
  EXPECT_EQ(Gems(), before + kGems);
  // The purchase was requested twice but recorded once, and the balance rose by 100 and not 200.
  EXPECT_EQ(Bought(), bought + 1);
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty());
  int paid = 0;
  OnServer([&](devserver::Call& call) { paid = PaidCurrency(call); });
  EXPECT_EQ(TAVRO::Data::ItemDataManager::TotalCountByItemId(paid), Gems())
      << "the client shows what the server holds";
}

// On a child's device the store waits for a parent; meanwhile the pack is still with the store,
// and buying it again tells the player so instead of asking the store a second time.
TEST_F(BuyTest, APackAwaitingAParentIsNotAskedForAgain) {
  engine::Settings::Set("store_ask_to_buy", "1");
  for (const GameLanguage& language : {kGameLanguages[0], kGameLanguages[1]}) {
    SCOPED_TRACE(EnumName(language.id));
    PlayIn(language);
    // The waits below look for exactly 1 and 2, so each language has to start from zero.
    finished = 0;
    heard.clear();
    Buy();
    BuyInStore();
    driver.WaitUntil([this] { return finished == 1; }, "the purchase to wait for a parent");
    EXPECT_THAT(heard, testing::ElementsAre(false));
    Buy();
    driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("SHOP_PENDING_TEXT")));
    EXPECT_FALSE(driver.IsVisible("StoreSheet/Buy")) << "the store is not asked again";
    driver.Seconds(0.5f);
    Shot(fmt::format("shop_pending_parent_{}", EnumName(language.id)));
    driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("SHOP_PENDING_BUTTON")));
    driver.WaitUntil([this] { return finished == 2; }, "the second purchase to end");
    OpenStore();  // What waits for a parent is held until the next start.
  }
  engine::Settings::Set("store_ask_to_buy", "0");
  // Four purchases were tried, two in each language, and none reached the server, since none had
  // been paid.
  EXPECT_EQ(server.Count("shop/buy"), 0);
}

// The payment is set to fail in the store itself, so there is no BuyInStore step, and nothing may
// be sent to the server.
TEST_F(BuyTest, AFailedPaymentShowsNoResultAndEndsOnce) {
  PurchaseManager::Store().failNextPurchases =
      TAVRO::Util::Purchasing::PurchaseFailureReason::PaymentDeclined;
  const int before = Gems();
  Buy();
  driver.WaitUntil([this] { return finished == 1; }, "the purchase to end");
  EXPECT_THAT(heard, testing::ElementsAre(false));
  EXPECT_EQ(Gems(), before);
  EXPECT_EQ(server.Count("shop/buy"), 0);
  EXPECT_FALSE(driver.IsVisible("ModalGet/Ok"));
}

// There is no wait before the checks: without a master row the end is reported within the call
// itself, and the answer callback is not run.
TEST_F(BuyTest, WithoutItsMasterRowNothingIsBought) {
  ShopBuyController::Buy(Resources::Require<GameObject>(ShopBuyController::kGetPath), nullptr,
                         {kNoOwner, [this] { ++finished; }}, nullptr,
                         {kNoOwner, [this](bool answered) { heard.push_back(answered); }});
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(heard.empty());
}

// Purchases the server keeps refusing are kept: each pass of a recovery resends the first of them,
// reports the refusal, and both wait for a later recovery.
TEST_F(BuyTest, PurchasesTheServerKeepsRefusingStayPendingAndEachRefusalIsReported) {
  Run(TAVRO::Util::Ad::Event::Manager::Init());
  server.Fail("shop/buy", Fault::Status(TAVRO::Network::AppStatus::Ignore), TestServer::kAlways);
  const int before = Gems();
  Buy();
  BuyInStore();
  driver.WaitUntil([this] { return finished == 1; }, "the first refused purchase");
  ShopBuyController::BuySet(TAVRO::Shop::Modal::Manager::GetModalGetSet(),
                            TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kSetLineup),
                            {kNoOwner, [this] { ++finished; }}, {});
  BuyInStore();
  driver.WaitUntil([this] { return finished == 2; }, "the second refused purchase");
  OpenStore();  // The store hands back what it was paid for and never confirmed.
  ASSERT_EQ(PurchaseManager::PendingProducts().size(), 2u);

  // Taken after both refused purchases, so the 2 added below are the recovery's requests alone.
  const int sent = server.Count("shop/buy");
  // Can be run to its end in one go, as refused purchases bring up no dialog to close.
  Run(ShopBuyController::CloseTransactions(false, nullptr, true));
  EXPECT_EQ(server.Count("shop/buy"), sent + 2);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::ShopBuy>().lineup_id, kGemsLineup)
      << "the first pending purchase both times";
  EXPECT_EQ(PurchaseManager::PendingProducts().size(), 2u);
  EXPECT_EQ(Gems(), before);
  const std::string crashes = ReadFile(TAVRO::Util::LogFile::PathOf("crash.log")).value_or("");
  // The text is matched word for word, so a change to the logged message has to be made here too.
  EXPECT_THAT(crashes, testing::HasSubstr(fmt::format(
                           "[ShopBuyController::CloseTransactions] "
                           "トランザクション再送時のエラーです. api_status=-9 lineupId={}",
                           kGemsLineup)));
}

}  // namespace
