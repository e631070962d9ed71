// The sales against the local server: the surprise offers shown one after the other, and a
// time-limited sale with its countdown, purchase and closing.
#include <gmock/gmock.h>

#include <cstdlib>
#include <regex>

#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "home/entry.h"
#include "net/api/notice.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "shop/sale/sale_utility.h"
#include "shop/sale/time_limit_sale_offer.h"
#include "tests/home/announcement_test.h"

namespace SaleTest {
namespace {

using TAVRO::NoticeWidManager;
using TAVRO::Sale::GuerillaSaleController;
using TAVRO::Sale::TimeLimitSaleController;
namespace Api = TAVRO::Network::Api;

Step OfferAfterADraw(Shared<bool> ended) {
  co_await GuerillaSaleController::Execute(std::vector<int>{616, 617, 618});
  *ended = true;
}

Step BuyAlone(int lineupId, Ref<GameObject> resultTemplate, Shared<int> finished,
              Shared<bool> ended) {
  co_await TAVRO::Sale::Utility::PurchaseCall(lineupId, resultTemplate,
                                              {kNoOwner, [finished] { ++*finished; }});
  *ended = true;
}

class SaleTest : public HomeTest {
 protected:
  void ReachHomeQuietly() {
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
  }

  /// Declines the offer on show: its cancel button, then the confirmation's close.
  void Decline() {
    driver.WaitFor("Modal_Sale/Card/Buttons/Close");
    driver.Seconds(0.5f);
    driver.Tap("Modal_Sale/Card/Buttons/Close");
    driver.WaitFor(ByText("Once closed, this offer will not come back. Close it?"));
    driver.Tap(ByText("Close"));
    driver.WaitUntil(
        [] {
          return !GameObject::Find("Modal_Sale") ||
                 !GameObject::Find("Modal_Sale")->activeInHierarchy();
        },
        "the offer to close");
  }
};

TEST_F(SaleTest, ThreeSurpriseOffersAreDeclinedOneByOneAndTheNoticesComeBackOnceAtTheEnd) {
  ReachHomeQuietly();
  TAVRO::Home::SetLauncherEnable(true);
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  const auto ended = MakeShared<bool>(false);
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(OfferAfterADraw(ended));
  driver.WaitFor("Modal_Sale/Card/Buttons/Buy");
  driver.Seconds(0.5f);
  Shot("sale_guerilla");
  EXPECT_TRUE(GuerillaSaleController::IsExecuting());
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast()) << "toasts wait while the offers show";
  EXPECT_TRUE(driver.IsVisible(ByText("This offer is here only now!")));
  Ref<GameObject> previousDialog;
  for (int offer = 0; offer < 3; ++offer) {
    SCOPED_TRACE(offer);
    driver.WaitFor("Modal_Sale/Card/Buttons/Close");
    const Ref<GameObject> dialog = GameObject::Find("Modal_Sale");
    EXPECT_NE(dialog, previousDialog) << "each offer draws its goods in a dialog of its own";
    previousDialog = dialog;
    // Keeping it once, then declining.
    if (offer == 0) {
      driver.Tap("Modal_Sale/Card/Buttons/Close");
      driver.WaitFor(ByText("Keep it"));
      driver.Tap(ByText("Keep it"));
      driver.Seconds(0.5f);
      EXPECT_TRUE(driver.IsVisible("Modal_Sale/Card/Buttons/Buy"));
    }
    Decline();
  }
  driver.WaitUntil([ended] { return *ended; }, "the offers' end");
  EXPECT_FALSE(GuerillaSaleController::IsExecuting());
  EXPECT_TRUE(NoticeWidManager::EnableNoticeToast());
  EXPECT_TRUE(TAVRO::Home::IsLauncherEnabled());
}

Step OfferSale(Shared<TAVRO::Network::Response::Sale::List> sale, int popupId, Shared<bool> ended) {
  co_await TimeLimitSaleController::Execute(std::move(sale), true, nullptr, true, true, popupId);
  *ended = true;
}

/// The late-supper sale of the sample, closing after `left`.
Shared<TAVRO::Network::Response::Sale::List> SupperSale(TimeSpan left) {
  return MakeShared<TAVRO::Network::Response::Sale::List>(
      {.sale_id = 601,
       .background_image = "Sale_Supper",
       .close = TAVRO::Network::Response::FormatServerDate(TAVRO::App::GameTimer::Now() + left),
       .is_popup = 1});
}

/// Waits until the sale on show counts down in hours of its 48th, the form of a sale closing on the
/// day after tomorrow. Each reply sets the game's clock to the server's, from which the stepped
/// clock may have drifted by many seconds on a loaded machine, so no one second is asked for.
void WaitForCountDownInTheLastHourOfTwoDays(engine::Driver& driver) {
  const std::regex form("47:[0-5][0-9]:[0-5][0-9] left");
  driver.WaitUntil(
      [&] {
        const Ref<GameObject> dialog = GameObject::Find("Modal_Sale");
        const Ref<Transform> time = dialog ? dialog->transform()->Find("Card/Time/Text") : nullptr;
        return time && std::regex_match(time->GetComponent<Text>()->text, form);
      },
      "the count-down in hours");
}

TEST_F(SaleTest, APopUpSaleCountsDownInHoursBelowTwoDaysAndClosingWithTheToggleHidesItsPopUp) {
  ReachHomeQuietly();
  constexpr int kPopupId = 1;
  // Half an hour clear of either bound of the form.
  const auto sale = SupperSale(TimeSpan::FromHours(47) + TimeSpan::FromMinutes(30));
  const auto ended = MakeShared<bool>(false);
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(OfferSale(sale, kPopupId, ended));
  WaitForCountDownInTheLastHourOfTwoDays(driver);
  EXPECT_TRUE(driver.IsVisible(ByText("3,000"))) << "the cost before the discount";
  EXPECT_TRUE(driver.IsVisible(ByText("2,400")));
  EXPECT_EQ(sale->is_popup, 0);
  WaitForNetwork();
  ASSERT_EQ(server.Count("info/viewSale"), 1);
  EXPECT_EQ(server.LastBody<Api::InfoViewSale>().sale_id, 601);
  EXPECT_TRUE(driver.IsVisible("Modal_Sale/Card/Buttons/Shop")) << "the sale leads to its lineup";
  driver.Seconds(1);
  Shot("sale_time_limit");

  driver.Tap("Modal_Sale/Card/HideFilter/HideToggle");
  driver.Tap("Modal_Sale/Card/Buttons/Close");
  driver.WaitUntil([ended] { return *ended; }, "the sale's end");
  WaitForNetwork();
  ASSERT_EQ(server.Count("info/closePopup"), 1);
  EXPECT_EQ(server.LastBody<Api::InfoClosePopup>().popup_id, kPopupId);
  EXPECT_FALSE(TimeLimitSaleController::IsExecuting());
}

TEST_F(SaleTest, AtItsCloseASaleShowsNoTimeLeftAndRefusesToSell) {
  ReachHomeQuietly();
  const auto ended = MakeShared<bool>(false);
  const auto sale = SupperSale(TimeSpan::FromSeconds(1));
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(OfferSale(sale, 0, ended));
  driver.WaitFor(ByText("0:00:00 left"));
  // Each answer sets the game's clock to the server's, which may put the close off again.
  WaitForNetwork();
  driver.WaitUntil([sale] { return sale->IsCloseTimeOver(); }, "the sale's close");
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible(ByText("0:00:00 left")));
  driver.Tap("Modal_Sale/Card/Buttons/Buy");
  driver.WaitFor(ByText("This sale has ended."));
  driver.Tap(ByText("OK"));
  driver.WaitUntil([ended] { return *ended; }, "the sale's end");
  EXPECT_EQ(server.Count("shop/trade"), 0);
  EXPECT_EQ(
      TimeLimitSaleController::Offer::TimeLeftText(TimeSpan::FromDays(3) + TimeSpan::FromHours(2)),
      "3 days left");
}

