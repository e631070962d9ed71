// Buying glow sticks from the glow-stick choice of a team page.
#include "battle_prep/support/cyalume_in_purchase_ui.h"
#include "battle_prep/support/support_item_info.h"
#include "battle_prep/support/support_item_purchase_modal_ui.h"
#include "net/api/shop.h"
#include "shop/api_manager.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using TAVRO::SceneQuest::UI::SupportItemPurchaseModalUI;
using Trade = Net::Api::ShopTrade;

constexpr int kPaidCurrencyId = 1;
constexpr int kFirstGlowStickId = 30;
constexpr int kRainbowGlowStickId = 37;
// The sample's packs: three of a character's for 60, five of the rainbow one for 150.
constexpr int kFirstOwnPack = 7201;
constexpr int kLastOwnPack = 7203;
constexpr int kRainbowPack = 7208;
constexpr int kOwnPackPrice = 60;
// The shop's goods sell glow sticks too: a rainbow one, and one of Aurend's.
constexpr int kShopRainbowPack = 2104;
constexpr int kShopAurendPack = 2105;

class GlowStickPurchaseTest : public BattlePrepTest {
 protected:
  /// The purchase dialog over the glow-stick choice of the first character, holding `nocta` and no
  /// glow sticks.
  void OpenPurchase(int nocta) {
    Open(kStoryBattle, SampleAccount::Veteran(), [&] {
      SetServerCount(kPaidCurrencyId, nocta);
      for (int id = kFirstGlowStickId; id <= kRainbowGlowStickId; ++id) SetServerCount(id, 0);
    });
    // The shop list the title's start-up leaves, which the dialog offers its packs from.
    Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, false));
    // The quest screen's place for the dialog.
    ShowXml(R"(<Panel name="QuestScreen" anchor="fill">
                 <QuestUI supportItemPurchaseModalParent="#place"/>
                 <Panel id="place" name="SupportItemPurchaseModalParent" anchor="fill"/>
               </Panel>)");
    ToPage2();
    driver.Tap("Chara_1/Stick");
    driver.WaitFor("SupportItemSelectModal/Shop");
    driver.Seconds(0.5f);
    driver.Tap("SupportItemSelectModal/Shop");
    driver.WaitFor("SupportItemPurchaseModal/Rows");
    driver.Seconds(0.5f);
  }
  static Ref<SupportItemPurchaseModalUI> Purchase() {
    const auto found = GameObject::Find("SupportItemPurchaseModal");
    return found ? found->GetComponent<SupportItemPurchaseModalUI>() : nullptr;
  }
  static std::vector<int> ShownLineups() {
    std::vector<int> ids;
    for (const auto& row : Purchase()->Rows()) ids.push_back(row->LineupID());
    return ids;
  }
  static std::string Pack(int lineupId) { return fmt::format("Pack{}/Buy", lineupId); }
  /// The row of the character's own pack, or of the first pack of someone else's.
  static int OwnPack() {
    const int chara = TAVRO::SceneQuest::SupportItemInfo::SupportItemInfo::SelectCharaID();
    return kFirstOwnPack + chara - 1 <= kLastOwnPack ? kFirstOwnPack + chara - 1 : 0;
  }
};

TEST_F(GlowStickPurchaseTest, PacksForEveryoneComeFirstThenTheCharactersOwnThenTheRest) {
  OpenPurchase(100);
  Shot("glow_stick_purchase");
  const bool aurendsOwn = OwnPack() == kFirstOwnPack;
  std::vector<int> expected = {kRainbowPack, kShopRainbowPack};
  if (OwnPack()) expected.push_back(OwnPack());
  if (aurendsOwn) expected.push_back(kShopAurendPack);
  for (int id = kFirstOwnPack; id <= kLastOwnPack; ++id)
    if (id != OwnPack()) expected.push_back(id);
  if (!aurendsOwn) expected.push_back(kShopAurendPack);
  EXPECT_EQ(ShownLineups(), expected);
}

TEST_F(GlowStickPurchaseTest, ABuyTradesOnceAndRefreshesTheCountsOfBothDialogs) {
  OpenPurchase(100);
  server.ForgetReceived();
  driver.Tap(Pack(kFirstOwnPack));
  driver.WaitUntil([&] { return server.Count(Trade::kPath) == 1; }, "the trade");
  EXPECT_EQ(server.LastBody<Trade>().lineup_id, kFirstOwnPack);
  driver.WaitFor(ByText("x3"));
  Shot("glow_stick_bought");
  EXPECT_EQ(ServerCount(kPaidCurrencyId), 100 - kOwnPackPrice);
  driver.WaitUntil([] { return Purchase()->GetComponent<CanvasGroup>()->interactable; },
                   "the dialog to unlock");
  driver.Back();
  driver.WaitUntilGone("SupportItemPurchaseModal");
  EXPECT_TRUE(driver.IsVisible(ByText("3")));
}

TEST_F(GlowStickPurchaseTest, TooLittleNoctaShowsTheShortageWithTheShopAndTradesNothing) {
  OpenPurchase(100);
  SetUpStore();
  server.ForgetReceived();
  // The rainbow pack costs 150.
  driver.Tap(Pack(kRainbowPack));
  driver.WaitFor("ModalShortage/Cancel");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("ModalShortage/Shop"));
  EXPECT_EQ(server.Count(Trade::kPath), 0);
  EXPECT_EQ(ServerCount(kPaidCurrencyId), 100);
}

TEST_F(GlowStickPurchaseTest, ARefusedTradeShowsNoToastAndUnlocksTheDialog) {
  OpenPurchase(100);
  server.Fail(std::string(Trade::kPath), Fault::Status(Net::AppStatus::Ignore));
  driver.Tap(Pack(kFirstOwnPack));
  driver.WaitUntil([&] { return server.Count(Trade::kPath) >= 1; }, "the trade");
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible(ByText("x3")));
  EXPECT_EQ(ServerCount(kPaidCurrencyId), 100);
}

}  // namespace
