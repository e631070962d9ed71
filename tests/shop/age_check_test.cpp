#include <gmock/gmock.h>

#include "content/sound/se_player.h"
#include "core/notice/notice_wid_manager.h"
#include "devserver/player/profile.h"
#include "devserver/player/purchases.h"
#include "net/api/shop.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/modal/manager.h"
#include "shop/modal/modal_age_dialog.h"
#include "shop/nocta/nocta_card_view_controller.h"
#include "tests/shop/shop_test.h"

namespace {

using TAVRO::Network::AppStatus;
using TAVRO::Network::ConfigTypeId;
using TAVRO::Network::ResponseCache;
using TAVRO::Shop::ShopBuyController;
namespace Api = TAVRO::Network::Api;

/// A player in yen mode, with brackets 1 and 2 limited to 5,000 and 10,000 yen a month.
class AgeCheckTest : public ShopTest {
 protected:
  void SetUp() override {
    StartSessionWithTexts();
    OnServer([](devserver::Call& call) {
      auto& ages = call.master().master_age.list;
      if (!ages.empty()) return;
      using Age = devserver::Response::MasterAge::List;
      for (const Age& row : {Age{1, 15, 5'000}, Age{2, 19, 10'000}, Age{3, 20, 0}})
        ages.Add(MakeShared<Age>(row));
    });
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, false, false));
    ResponseCache::Get<Api::UserLogin>()->user_config->Set(ConfigTypeId::JpyModeSwitch, 1);
    server.ForgetReceived();
  }

  static TAVRO::Network::Response::Shop& Shop() {
    return *ResponseCache::Get<Api::ShopGetList>()->shop;
  }

  /// What the age check answered; none until it has.
  std::optional<bool> Check(std::string productId = "gems_small") {
    answer.reset();
    ShopBuyController::ShopAgeCheck(std::move(productId),
                                    {kNoOwner, [this](bool ok) { answer = ok; }});
    driver.WaitUntil([this] { return answer.has_value(); }, "the age check");
    return answer;
  }

  std::optional<bool> answer;
};

TEST_F(AgeCheckTest, TheMonthsFirstPurchaseAsksTheAgeSendsItAndConfirmsIt) {
  Shop().pay_sum = 3'000;
  int ended = 0;
  int cancelled = 0;
  const auto ask = [&] {
    ShopBuyController::ShopMonthFirstCheck({kNoOwner, [&ended] { ++ended; }},
                                           {kNoOwner, [&cancelled] { ++cancelled; }});
  };
  ask();
  driver.WaitFor(ByText("Up to ¥10,000 a month"));
  driver.Seconds(0.5f);
  Shot("shop_age_confirmation");
  EXPECT_EQ(Shop().pay_sum, 0) << "a new month starts from nothing";

  driver.Tap("Choice2");
  driver.WaitFor(ByText("16 to 19: up to ¥10,000 a month"));
  EXPECT_EQ(server.LastBody<Api::UserSetAge>().age_id, 2);
  EXPECT_FALSE(driver.IsVisible("ModalAgeError/Message"));
  driver.Seconds(0.5f);
  Shot("shop_age_set");
  EXPECT_EQ(ended, 0) << "the purchase waits for the confirmation to close";
  driver.Tap("ModalAgeError/Close");
  driver.WaitUntil([&] { return ended == 1; }, "the purchase to go on");
  driver.WaitUntilGone("ModalAgeConfirmation");

  ask();
  driver.Frames(2);
  EXPECT_EQ(ended, 2) << "asked once a month";
  EXPECT_EQ(cancelled, 0);
}