/// The home of a player past the first chapter, against a server that offers its sales.
class SalePopupTest : public AnnouncementTest {
 protected:
  void SetUp() override {
    setenv("TAVRO_OFFER_SALES", "1", 1);
    AnnouncementTest::SetUp();
  }
  void TearDown() override {
    AnnouncementTest::TearDown();
    unsetenv("TAVRO_OFFER_SALES");
  }

  /// What the home shows before its announcements: the video app's, then the sale it offers on
  /// its own, then the ended event's ranking.
  void CloseWhatComesFirst() {
    // Closed by its button: a back key pressed before the dialog has set its back action would be
    // lost.
    CloseVideoAnnouncement();
    driver.WaitUntilGone("Modal_Umbracasv");
    driver.WaitFor("Modal_Sale/Card/Buttons/Close");
    driver.Seconds(0.5f);
    EXPECT_FALSE(driver.IsVisible("Modal_Sale/Card/HideFilter/HideToggle"))
        << "only an announcement can be hidden";
    driver.Tap("Modal_Sale/Card/Buttons/Close");
    driver.WaitFor("Modal_Ranking");
    driver.Tap("Modal_Ranking/Close");
    driver.WaitUntilGone("Modal_Ranking");
  }
};

// The server keeps each sale open for two days from the home's look, so the announcement, a few
// dialogs later, counts down in hours below two days.
TEST_F(SalePopupTest, TheHomesSaleAnnouncementIsSeenOnceAndHiddenForGoodWithItsToggle) {
  constexpr int kSupperPopup = 5;
  constexpr int kSupperSale = 601;
  ReachTitleWithChapterOneCleared();
  driver.Tap("GameStart");
  CloseWhatComesFirst();
  driver.WaitFor("Modal_Sale/Card/HideFilter/HideToggle");
  WaitForCountDownInTheLastHourOfTwoDays(driver);
  driver.Seconds(0.5f);
  Shot("sale_home_popup");
  WaitForNetwork();
  const auto views = server.received("info/viewSale");
  ASSERT_EQ(views.size(), 2u) << "the home's own sale, then the announced one";
  EXPECT_EQ(FromJson<Api::InfoViewSale::PostData>(views[1].json)->sale_id, kSupperSale);
  EXPECT_EQ(server.LastBody<Api::InfoViewPopup>().popup_id, kSupperPopup);

  driver.Tap("Modal_Sale/Card/HideFilter/HideToggle");
  driver.Tap("Modal_Sale/Card/Buttons/Close");
  driver.WaitUntil([] { return !TimeLimitSaleController::IsExecuting(); }, "the sale's end");
  WaitForNetwork();
  ASSERT_EQ(server.Count("info/closePopup"), 1);
  EXPECT_EQ(server.LastBody<Api::InfoClosePopup>().popup_id, kSupperPopup);
  EXPECT_EQ(server.Count("info/viewSale"), 2) << "each sale is reported seen once";
}

