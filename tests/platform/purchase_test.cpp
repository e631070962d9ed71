/*
 * Runs purchases from the store's sheet through the server's grant to the closing of the
 * transaction. The fixture offers the same lineups on the server and to PurchaseManager.
 * StartPurchase opens the sheet, a paid product goes to shop/buy, and a grant closes it in the
 * store. Otherwise it stays pending, also over a relaunch, until CloseTransaction sends it again.
 * Callbacks write their outcome to the member heard, which tests wait on and reset between
 * purchases.
 */
#include <gmock/gmock.h>

#include "devserver/player/wallet.h"
#include "engine/base/settings.h"
#include "net/meta_data_manager.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "platform/purchasing/purchase_manager.h"
#include "platform/purchasing/store_receipt.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::Network::AppStatus;
using TAVRO::Network::ItemType;
using TAVRO::Network::Api::ShopBuy;
using TAVRO::Util::Purchasing::PurchaseManager;
using TAVRO::Util::Purchasing::StoreProduct;
using testing::HasSubstr;
using testing::Not;

// The server's shop and the client's lineups are both built from these values and must agree, or a
// purchase finds no match on the other side.
constexpr int kLineupId = 9001;
constexpr int kGems = 100;
constexpr std::string_view kProduct = "tavro.gems.100";
constexpr std::string_view kTitle = "100 Nocta";
constexpr int kPassLineupId = 9002;
constexpr std::string_view kPass = "tavro.pass.month";

/// A veteran at a shop that sells one pack of paid currency for money.
class PurchaseTest : public GameTest {
 protected:
  // The shop is added to the server's master data before OpenShop, which loads that data into the
  // client.
  void SetUp() override {
    StartSession();
    OnServer([](devserver::Call& call) {
      auto& shops = call.master().master_shop.list;
      // Still there from before a relaunch.
      if (shops.Any([](auto& shop) { return static_cast<bool>(shop->Get(kLineupId)); })) return;
      auto shop = MakeShared<devserver::Response::MasterShop::List>();
      auto lineup = MakeShared<devserver::Response::MasterShop::List::Lineup>();
      lineup->lineup_id = kLineupId;
      lineup->product_id = kProduct;
      lineup->lineup_title = kTitle;
      lineup->reward_item.Add(MakeShared<devserver::Response::ShopRewardItem>(
          {.item_id = PaidCurrency(call), .count = kGems}));
      shop->lineup.Add(lineup);
      // The pass begins as a copy of the pack, with the same title and reward. Its own ids and the
      // subscription type then set it apart.
      auto pass = MakeShared<devserver::Response::MasterShop::List::Lineup>(*lineup);
      pass->lineup_id = kPassLineupId;
      pass->product_id = kPass;
      pass->subscription_type = 1;
      shop->lineup.Add(pass);
      shops.Add(shop);
    });
    OpenShop();
  }

  // Looks the item up by its type, so the tests do not depend on an id in the sample data.
  // Throwing when there is none stops a test before it grants or counts a wrong item.
  static int PaidCurrency(devserver::Call& call) {
    for (const auto& item : call.master().master_item.list) {
      if (ItemType{item->item_type} == ItemType::NoctaCard) return item->item_id;
    }
    throw std::logic_error("the sample world has no paid currency");
  }

  /// The shop lists the pack, then the pass, unless `passFirst`.
  void OpenShop(bool passFirst = false, Action<std::vector<StoreProduct>> onInitialized = nullptr) {
    Stage();  // where the store's sheet is answered
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    auto lineup = MakeShared<PurchaseManager::Lineup>();
    lineup->id = kLineupId;
    lineup->product_id = kProduct;
    // The price that the store's sheet shows as ¥120.
    lineup->yen_price = 120;
    auto pass = MakeShared<PurchaseManager::Lineup>(*lineup);
    pass->id = kPassLineupId;
    pass->product_id = kPass;
    std::vector lineups{lineup, pass};
    // The order of the lineups handed over becomes the order of the store's products.
    if (passFirst) std::ranges::reverse(lineups);
    // The store gets ready later, so the wait below keeps a test from starting a purchase too
    // early.
    PurchaseManager::Initialize(lineups, std::move(onInitialized));
    driver.WaitUntil([] { return PurchaseManager::IsInitialized(); }, "the store");
  }

  // Counted on the server, so it shows what was really granted and not what the client believes.
  int Gems() {
    int gems = 0;
    OnServer([&](devserver::Call& call) { gems = devserver::CountOf(call, PaidCurrency(call)); });
    return gems;
  }

