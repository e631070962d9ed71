/*
 * Trades at the exchange counter, driven from the confirmation dialog through the server call to
 * the closing callback and the toast. The fixture adds three lineups to the server's master data,
 * reloads the client's copy, and lets a test set how many stubs the player holds before a trade
 * starts. Tests then answer the dialogs by tap or back key and compare three things: how often the
 * callback ran, how many trade requests the server saw, and the item counts it keeps. The client's
 * lists must be fetched after the server's are changed, or a trade would start from old data.
 */
#include <gmock/gmock.h>

#include "data/items/item_data_manager.h"
#include "net/meta_data_manager.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/entry.h"
#include "shop/modal/manager.h"
#include "shop/modal/modal_buy.h"
#include "shop/modal/modal_shortage.h"
#include "shop/trade/shop_trade_controller.h"
#include "shop/ui/cost_info_ui.h"
#include "shop/utility/shop_utility.h"
#include "tests/shop/shop_test.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/loading/toast_common.h"

namespace {

using TAVRO::Shop::ShopTradeController;
using TAVRO::Shop::Modal::Manager;

constexpr int kCocoaLineup = 9201;
constexpr int kTicketStub = 4;
constexpr int kNightCocoa = 6;
constexpr int kStubsAsked = 3;
constexpr int kSupperLineup = 9202;
constexpr int kMoonBun = 20;
constexpr int kBunFirstLineup = 9203;

/// A veteran at a counter that trades three ticket stubs for a cup of night cocoa, confirmed in a
/// dialog.
class TradeTest : public ShopTest {
 protected:
  void SetUp() override {
    StartSessionWithTexts();
    OnServer([](devserver::Call& call) {
      auto& shops = call.master().master_shop.list;
      // The master data can still hold these lineups from an earlier test, and adding them again
      // would give two of each id. Finding the first is enough, since all three are added
      // together.
      if (shops.Any([](auto& shop) { return static_cast<bool>(shop->Get(kCocoaLineup)); })) return;
      auto shop = MakeShared<devserver::Response::MasterShop::List>();
      auto lineup = MakeShared<devserver::Response::MasterShop::List::Lineup>();
      lineup->lineup_id = kCocoaLineup;
      lineup->lineup_title = "Cocoa for stubs";
      lineup->cost_type = ToInt(TAVRO::Network::ShopCostType::Item);
      lineup->cost_item_id = kTicketStub;
      lineup->cost_count = kStubsAsked;
      lineup->reward_item.Add(
          MakeShared<devserver::Response::ShopRewardItem>({.item_id = kNightCocoa, .count = 1}));
      shop->lineup.Add(lineup);
      // A set: cocoa and a bun for the same stubs.
      auto set = MakeShared<devserver::Response::MasterShop::List::Lineup>(*lineup);
      set->lineup_id = kSupperLineup;
      set->lineup_title = "Late supper";
      // The copied lineup still refers to the first one's list of goods. Without a list of its
      // own, the bun added next would turn up in the plain cocoa trade as well.
      set->reward_item = lineup->reward_item.Clone();
      set->reward_item.Add(
          MakeShared<devserver::Response::ShopRewardItem>({.item_id = kMoonBun, .count = 2}));
      shop->lineup.Add(set);
      // The same goods listed bun first, the other way round from the player's items.
      auto bunFirst = MakeShared<devserver::Response::MasterShop::List::Lineup>(*set);
      bunFirst->lineup_id = kBunFirstLineup;
      bunFirst->lineup_title = "Bun and cocoa";
      bunFirst->reward_item = nullptr;  // Its own list, not the copied set's.
      bunFirst->reward_item.Add(
          MakeShared<devserver::Response::ShopRewardItem>({.item_id = kMoonBun, .count = 2}));
      bunFirst->reward_item.Add(
          MakeShared<devserver::Response::ShopRewardItem>({.item_id = kNightCocoa, .count = 1}));
      shop->lineup.Add(bunFirst);
      shops.Add(shop);
    });
    // Loaded after the server's lineups are in place, because the tests look them up in the
    // client's tables by id.
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
  }