// A result template without its dialog buys nothing, and the caller does not hear of a purchase
// that never ran.
TEST_F(SaleTest, AStandAlonePurchaseWhoseTemplateHoldsNoResultDialogEndsWithoutFinishing) {
  ReachHomeQuietly();
  const auto list = TAVRO::Network::ResponseCache::Get<Api::ShopGetList>();
  ASSERT_TRUE(list && list->shop);
  int lineupId = 0;
  for (const TAVRO::Network::Response::Shop::List& shop : EachRow(list->shop->list))
    for (const TAVRO::Network::Response::Shop::List::Lineup& lineup : EachRow(shop.lineup))
      if (!lineupId && !lineup.IsProduct() && !lineup.IsSet() &&
          TAVRO::Network::ResponseCache::Tables().GetLineupMaster(lineup.id))
        lineupId = lineup.id;
  ASSERT_GT(lineupId, 0) << "an item lineup of the sample shop";
  const Ref<GameObject> notADialog = GameObject::Create("NotAResultDialog");
  const auto finished = MakeShared<int>(0);
  const auto ended = MakeShared<bool>(false);
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      BuyAlone(lineupId, notADialog, finished, ended));
  driver.WaitUntil([ended] { return *ended; }, "the purchase step's end");
  EXPECT_EQ(*finished, 0);
}

}  // namespace
}  // namespace SaleTest
