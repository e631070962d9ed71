// The product card's numbers and countdowns.
#include <gtest/gtest.h>

#include "content/localize/localize_manager.h"
#include "shop/ui/product_ui.h"
#include "shop/utility/shop_utility.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Shop::UI::ProductUI;

// The texts are loaded before each test because the countdown and held-count checks compare
// finished strings, and some build the expected one from the same localized pattern.
class ProductCardTest : public EngineTest {
 protected:
  void SetUp() override { TAVRO::Localize::LocalizeManager::LoadFromResources(); }
};

TEST_F(ProductCardTest, ASaleShowsTheCostBeforeItsDiscount) {
  const struct {
    // The price before is cost / (1 - discount / 100) with the fraction dropped: 80 at 20% gives
    // 100, and 99 at 33% gives 147.76, so 147. A discount of 0 leaves the cost as it is. At 100
    // the divisor would be zero, and the cost itself is expected back.
    int cost, discount, before;
  } cases[] = {{80, 20, 100}, {99, 10, 110}, {99, 33, 147}, {50, 0, 50}, {50, 100, 50}};
  for (const auto& c : cases) {
    // No case expects -1, so a call that leaves the out parameter unwritten fails.
    int before = -1;
    TAVRO::Shop::Utility::GetCostByBestValue(c.cost, c.discount, before);
    EXPECT_EQ(before, c.before) << c.cost << " " << c.discount;
  }
}

TEST_F(ProductCardTest, CountdownsTurnFromDaysToHoursAtTheirOwnThreshold) {
  using TAVRO::Localize::LocalizeManager;
  const auto hours = [](int h, int m, int s, std::string_view key) {
    return Format(LocalizeManager::Get(key), h, m, s);
  };
  EXPECT_EQ(ProductUI::CloseTimeText(TimeSpan::FromHours(47)), "47:00:00 left");
  EXPECT_EQ(ProductUI::CloseTimeText(TimeSpan::FromHours(72)), "3 days left");
  EXPECT_EQ(ProductUI::CloseTimeText(TimeSpan::FromHours(47) + TimeSpan::FromMinutes(59)),
            hours(47, 59, 0, "SHOP_PRODUCT_LIMIT_TIME_OVER"));
  // At exactly 48 hours the text turns to whole days, here 2, while 47:59:00 above still counts in
  // hours. The VIP text turns earlier: 23 hours stay hours, and 25 hours already read as 1 day.
  EXPECT_EQ(ProductUI::CloseTimeText(TimeSpan::FromHours(48)),
            LocalizeManager::FormatPlural("SHOP_PRODUCT_LIMIT_TIME", 2));
  EXPECT_EQ(ProductUI::VipRecoveryTimeText(TimeSpan::FromHours(23)),
            hours(23, 0, 0, "SHOP_VIP_PRODUCT_RECOVERY_TIME2"));
  EXPECT_EQ(ProductUI::VipRecoveryTimeText(TimeSpan::FromHours(25)),
            LocalizeManager::FormatPlural("SHOP_VIP_PRODUCT_RECOVERY_TIME", 1));
}

TEST_F(ProductCardTest, ADateOfNeverOrNoDateShowsNoCountdown) {
  const struct {
    const char* close;
    // An empty text, one that is no date, and the years 1 and 9999 mean never, the last at either
    // offset. 2099 is far off but still a real closing date.
    bool never;
  } cases[] = {{"", true},
               {"0001-01-01 00:00:00 +00:00", true},
               {"9999-12-31 23:59:59 +09:00", true},
               {"9999-12-31 23:59:59 +00:00", true},
               {"soon", true},
               {"2099-12-31 23:59:59 +09:00", false},
               {"2027-01-01 00:00:00 +09:00", false}};
  for (const auto& c : cases) EXPECT_EQ(ProductUI::NeverCloses(c.close), c.never) << c.close;
}

TEST_F(ProductCardTest, TheCountHeldIsShownUngroupedUpToEightDigits) {
  EXPECT_EQ(ProductUI::HaveItemText(1234), "Held: 1234");
  // A ninth digit caps the number at 99999999; the digits are not cut to 12345678.
  EXPECT_EQ(ProductUI::HaveItemText(123456789), "Held: 99999999");
}

}  // namespace