TEST_F(AgeCheckTest, ClosingTheAgeDialogCancelsThePurchase) {
  int ended = 0;
  int cancelled = 0;
  ShopBuyController::ShopMonthFirstCheck({kNoOwner, [&ended] { ++ended; }},
                                         {kNoOwner, [&cancelled] { ++cancelled; }});
  driver.WaitUntil(
      [] { return TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::ShowPopup); },
      "the dialog's pop-up sound");
  driver.WaitFor("ModalAgeConfirmation/Close");
  EXPECT_TRUE(GameObject::Find("ModalAgeConfirmation")->transform()->parent() ==
              TAVRO::Shop::Modal::Manager::Instance()->transform())
      << "without a template of its own the check takes the shop dialog manager's";
  driver.Back();
  driver.WaitUntilGone("ModalAgeConfirmation");
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(server.Count("user/setAge"), 0);
}

// A paid pack whose age check was cancelled leaves the notice toasts off, however often it is
// tried again, until a purchase of the tab ends: then they are as they were before the first.
TEST_F(AgeCheckTest, ThePaidTabKeepsTheToastsOffAfterACancelledCheckUntilAPurchaseEnds) {
  using TAVRO::NoticeWidManager;
  constexpr int kPouch = 1102;
  const auto tab =
      GameObject::Create("NoctaTab")->AddComponent<TAVRO::Shop::NoctaCardViewController>();
  const auto lineup = ResponseCache::Get<Api::ShopGetList>()->GetLineup(kPouch, false);
  const auto master = ResponseCache::Tables().GetLineupMaster(kPouch);
  ASSERT_TRUE(lineup && master);
  // The toasts' switch acts only on a live notice area.
  Instantiate(Resources::Require<GameObject>("Notice/NoticeWid"));
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  for (int attempt = 0; attempt < 2; ++attempt) {
    tab->Buy(lineup, master);
    driver.WaitFor("ModalAgeConfirmation/Close");
    driver.Back();
    driver.WaitUntilGone("ModalAgeConfirmation");
    EXPECT_FALSE(NoticeWidManager::EnableNoticeToast()) << "attempt " << attempt;
  }
  tab->OnFinishedBuy();
  EXPECT_TRUE(NoticeWidManager::EnableNoticeToast());
}

// An age dialog that cannot be made, or that is gone without an answer, cancels the purchase
// rather than leaving it waiting.
TEST_F(AgeCheckTest, AnAgeDialogGoneWithoutAnAnswerCancelsThePurchase) {
  int ended = 0;
  int cancelled = 0;
  const Action<> end(kNoOwner, [&ended] { ++ended; });
  const Action<> cancel(kNoOwner, [&cancelled] { ++cancelled; });
  const Ref<GameObject> notADialog = GameObject::Create("NotAnAgeDialog");
  Run(ShopBuyController::ShopMonthFirstCheckProc(end, cancel, notADialog));
  EXPECT_EQ(cancelled, 1);

  ShopBuyController::ShopMonthFirstCheck(end, cancel);
  driver.WaitFor("ModalAgeConfirmation/Close");
  Destroy(GameObject::Find("ModalAgeConfirmation"));
  driver.WaitUntil([&] { return cancelled == 2; }, "the check to end");
  EXPECT_EQ(ended, 0);

  // Gone after its choice, it leaves its confirmation up: closing that starts no purchase that
  // the check has already cancelled.
  ShopBuyController::ShopMonthFirstCheck(end, cancel);
  driver.Tap("Choice2");
  driver.WaitFor("ModalAgeError/Close");
  Destroy(GameObject::Find("ModalAgeConfirmation"));
  driver.WaitUntil([&] { return cancelled == 3; }, "the check to end");
  driver.Tap("ModalAgeError/Close");
  driver.WaitUntilGone("ModalAgeError");
  EXPECT_EQ(ended, 0);
}