  /// The lineup and reply status that the purchase's callback heard; 0 until it is called.
  PurchaseManager::PaymentResult Listener() {
    // A missing reply is recorded as status 0, so a cancelled purchase is heard as -1 and 0. The
    // callback captures the fixture, which has to be alive when it is called.
    return {kNoOwner, [this](int lineup, PurchaseManager::BuyReply reply) {
              heard = {lineup, reply ? reply->api_status.api_status : 0};
            }};
  }

  /// The pack was paid for and refused, and is open in the store after a restart; the server now
  /// holds every "shop/buy" until it recovers.
  void LeaveARefusedPurchaseOpen() {
    server.Fail("shop/buy", Fault::Status(AppStatus::Ignore));
    // A failed ASSERT here leaves only this helper, not the test that called it.
    ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
    BuyInStore();
    driver.WaitUntil([&] { return heard.first != 0; }, "the refusal");
    Relaunch();
    StartSession();
    OpenShop();
    // Set after the shop has opened, so the next purchase or resend is the one that hangs. A test
    // can then look at the state while a request is under way.
    server.Fail("shop/buy", Fault::Stall());
    // The refusal is still recorded here and would end a later wait at once.
    heard = {};
  }

  // The first value is the lineup, or -1 when the purchase ended without reaching a reply, and the
  // second is the reply's status.
  std::pair<int, int> heard{0, 0};
};

TEST_F(PurchaseTest, TheStoreAsksBeforeItChargesAndCancellingThereChargesNothing) {
  const int before = Gems();
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "the back key" : "Cancel");
    // The second round would otherwise still hold the -1 of the first, and its wait would end
    // before the back key had any effect.
    heard = {1, 1};
    ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
    driver.WaitFor("StoreSheet/Buy");
    EXPECT_TRUE(driver.IsVisible(ByText(std::string(kTitle))));
    EXPECT_TRUE(driver.IsVisible(ByText("¥120")));
    if (!byBackKey) Shot("store_sheet");
    byBackKey ? driver.Back() : driver.Tap("StoreSheet/Cancel");
    driver.WaitUntil([&] { return heard.first == -1; }, "the cancel");
    // Told as the store's own cancel, it gets the game's words for one.
    driver.WaitFor(ByText("The purchase was cancelled."));
    driver.Tap(ByText("OK"));
    EXPECT_FALSE(driver.IsVisible("StoreSheet/Buy"));
    EXPECT_FALSE(PurchaseManager::IsPending(kLineupId));
  }
  // Counted after both ways of cancelling: neither has sent anything to the server.
  EXPECT_EQ(server.Count("shop/buy"), 0);
  EXPECT_EQ(Gems(), before);

  // The same lineup is bought after two cancels, which shows that they leave nothing behind that
  // blocks it.
  ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
  BuyInStore();
  driver.WaitUntil([&] { return heard.first == kLineupId; }, "the grant");
  EXPECT_EQ(Gems(), before + kGems);
}

TEST_F(PurchaseTest, APurchaseCutOffByACrashIsSentAgainAndConfirmedAsGranted) {
  const int before = Gems();
  // The server carries out each request, but its answer is lost, so the client cannot know that it
  // has been granted.
  server.Fail("shop/buy", Fault::Cut(), TestServer::kAlways);
  ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
  BuyInStore();
  // A second request shows that the client has sent the purchase again. The gems must still have
  // grown by one pack only.
  driver.WaitUntil([&] { return server.Count("shop/buy") > 1; }, "the purchase to be sent");
  EXPECT_EQ(Gems(), before + kGems) << "granted although the answer was lost";

  Relaunch();
  server.Recover();
  StartSession();
  OpenShop();
  ASSERT_EQ(PurchaseManager::PendingProducts().size(), 1u);
  EXPECT_TRUE(PurchaseManager::IsPending(kLineupId));
  ASSERT_TRUE(PurchaseManager::CloseTransaction(Listener()));
  driver.WaitUntil([&] { return heard.first != 0; }, "the answer");
  EXPECT_EQ(server.LastBody<ShopBuy>().is_resend, 1);
  // InterruptShop is the server's answer for a purchase it had granted before. The client has to
  // accept it as a confirmation and close the transaction, as the empty list below shows.
  EXPECT_EQ(heard, std::pair(kLineupId, ToInt(AppStatus::InterruptShop)));
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty());
  EXPECT_EQ(Gems(), before + kGems) << "granted once";

  // A further relaunch makes the client ask the store anew, so an entry merely dropped from memory
  // would show up again.
  Relaunch();
  StartSession();
  OpenShop();
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty()) << "the store has closed it";
}

