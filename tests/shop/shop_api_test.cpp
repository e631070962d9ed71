/*
 * Exercises the shop's server calls without opening its screen. A typical case arranges the test
 * server's next answer, runs an ApiManager coroutine, then checks what the server received, which
 * callbacks ran and whether the loading overlay showed. The armed answer has to be set before the
 * call that is meant to meet it. Store setup is polled instead, because it goes on after its call
 * returns. The remaining cases need no shop request: they check the debug text, the field order of
 * the purchase bodies and the addresses accepted for legal pages.
 */
#include <gmock/gmock.h>

#include <regex>

#include "data/service/server_setting_manager.h"
#include "net/api/shop.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "platform/analytics/event_manager.h"
#include "shop/api_manager.h"
#include "shop/modal/modal_important_subjects.h"
#include "shop/purchase_initializer.h"
#include "tests/shop/shop_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Network::AppStatus;
using TAVRO::Shop::ApiManager;
using TAVRO::Shop::PurchaseInitializer;
using testing::ElementsAre;
namespace Api = TAVRO::Network::Api;

class ShopApiTest : public GameTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the login comes before every test body.
  ShopApiTest() { LogIn(); }
};

TEST_F(ShopApiTest, OnlyLineupsAboveZeroAreMarkedSeenAndNoneSendsNothing) {
  Run(ApiManager::ShopSelect({}, nullptr));
  WaitForNetwork();
  EXPECT_EQ(server.Count("shop/select"), 0);
  int answered = 0;
  // Unlike the empty list above, a list whose ids are all dropped still sends one request, with an
  // empty lineup, and its callback still runs.
  Run(ApiManager::ShopSelect({0, -1}, {kNoOwner, [&answered](auto) { ++answered; }}));
  EXPECT_EQ(server.Count("shop/select"), 1);
  EXPECT_TRUE(server.LastBody<Api::ShopSelect>().lineup.empty());
  EXPECT_EQ(answered, 1);
}

TEST_F(ShopApiTest, ATradeOfAnUnknownLineupReportsNullCounts) {
  // An unknown lineup gives null rather than 0, which would read as a real count.
  EXPECT_EQ(ApiManager::TradeDebugText(999999), "lineupId=999999, limitCount=null, buyCount=null");
}

// Spending is reported for a trade the server made, not for one it refused.
TEST_F(ShopApiTest, OnlyATradeTheServerMadeIsReportedAsSpending) {
  constexpr int kTicketsForStubs = 4102;  // 10 stubs in the sample.
  constexpr int kStubs = 4;
  Run(TAVRO::Util::Ad::Event::Manager::Init());
  Run(TAVRO::Data::MetaDataManager::Load(false, ""));
  // 40 stubs at 10 a trade leave enough for both attempts, so only the armed refusal can stop the
  // first.
  SetServerCount(kStubs, 40);
  // Counted against a starting value, so events already logged under this name don't matter.
  const auto spends = [] { return AnalyticsCount("Tickets for Stubs"); };
  const int before = spends();
  server.Fail("shop/trade", Fault::Status(AppStatus::Ignore));
  Run(ApiManager::ShopTrade(kTicketsForStubs, {kNoOwner, [](auto) {}}));
  EXPECT_EQ(spends(), before);
  Run(ApiManager::ShopTrade(kTicketsForStubs, {kNoOwner, [](auto) {}}));
  EXPECT_EQ(spends(), before + 1);
}

TEST_F(ShopApiTest, TheShopListLeavesTheOverlayAloneWhenAskedEvenIfItFails) {
  server.Fail("shop/getList", Fault::Http500(), TestServer::kAlways);
  bool overlayShown = false;
  const Coroutine list = Start(ApiManager::ShopGetList(nullptr, false, false));
  driver.WaitUntil([&] {
    // Accumulated on every poll: an overlay that showed briefly and went before the coroutine
    // ended would be missed by a single check afterwards.
    overlayShown |= LoadingManager::IsViewSimpleLoading();
    return !list.IsRunning();
  });
  EXPECT_FALSE(overlayShown);
}

