// The paid and free parts of a pack's Nocta, as the shortage dialog shows them in a yen store.
#include <gmock/gmock.h>

#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/response_cache.h"
#include "shop/ui/nocta_point_info_ui.h"
#include "tests/shop/shop_test.h"

namespace PaidCurrencySplitTestCases {
namespace {

using TAVRO::Network::ConfigTypeId;
using TAVRO::Network::ResponseCache;
using TAVRO::Shop::UI::NoctaPointInfoUI;

constexpr int kPaidNocta = 1;
constexpr int kCoins = 3;
constexpr int kFreeNocta = 990;  // Only in this test's world: Nocta given away, not sold.

/// A world whose paid currency also comes free, in a store that prices in yen unless told not to.
class PaidCurrencySplitTest : public ShopTest {
 protected:
  // The free currency has to be on the server before the master data is loaded, and the widget
  // comes last so that it finds both.
  void SetUp() override {
    StartSessionWithTexts();
    OnServer([](devserver::Call& call) {
      // When the item is not added, the currency row is skipped too, so the two go in together.
      if (!AddMasterItem(call, kFreeNocta, "nocta", TAVRO::Network::ItemType::NoctaCard,
                         "Gift Nocta"))
        return;
      auto row = MakeShared<devserver::Response::CurrencyRow>();
      row->item_id = kFreeNocta;
      // Puts item 990 on the free side, although its item type is the same as that of the paid
      // currency.
      row->is_paid = 0;
      call.master().master_debit_card.list.Add(row);
    });
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    widget = Show<NoctaPointInfoUI>("Shop/NoctaPointInfo");
  }

  // Changes the cached login reply in place, so a session must have been started, and the widget
  // has to be set afterwards to take the new value into account.
  static void SetYenStore(int value) {
    ResponseCache::Get<TAVRO::Network::Api::UserLogin>()->user_config->Set(
        ConfigTypeId::JpyModeSwitch, value);
  }

  // Keeps the rewards in order and does not merge repeated ids, so summing them is left to the
  // widget under test.
  static Shared<NoctaPointInfoUI::Lineup> Pack(std::initializer_list<std::pair<int, int>> rewards) {
    auto lineup = MakeShared<NoctaPointInfoUI::Lineup>();
    for (const auto& [itemId, count] : rewards) {
      auto reward = MakeShared<NoctaPointInfoUI::Lineup::RewardItem>();
      reward->item_id = itemId;
      reward->count = count;
      lineup->reward_item.Add(reward);
    }
    return lineup;
  }

  Ref<NoctaPointInfoUI> widget;
};

// One widget is reused for all the cases, so what an earlier pack showed must also be cleared by
// the next Set.
TEST_F(PaidCurrencySplitTest, EachSideShowsOnlyWhatThePackHolds) {
  struct Case {
    const char* name;
    int yenSwitch;
    Shared<NoctaPointInfoUI::Lineup> pack;
    bool shown, paidShown, freeShown;
    const char *paidNum, *freeNum;
  };
  // In the last case the paid side is 300, the free side 20 + 10 = 30, and the 5 coins count for
  // neither.
  const Case cases[] = {
      {"another store", 0, Pack({{kPaidNocta, 100}}), false, false, false, "", ""},
      {"a switch not exactly 1", 2, Pack({{kPaidNocta, 100}}), false, false, false, "", ""},
      {"no currency in the pack", 1, Pack({{kCoins, 500}}), false, false, false, "", ""},
      {"no pack at all", 1, nullptr, false, false, false, "", ""},
      {"paid only", 1, Pack({{kPaidNocta, 100}}), true, true, false, "100 Nocta", ""},
      {"one free unit", 1, Pack({{kFreeNocta, 1}}), true, false, true, "", "1 Nocta"},
      {"both, summed per side", 1,
       Pack({{kPaidNocta, 300}, {kFreeNocta, 20}, {kFreeNocta, 10}, {kCoins, 5}}), true, true, true,
       "300 Nocta", "30 Nocta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetYenStore(c.yenSwitch);
    widget->Set(c.pack);
    driver.Frames(1);
    EXPECT_EQ(driver.IsVisible("NoctaPointInfo"), c.shown);
    // With the whole panel hidden there are no sides to look at; the empty texts in the table are
    // not searched for.
    if (!c.shown) continue;
    EXPECT_EQ(driver.IsVisible("NoctaPointInfo/PaidLabel"), c.paidShown);
    EXPECT_EQ(driver.IsVisible("NoctaPointInfo/FreeLabel"), c.freeShown);
    if (c.paidShown) EXPECT_TRUE(driver.IsVisible(ByText(c.paidNum)));
    if (c.freeShown) EXPECT_TRUE(driver.IsVisible(ByText(c.freeNum)));
  }
}

}  // namespace
}  // namespace PaidCurrencySplitTestCases