TEST_F(PurchaseTest, OnlyAGrantConfirmsAPurchase) {
  const int before = Gems();
  server.Fail("shop/buy", Fault::Status(AppStatus::Ignore));
  ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
  BuyInStore();
  driver.WaitUntil([&] { return heard.first != 0; }, "the refusal");
  EXPECT_EQ(heard.second, ToInt(AppStatus::Ignore));
  EXPECT_TRUE(PurchaseManager::IsPending(kLineupId)) << "left open in the store";

  Relaunch();
  StartSession();
  OpenShop();
  heard = {};
  ASSERT_TRUE(PurchaseManager::CloseTransaction(Listener()));
  driver.WaitUntil([&] { return heard.first != 0; }, "the grant");
  // A plain Success this time, unlike a resend of something already granted, because the refusal
  // gave nothing.
  EXPECT_EQ(heard.second, ToInt(AppStatus::Success));
  EXPECT_FALSE(PurchaseManager::IsPending(kLineupId));
  EXPECT_EQ(Gems(), before + kGems);
  // The refusal may be logged, but the receipt's Payload must not appear in the errors.
  for (const std::string& line : TakeErrors())
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("Payload")));
}

TEST_F(PurchaseTest, NoPendingPurchaseIsResentWhileAPurchaseRuns) {
  LeaveARefusedPurchaseOpen();
  // The earlier purchase of the same lineup is still open in the store, and that does not prevent
  // a new one.
  ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
  BuyInStore();
  // The first request was the refused one from the helper, and the second is this purchase, now
  // held by the server.
  driver.WaitUntil([&] { return server.Count("shop/buy") == 2; }, "the purchase to be sent");
  // Refused because a purchase is still running. The grant below shows that the attempt did not
  // disturb it.
  EXPECT_FALSE(PurchaseManager::CloseTransaction(Listener()));
  server.Recover();
  driver.WaitUntil([&] { return heard.first != 0; }, "the grant");
  EXPECT_EQ(heard.second, ToInt(AppStatus::Success));
}

TEST_F(PurchaseTest, APurchaseRefusedAtItsStartLeavesTheResendItsCallback) {
  LeaveARefusedPurchaseOpen();
  ASSERT_TRUE(PurchaseManager::CloseTransaction(Listener()));
  // The resend is now under way and holds its callback, which the failed start below must not
  // replace.
  driver.WaitUntil([&] { return server.Count("shop/buy") == 2; }, "the resend");
  bool strayHeard = false;
  const PurchaseManager::PaymentResult stray{
      kNoOwner, [&](int, PurchaseManager::BuyReply) { strayHeard = true; }};
  EXPECT_FALSE(PurchaseManager::StartPurchase(kLineupId + 100, stray)) << "no such lineup";
  server.Recover();
  driver.WaitUntil([&] { return heard.first != 0; }, "the grant");
  EXPECT_EQ(heard, std::pair(kLineupId, ToInt(AppStatus::Success)));
  EXPECT_FALSE(strayHeard);
  TakeErrors();
}

TEST_F(PurchaseTest, ASubscriptionIsBoughtOnlyAsOneAndComesBackAfterARestart) {
  // The ordinary purchase call turns a subscription down before anything reaches the server.
  EXPECT_FALSE(PurchaseManager::StartPurchase(kPassLineupId, Listener()));
  EXPECT_EQ(server.Count("shop/buy"), 0);
  int answer = 0;
  ASSERT_TRUE(PurchaseManager::StartSubscriptionPurchase(
      kPassLineupId, {kNoOwner, [&](int, PurchaseManager::SubscriptionReply reply) {
                        // A missing reply becomes -1, so the wait ends in that case too and the
                        // comparison after it fails instead of the wait running out.
                        answer = reply ? reply->api_status.api_status : -1;
                      }}));
  BuyInStore();
  driver.WaitUntil([&] { return answer != 0; }, "the subscription");
  EXPECT_EQ(answer, ToInt(AppStatus::Success));
  EXPECT_EQ(PurchaseManager::EnableSubscription()->definition.id, kPass);

  Relaunch();
  StartSession();
  OpenShop();
  // Nothing was bought in this session, so the subscription can only come from what the store
  // kept.
  ASSERT_TRUE(PurchaseManager::EnableSubscription());
  EXPECT_FALSE(PurchaseManager::GetLatestSubscriptionReceipt().empty());
  // Left empty until the callback runs, which tells an unanswered restore from one answered with
  // false.
  std::optional<bool> restored;
  PurchaseManager::Restore({kNoOwner, [&](bool result) { restored = result; }});
  driver.WaitUntil([&] { return restored.has_value(); }, "the restore");
  EXPECT_TRUE(*restored);
  TakeErrors();
}