TEST_F(ShopApiTest, TheSpendingCheckRunsItsActionOnlyOverTheLimit) {
  int over = 0;
  const Action<> countOver(kNoOwner, [&over] { ++over; });
  server.Fail("shop/check", Fault::Status(AppStatus::OverPay));
  Run(ApiManager::ShopCheck(12000, countOver));
  EXPECT_EQ(over, 1);
  Run(ApiManager::ShopCheck(100, countOver));
  server.Fail("shop/check", Fault::Status(AppStatus::Ignore));
  Run(ApiManager::ShopCheck(100, countOver));
  // Still 1 from the OverPay answer: neither the accepted check of 100 nor the one answered Ignore
  // runs the action.
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(LoadingManager::IsViewSimple());
}

TEST_F(ShopApiTest, TheTitleSetsUpTheStoreOnceAndTellsTheServerItsCurrency) {
  // Clears what the login sent, so the counts below belong to the setup alone.
  server.ForgetReceived();
  PurchaseInitializer::InitPurhcase(std::nullopt, false, true);
  EXPECT_TRUE(PurchaseInitializer::IsInitializing());
  // Asked again while the first setup is still running; the single shop/getList below shows that
  // no second one starts.
  PurchaseInitializer::InitPurhcase(std::nullopt, false, true);
  driver.WaitUntil([] { return !PurchaseInitializer::IsInitializing(); });
  WaitForNetwork();
  EXPECT_EQ(server.Count("shop/getList"), 1);
  ASSERT_EQ(server.Count("user/setConfig"), 1);
  const auto config = server.LastBody<Api::UserSetConfig>().config;
  ASSERT_EQ(config.size(), 1u);
  EXPECT_EQ(config[0].id, 7);
  EXPECT_EQ(config[0].value, PurchaseInitializer::IsJpy() ? 1 : 0);
}

/// The names after the common head, in the order they are written.
std::vector<std::string> BodyFields(const std::string& json) {
  std::vector<std::string> names;
  // The raw string needs its own delimiter because the pattern itself contains )", which would end
  // a plain one.
  const std::regex name(R"re("(\w+)":)re");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), name); it != std::sregex_iterator();
       ++it)
    names.push_back((*it)[1]);
  const auto head = std::ranges::find(names, "cdn_version");
  // With names cdn_version, lineup_id, is_jp this returns lineup_id, is_jp. Without cdn_version
  // all names come back, which also avoids stepping past the end.
  return {head == names.end() ? names.begin() : head + 1, names.end()};
}

TEST(ShopBodies, BothPurchaseReportsKeepTheFieldOrderTheServerReads) {
  // A default body is enough, as only names are compared; ElementsAre fails on a missing, extra or
  // moved field.
  EXPECT_THAT(
      BodyFields(engine::ToJson(Api::ShopBuy::PostData{})),
      ElementsAre("lineup_id", "is_jp", "product_id", "receipt", "signature", "signature_items",
                  "purchase_items", "transaction_id", "is_resend", "udp_store_name"));
  EXPECT_THAT(BodyFields(engine::ToJson(Api::ShopSubscriptionBuy::PostData{})),
              ElementsAre("lineup_id", "is_jp", "product_id", "receipt", "signature",
                          "purchase_token", "package_name", "original_json", "is_resend"));
}

// The laws have no built-in address, so their pages come from the server's settings: only a web
// page may open.
TEST_F(ShopApiTest, TheLegalNoticesOpenOnlyWebAddresses) {
  using TAVRO::Network::ServerSettingType;
  // Published address, then the one expected to open; empty means no page. The last row begins
  // with the letters of https but has another scheme.
  const std::pair<const char*, const char*> cases[] = {
      {"https://example.test/payment", "https://example.test/payment"},
      {"http://example.test/payment", "http://example.test/payment"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"HTTPS-LIKE://example.test", ""},
  };
  for (const auto& [published, opened] : cases) {
    TAVRO::Network::Response::ServerSetting settings;
    auto row = MakeShared<TAVRO::Network::Response::ServerSetting::List>();
    row->id = ToInt(ServerSettingType::PaymentLaw);
    row->text_value = published;
    settings.list.Add(row);
    TAVRO::Data::ServerSettingManager::Set(settings);
    EXPECT_EQ(TAVRO::Shop::Modal::ModalImportantSubjects::PageUrl(ServerSettingType::PaymentLaw),
              opened)
        << published;
  }
}

}  // namespace