  // The count is set on the server first and the shop list requested after it, so that the reply
  // is made with the new count.
  void HoldStubs(int count) {
    SetServerCount(kTicketStub, count);
    Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, true));
  }

  // Returns with the dialog open and unanswered. The callback counts in `finished`, and it runs
  // for a cancelled trade as well as for a completed one.
  void StartTrade() {
    ShopTradeController::Trade(
        Manager::GetModalBuy(),
        TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kCocoaLineup),
        {kNoOwner, [this] { ++finished; }}, false, true, nullptr);
    driver.WaitFor("ModalBuy/Ok");
  }

  // Inactive dialogs are included, so an empty result means that they are gone and not merely
  // hidden.
  static std::vector<Ref<TAVRO::Shop::Modal::ModalBuy>> Dialogs() {
    return Manager::Instance()->GetComponentsInChildren<TAVRO::Shop::Modal::ModalBuy>(true);
  }

  /// The text of the toast that names what was got; empty while none shows.
  static std::string GotToast() {
    // Other toasts, such as the one for a shortage, may be up too; the opening words pick out the
    // right label.
    for (const auto& label :
         TAVRO::Common::ToastCommonManager::Instance()->GetComponentsInChildren<::UI::EmojiText>())
      if (label->text.starts_with("You got")) return label->text;
    return "";
  }

  // How often the callback given to a trade has run. Tests compare it with exactly 1, so a
  // callback that ran twice would show.
  int finished = 0;
};

TEST_F(TradeTest, ConfirmingTradesOnceClosesTheDialogAndToastsTheTotals) {
  HoldStubs(5);
  // Read beforehand because the session brings its own stock; the test checks the difference. The
  // stubs are fixed instead: 5 held less 3 asked leaves 2.
  const int cocoa = ServerCount(kNightCocoa);
  StartTrade();
  EXPECT_TRUE(driver.IsVisible(ByText("Trade: Cocoa for stubs")));
  EXPECT_TRUE(driver.IsVisible(ByText("Trade your Ticket Stub for this?")));
  driver.Seconds(1);
  Shot("shop_trade_confirm");
  driver.Tap("ModalBuy/Ok");
  driver.Back();  // A second answer counts for nothing.
  driver.WaitUntil([this] { return finished == 1; }, "the trade's end");
  EXPECT_EQ(server.Count("shop/trade"), 1);
  EXPECT_EQ(ServerCount(kTicketStub), 2);
  EXPECT_EQ(ServerCount(kNightCocoa), cocoa + 1);
  EXPECT_TRUE(Dialogs().empty());
  driver.WaitFor(ByText("You got Cocoa for stubs"));
}

// The caller's action runs while the answer is still open, and only the first answer runs one,
// though the back key answers too.
TEST_F(TradeTest, ADialogAnswersOnceAndCountsAsAnsweredOnlyAfterTheCallersAction) {
  using TAVRO::Shop::Modal::ModalBase;
  const auto cocoa = TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kCocoaLineup);
  struct Case {
    std::string button;
    std::function<Ref<ModalBase>(Action<>)> open;
  };
  // Both answers get the same action, so the count rises whichever of them the button or the back
  // key gives.
  const auto buy = [&cocoa](Action<> answer) {
    const Ref<TAVRO::Shop::Modal::ModalBuy> dialog = Manager::GetModalBuy();
    dialog->Init(cocoa, answer, answer);
    return Ref<ModalBase>(dialog);
  };
  const auto shortage = [&cocoa](Action<> answer) {
    const auto dialog = TAVRO::Shop::Utility::InstantiateDialog<TAVRO::Shop::Modal::ModalShortage>(
        Resources::Load<GameObject>(TAVRO::Shop::ShopShortageController::kShortagePath));
    dialog->Init(cocoa, answer, answer, answer, true);
    return Ref<ModalBase>(dialog);
  };
  for (const Case& test : std::vector<Case>{{"ModalBuy/Ok", buy},
                                            {"ModalBuy/Cancel", buy},
                                            {"ModalShortage/Ok", shortage},
                                            {"ModalShortage/Shop", shortage}}) {
    SCOPED_TRACE(test.button);
    // Declared ahead of the action, which captures it by reference and reads it when the button is
    // tapped, after `open` has returned and filled it.
    Ref<ModalBase> dialog;
    int answers = 0;
    // Starts as true so that the check below also fails if the action never runs.
    bool answeredBefore = true;
    dialog = test.open({kNoOwner, [&] {
                          ++answers;
                          answeredBefore = dialog->IsFinished();
                        }});
    driver.Tap(test.button);
    driver.Back();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answeredBefore) << "the dialog counted as answered before its action ran";
    EXPECT_TRUE(dialog->IsFinished());
    const Ref<GameObject> made = dialog->gameObject();
    Destroy(made);
    // The next case may open a dialog of the same name, and its tap is found by that name, so the
    // old one must be gone first.
    driver.WaitUntil([&made] { return !made; }, "the dialog to go");
  }
}