// A subscription left open whose lineup the shop no longer lists is answered on the subscription's
// own callback, which the shop waits on, and stays open for a later shop that lists it.
TEST_F(PurchaseTest, AnOpenSubscriptionWithoutItsLineupAnswersItsOwnCallback) {
  server.Fail("shop/subscriptionBuy", Fault::Status(AppStatus::Ignore));
  int answer = 0;
  const PurchaseManager::SubscriptionPaymentResult onSubscription{
      kNoOwner, [&](int lineup, PurchaseManager::SubscriptionReply) { answer = lineup; }};
  ASSERT_TRUE(PurchaseManager::StartSubscriptionPurchase(kPassLineupId, onSubscription));
  BuyInStore();
  driver.WaitUntil([&] { return answer != 0; }, "the refusal");

  auto pack = MakeShared<PurchaseManager::Lineup>();
  pack->id = kLineupId;
  pack->product_id = kProduct;
  // The shop is opened again in the same session with the pack alone, so the open pass has no
  // lineup to belong to.
  PurchaseManager::Initialize({pack}, nullptr);
  driver.WaitUntil([] { return PurchaseManager::IsInitialized(); }, "the store");
  // Being initialized does not yet mean that the open subscription is listed, so it has a wait of
  // its own.
  driver.WaitUntil([] { return !PurchaseManager::PendingSubscriptionProducts().empty(); },
                   "the open subscription");
  // The refusal above left a value here that would end the next wait at once.
  answer = 0;
  ASSERT_TRUE(PurchaseManager::CloseTransactionSubscription(onSubscription));
  driver.WaitUntil([&] { return answer != 0; }, "the subscription's answer");
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(PurchaseManager::PendingSubscriptionProducts().size(), 1u) << "still open";
  TakeErrors();
}

// Keeps the order of the products, as the test below compares it.
std::vector<std::string> IdsOf(const std::vector<StoreProduct>& products) {
  std::vector<std::string> ids;
  for (const StoreProduct& product : products) ids.push_back(product.definition.id);
  return ids;
}

// The receipts report the currency of the store's last product, so the store's order is kept,
// not that of the ids.
TEST_F(PurchaseTest, TheProductsStayInTheStoresOrder) {
  // SetUp has already opened the shop with the pack first, so a fresh start is needed to try the
  // other order.
  Relaunch();
  StartSession();
  std::vector<std::string> told;
  OpenShop(true, {kNoOwner, [&](std::vector<StoreProduct> products) { told = IdsOf(products); }});
  EXPECT_THAT(told, testing::ElementsAre(kPass, kProduct));
  EXPECT_THAT(IdsOf(PurchaseManager::Products()), testing::ElementsAre(kPass, kProduct));
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::ShopSetReceipt>().currency, "JPY");
}

TEST_F(PurchaseTest, ADeclinedPaymentEndsThePurchaseWithADialog) {
  Stage();
  // The failure is arranged in the store itself and arrives without a tap on Buy, so BuyInStore is
  // not called here.
  PurchaseManager::Store().failNextPurchases =
      TAVRO::Util::Purchasing::PurchaseFailureReason::PaymentDeclined;
  PurchaseManager::Store().failNextDescription = "The card has expired.";
  heard = {1, 1};
  ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
  driver.WaitUntil([&] { return heard.first == -1; }, "the failure");
  EXPECT_FALSE(PurchaseManager::IsPending(kLineupId));
  // What the store says of the failure follows the game's own words.
  driver.WaitFor(ByText("The purchase could not be completed.\n(The card has expired.)"));
  driver.Seconds(0.5f);
  Shot("purchase_declined");
  driver.Tap(ByText("OK"));
  // The payment failed in the store, so there was nothing to ask the server for.
  EXPECT_EQ(server.Count("shop/buy"), 0);
}

/// A child's device: the store asks a parent before it charges anything.
class DeferredPurchaseTest : public PurchaseTest {
 protected:
  void SetUp() override {
    // Has to be set before the base SetUp, which opens the store.
    engine::Settings::Set("store_ask_to_buy", "1");
    PurchaseTest::SetUp();
  }
  void TearDown() override {
    // Settings are shared between tests, so both are put back for those that expect a store that
    // charges at once.
    engine::Settings::Set("store_ask_to_buy", "0");
    engine::Settings::Set("store_parent_answer", "");
    PurchaseTest::TearDown();
  }

