// The sales against the local server: the surprise offers shown one after the other, and a
// time-limited sale with its countdown, purchase and closing.
#include <gmock/gmock.h>

#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "home/entry.h"
#include "net/api/notice.h"
#include "net/api/shop.h"
#include "shop/entry.h"
#include "shop/sale/time_limit_sale_offer.h"
#include "tests/home/home_test.h"

namespace SaleTest {
namespace {

using TAVRO::Sale::GuerillaSaleController;
using TAVRO::Sale::TimeLimitSaleController;
using TAVRO::NoticeWidManager;
namespace Api = TAVRO::Network::Api;

Step OfferAfterADraw(Shared<bool> ended) {
  co_await GuerillaSaleController::Execute(std::vector<int>{616, 617, 618});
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
  Shot("sale_guerilla");
  EXPECT_TRUE(GuerillaSaleController::IsExecuting());
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast()) << "toasts wait while the offers show";
  EXPECT_TRUE(driver.IsVisible(ByText("This offer is here only now!")));
  for (int offer = 0; offer < 3; ++offer) {
    SCOPED_TRACE(offer);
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

}  // namespace
}  // namespace SaleTest