TEST_F(TradeTest, TooFewStubsToastTheShortageAndAskAgainInTheSameDialogThenCancelSendsNothing) {
  // One stub against the three asked. The shortage is noticed before anything is sent, hence the
  // request count of 0 at the end.
  HoldStubs(1);
  StartTrade();
  driver.Tap("ModalBuy/Ok");
  driver.WaitFor(ByText("Not enough Ticket Stub."));
  driver.WaitFor("ModalBuy/Ok");
  const auto dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 1u) << "the same dialog asks again";
  // Asking again fills the same dialog a second time; a leftover row from the first time would
  // make this 2.
  EXPECT_EQ(dialogs[0]->GetComponentsInChildren<TAVRO::Common::Item::ItemSUI>(false).size(), 1u)
      << "its goods are shown once";
  // A shortage does not end the trade: the callback waits for the player's next answer.
  EXPECT_EQ(finished, 0);
  driver.Tap("ModalBuy/Cancel");
  driver.WaitUntil([this] { return finished == 1; }, "the cancelled trade's end");
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(server.Count("shop/trade"), 0);
  EXPECT_EQ(ServerCount(kTicketStub), 1);
}

TEST_F(TradeTest, ASetIsConfirmedWithARowForEachOfItsGoodsAndGivesThemAll) {
  HoldStubs(5);
  const int buns = ServerCount(kMoonBun);
  ShopTradeController::TradeSet(
      Manager::GetModalBuySet(),
      TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kSupperLineup),
      {kNoOwner, [this] { ++finished; }}, false, true, nullptr);
  driver.WaitFor("ModalBuySet/Ok");
  EXPECT_TRUE(driver.IsVisible(ByText("Trade for the set Late supper")));
  // One row for the cocoa and one for the buns; a count of 2 for a good does not add a row.
  EXPECT_EQ(Manager::Instance()->GetComponentsInChildren<TAVRO::Shop::UI::ItemBarUI>(false).size(),
            2u);
  driver.Seconds(1);
  Shot("shop_trade_confirm_set");
  driver.Tap("ModalBuySet/Ok");
  driver.WaitUntil([this] { return finished == 1; }, "the trade's end");
  EXPECT_EQ(ServerCount(kMoonBun), buns + 2);
  // The price is taken once for the whole set, not once for each good: 5 less 3.
  EXPECT_EQ(ServerCount(kTicketStub), 2);
}

// The toast follows the items the server sent back, in the order it sent them, not the lineup's
// own list of goods; its counts are plain numbers.
TEST_F(TradeTest, TheToastCountsTheGoodsInTheOrderTheServerSentThem) {
  HoldStubs(5);
  SetServerCount(kNightCocoa, 3);
  SetServerCount(kMoonBun, 1234);
  // HoldStubs fetched the list before these two counts were set, so it is fetched again to bring
  // the starting numbers 3 and 1234 up to date.
  Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, true));
  // With no dialog passed and the second flag false, the trade runs to its end without a tap.
  ShopTradeController::TradeSet(
      Ref<TAVRO::Shop::Modal::ModalBuySet>(),
      TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kBunFirstLineup),
      {kNoOwner, [this] { ++finished; }}, false, false, nullptr);
  driver.WaitUntil([this] { return finished == 1; }, "the trade's end");
  driver.WaitUntil([] { return !GotToast().empty(); }, "the toast");
  // The lineup lists the bun first, yet the cocoa's line leads. 1234 is large enough to show a
  // thousands separator if one were put in.
  EXPECT_EQ(GotToast(), "You got Bun and cocoa!\n3 → 4\n1234 → 1236\n");
}

// A set and a single trade may wait on their dialogs at once; each ends with its own caller's
// action, though the later start has replaced the arguments they share.
TEST_F(TradeTest, EachKindOfTradeEndsWithTheActionItWasStartedWith) {
  HoldStubs(5);
  // Counted apart from `finished`, so that a callback run for the wrong trade shows up in one of
  // the two.
  int setFinished = 0;
  ShopTradeController::TradeSet(
      Manager::GetModalBuySet(),
      TAVRO::Network::ResponseCache::Tables().GetLineupMaster(kSupperLineup),
      {kNoOwner, [&setFinished] { ++setFinished; }}, false, true, nullptr);
  driver.WaitFor("ModalBuySet/Cancel");
  // Started while the set's dialog is still open, which is what replaces the shared arguments.
  StartTrade();
  driver.Tap("ModalBuy/Cancel");
  driver.WaitUntil([this] { return finished == 1; }, "the single trade's end");
  driver.Tap("ModalBuySet/Cancel");
  driver.WaitUntil([&setFinished] { return setFinished == 1; }, "the set's end");
  // Still 1 after the set has ended, so the set did not run the single trade's action.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(server.Count("shop/trade"), 0);
}

}  // namespace