// A confirmation template that is not one confirms nothing: the purchase goes on at once, and the
// copy made of it does not stay behind.
TEST_F(AgeCheckTest, AChoiceWhoseConfirmationCannotBeMadeGoesOnAndLeavesNothingBehind) {
  // Shown before its Init, as no flow shows it, the dialog closes by itself through its template.
  const auto dialog = ShowXml(R"(<Panel name="Ages">
                   <ModalAgeConfirmation isAutoFinish="true"
                                         modalAgeErrorPrefab="Modal/ModalAgeConfirmation"/>
                 </Panel>)")
                          ->GetComponent<TAVRO::Shop::Modal::ModalAgeConfirmation>();
  int ended = 0;
  dialog->Init({kNoOwner, [&ended] { ++ended; }}, nullptr);
  Run(dialog->ChoiceAct(3));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Shop().age_id, 3);
  driver.WaitUntil([&] { return !dialog; }, "the age dialog to close");
  EXPECT_FALSE(GameObject::Find("ModalAgeConfirmation"));
}

TEST_F(AgeCheckTest, ThePriceMustStayWithinTheBracketsLimitHereAndOnTheServer) {
  Shop().age_id = 1;
  Shop().pay_sum = 5'000;
  EXPECT_EQ(Check(), true) << "an unlisted product costs 0 and the limit itself passes";
  EXPECT_EQ(server.LastBody<Api::ShopCheck>().yen, 0);

  Shop().pay_sum = 5'001;
  server.ForgetReceived();
  EXPECT_EQ(Check(), false);
  EXPECT_EQ(server.Count("shop/check"), 0) << "refused before asking";
  driver.WaitFor(ByText("Under 16: up to ¥5,000 a month"));
  driver.Seconds(0.5f);
  Shot("shop_age_error");
  driver.Tap("ModalAgeError/Close");
  driver.WaitUntilGone("ModalAgeError");

  Shop().pay_sum = 0;
  server.Fail("shop/check", Fault::Status(AppStatus::OverPay));
  EXPECT_EQ(Check(), false);
  driver.WaitFor("ModalAgeError/Message");
  driver.Tap("ModalAgeError/Close");
  driver.WaitUntilGone("ModalAgeError");

  server.Fail("shop/check", Fault::Status(AppStatus::Ignore));
  EXPECT_EQ(Check(), true) << "a check refused for another reason lets the purchase on";
  EXPECT_FALSE(GameObject::Find("ModalAgeError"));
}

TEST_F(AgeCheckTest, OutsideYenModeNothingIsAskedOrChecked) {
  ResponseCache::Get<Api::UserLogin>()->user_config->Set(ConfigTypeId::JpyModeSwitch, 0);
  int ended = 0;
  ShopBuyController::ShopMonthFirstCheck({kNoOwner, [&ended] { ++ended; }}, nullptr);
  driver.Frames(2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Check(), true);
  EXPECT_EQ(server.Count("shop/check"), 0);
}

// What the server says was paid this month is held against the limit, by the shop list's record
// and by the server's own check; last month's purchases no longer count.
TEST_F(AgeCheckTest, TheServerHoldsThisMonthsPurchasesAgainstTheLimit) {
  constexpr int kThousandPack = 1104;  // 1,600 yen.
  OnServer([](devserver::Call& call) {
    call.Get<devserver::Profile>().ageId = 1;
    auto& bought = call.Get<devserver::Purchases>().bought;
    for (const auto& [transaction, at] :
         {std::pair{"this-month-1", call.now}, std::pair{"this-month-2", call.now},
          std::pair{"last-month", call.now.AddMonths(-1)}})
      bought.Add(
          MakeShared<devserver::Purchases::Bought>({transaction, kThousandPack, at.ToString()}));
  });
  Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, false, false));
  EXPECT_EQ(Shop().pay_sum, 3'200);

  const std::pair<int, bool> cases[] = {{1'800, false}, {1'801, true}};
  for (const auto& [yen, refused] : cases) {
    int over = 0;
    Run(TAVRO::Shop::ApiManager::ShopCheck(yen, {kNoOwner, [&over] { ++over; }}));
    EXPECT_EQ(over, refused ? 1 : 0) << yen << " yen on top of 3,200 against 5,000";
  }
}

}  // namespace