  /// Starts the next session with the parent's answer given while the game was closed.
  void RestartAfterTheParent(std::string_view answer) {
    // The answer is set between closing the game and opening the shop, so the new store finds it
    // when it starts. Asking is switched off in the same step.
    Relaunch();
    engine::Settings::Set("store_ask_to_buy", "0");
    engine::Settings::Set("store_parent_answer", answer);
    StartSession();
    OpenShop();
  }
};

TEST_F(DeferredPurchaseTest, AnApprovedPurchaseArrivesAsPendingAfterARestartAndIsGrantedOnce) {
  Stage();
  const int before = Gems();
  heard = {1, 1};
  ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
  BuyInStore();
  driver.WaitUntil([&] { return heard.first == -1; }, "the deferral");
  EXPECT_EQ(heard.second, 0) << "no reply, as the server was not asked";
  EXPECT_TRUE(PurchaseManager::IsPending(kLineupId)) << "it waits for the parent's answer";
  // A dialog would need a moment to appear, so its absence is checked only after a short wait.
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible(ByText("OK"))) << "a deferral opens no dialog";

  RestartAfterTheParent("approve");
  ASSERT_EQ(PurchaseManager::PendingProducts().size(), 1u);
  EXPECT_EQ(server.Count("shop/buy"), 0) << "held until the shop resends it";
  heard = {};
  ASSERT_TRUE(PurchaseManager::CloseTransaction(Listener()));
  driver.WaitUntil([&] { return heard.first != 0; }, "the grant");
  EXPECT_EQ(server.LastBody<ShopBuy>().is_resend, 1);
  EXPECT_EQ(heard.second, ToInt(AppStatus::Success));
  EXPECT_EQ(Gems(), before + kGems);

  // The same answer is given again, which must not deliver the purchase a second time.
  RestartAfterTheParent("approve");
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty()) << "approved once, delivered once";
}

TEST_F(DeferredPurchaseTest, ADeclinedPurchaseNeverReachesTheServer) {
  ASSERT_TRUE(PurchaseManager::StartPurchase(kLineupId, Listener()));
  BuyInStore();
  driver.WaitUntil([&] { return heard.first == -1; }, "the deferral");
  RestartAfterTheParent("decline");
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty());
  // An approval that comes after the refusal must not bring the purchase back.
  RestartAfterTheParent("approve");
  EXPECT_TRUE(PurchaseManager::PendingProducts().empty()) << "a refusal is final";
  EXPECT_EQ(server.Count("shop/buy"), 0);
}

TEST_F(PurchaseTest, AReceiptMissingItsSignedPartsIsReportedWithoutItsContents) {
  using TAVRO::Util::Purchasing::StoreReceipt;
  // The crash log keeps nothing written before Init, so the messages checked below would be
  // missing.
  Run(TAVRO::Util::Ad::Event::Manager::Init());
  // The receipt is valid JSON whose Payload is itself JSON in a string, but it has no signature.
  // Both getters then return an empty text and do not throw.
  const StoreReceipt unsigned_(
      R"({"Store":"LocalStore","TransactionID":"t1","Payload":"{\"json\":\"secret-data\"}"})");
  EXPECT_EQ(unsigned_.Signature(), "");
  EXPECT_EQ(unsigned_.PurchaseToken(), "");
  EXPECT_EQ(StoreReceipt("not a receipt").Signature(), "");
  const std::string crashes = ReadFile(TAVRO::Util::LogFile::PathOf("crash.log")).value_or("");
  // The report lists the receipt's other fields and leaves out the Payload. Text that is no
  // receipt at all is reported as unreadable.
  EXPECT_THAT(crashes, HasSubstr("[PurchaseManager.GetPurchaseToken] signature element does not "
                                 "exist. receipt={Store=LocalStore, TransactionID=t1}"));
  EXPECT_THAT(crashes, HasSubstr("[PurchaseManager.GetSignature] Missing required information on "
                                 "receipt. receipt=(unreadable)"));
  EXPECT_THAT(crashes, Not(HasSubstr("secret-data")));
}

TEST_F(PurchaseTest, AForgedReceiptGrantsNothing) {
  const int before = Gems();
  // The request is built by hand and sent past PurchaseManager, so the server alone has to refuse
  // it. Lineup and product are ones it sells; the signature is made up.
  auto request = New<ShopBuy>();
  request->post_data.lineup_id = kLineupId;
  request->post_data.product_id = kProduct;
  request->post_data.signature_items = R"({"orderId":"x","productId":"tavro.gems.100"})";
  request->post_data.signature = "00";
  Send(request);
  EXPECT_NE(request->Status, TAVRO::Network::Status::Success);
  EXPECT_EQ(Gems(), before);
  TakeErrors();
}

}  // namespace
