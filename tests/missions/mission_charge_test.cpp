// The charge missions: the purchase bonus as paged windows, the spending bonus as a list, by taps
// against the local server on the veteran, who bought 600 and spent 320 paid currency.
#include <gmock/gmock.h>

#include "missions/items/mission_charge_window_ui.h"
#include "missions/screens/mission_screen_to_charge_list_ui.h"
#include "missions/screens/mission_screen_to_charge_ui.h"
#include "tests/missions/mission_test.h"

namespace {

using TAVRO::SceneMission::MissionScreenToChargeUI;

// The purchase bonus: 100 (received), 500 (achieved) and 1,000 (in progress).
constexpr int kBuy100 = 500101;
constexpr int kBuy500 = 500102;
constexpr int kBuy1000 = 500103;
// The spending bonus: 50 and 300 achieved, 800 in progress.
constexpr int kSpend50 = 600101;
constexpr int kSpend800 = 600103;

// The tests tell windows apart by object name, comparing Shown() with WindowOf(), so they do not
// depend on the position a window has in the list.
class MissionChargeTest : public MissionTest {
 protected:
  // Null while no ChargeScreen is found or it lacks the component. Shown() dereferences the result
  // unchecked, so a test has to show the charge tab first.
  static Ref<MissionScreenToChargeUI> Screen() {
    const Ref<GameObject> screen = GameObject::Find("ChargeScreen");
    return screen ? screen->GetComponent<MissionScreenToChargeUI>() : nullptr;
  }
  static std::string Shown() {
    const auto& windows = Screen()->Windows();
    const int at = Screen()->WindowNo();
    // With three windows the valid positions are 0 to 2. Anything else, such as -1 or any position
    // while the list is empty, gives an empty name, so a comparison fails instead of reading
    // outside the list. The cast keeps the comparison signed.
    return at >= 0 && at < static_cast<int>(windows.size()) ? windows[at]->gameObject()->name : "";
  }
  // For example, 500102 gives "Window500102".
  static std::string WindowOf(int orderId) { return fmt::format("Window{}", orderId); }
};

TEST_F(MissionChargeTest, ThePurchaseWindowsOpenOnTheFirstOrderToReceiveAndWrapAround) {
  OpenMissions();
  ShowTab("Tab5", "ChargeScreen/WindowArea/Windows");
  driver.WaitFor(WindowOf(kBuy500) + "/Progress/Button");
  driver.Seconds(1);
  Shot("missions_charge");
  // The order of 100 is already received, so the screen passes over position 0 and opens on
  // position 1.
  EXPECT_EQ(Shown(), WindowOf(kBuy500)) << "the first order not yet received";
  EXPECT_TRUE(driver.IsVisible(ByText("Buy Nocta during the event for rewards at each total.")));
  EXPECT_TRUE(driver.IsVisible(ByText("500/500"))) << "600 bought count up to the goal";
  EXPECT_TRUE(driver.IsVisible(WindowOf(kBuy500) + "/RewardArea/Items/Slot1/Icon/ExpS"))
      << "the experience takes the first slot";
  EXPECT_TRUE(driver.IsVisible(ByText("EXP ×200")));
  EXPECT_TRUE(driver.IsVisible(ByText("Ticket Stub ×5")));

  // The moves from here run 500, right to 1,000, right to 100, left to 1,000, and a swipe back to
  // 500, so both ends are crossed once.
  driver.Tap("ChargeScreen/WindowRight");
  // Each move is given a second, so that the next reading and the next tap meet a window at rest.
  driver.Seconds(1);
  EXPECT_EQ(Shown(), WindowOf(kBuy1000));
  Shot("missions_charge_card");
  EXPECT_TRUE(driver.IsVisible(WindowOf(kBuy1000) + "/RewardArea/Cards/After"))
      << "a card reward shows both stages";
  EXPECT_TRUE(driver.IsVisible(ByText("Buy"))) << "a charge order in progress offers the shop";

  driver.Tap("ChargeScreen/WindowRight");
  driver.Seconds(1);
  EXPECT_EQ(Shown(), WindowOf(kBuy100)) << "past the last, the first";
  EXPECT_TRUE(driver.IsVisible(WindowOf(kBuy100) + "/Disable"));
  driver.Tap("ChargeScreen/WindowLeft");
  driver.Seconds(1);
  EXPECT_EQ(Shown(), WindowOf(kBuy1000)) << "before the first, the last";

  // A swipe to the right shows the previous window.
  driver.Drag("ChargeScreen/WindowArea", Vec2(400, 0));
  driver.Seconds(1);
  EXPECT_EQ(Shown(), WindowOf(kBuy500));
}

TEST_F(MissionChargeTest, AClaimOnAWindowSlidesOnToTheNext) {
  OpenMissions();
  ShowTab("Tab5", "ChargeScreen/WindowArea/Windows");
  driver.WaitFor(WindowOf(kBuy500) + "/Progress/Button");
  driver.Seconds(1);
  // Requests made while opening the board are dropped, so the count below covers this claim alone.
  server.ForgetReceived();
  driver.Tap(WindowOf(kBuy500) + "/Progress/Button");
  // The experience raises the veteran's rank: that dialog comes before the toasts.
  driver.WaitFor("Modal_PlayerLvUp/Card/Ok");
  // The order gives both experience and Ticket Stubs. While the rank dialog is open the toast must
  // be held back; it is waited for only after Ok is tapped.
  EXPECT_FALSE(driver.IsVisible(ByText("Received Ticket Stub×5.")));
  driver.Tap("Modal_PlayerLvUp/Card/Ok");
  driver.WaitFor(ByText("Received Ticket Stub×5."));
  WaitForNetwork();
  driver.Seconds(1.5f);
  EXPECT_EQ(server.Count("info/receiveMission"), 1);
  EXPECT_EQ(StatusOf(kBuy500), 2);
  // Nothing was tapped to move on: the claim itself takes the screen from position 1 to position
  // 2.
  EXPECT_EQ(Shown(), WindowOf(kBuy1000)) << "on to the next window";

  // The last window stays after its own claim; the one in progress cannot be claimed.
  server.ForgetReceived();
  driver.Tap("ChargeScreen/WindowLeft");
  driver.Seconds(1);
  // One step back lies the order just claimed, which must now show as received and offer no second
  // claim.
  EXPECT_TRUE(driver.IsVisible(ByText("Claimed")));
  EXPECT_FALSE(driver.IsTappable(WindowOf(kBuy500) + "/Progress/Button"));
}

TEST_F(MissionChargeTest, TheSpendingListPicksARowForItsNumberOfRewards) {
  OpenMissions();
  // Tab6 is further down the strip and has to be brought into reach before it can be shown.
  ScrollTabsDown();
  ShowTab("Tab6", "ChargeListScreen/List");
  driver.Seconds(1);
  Shot("missions_charge_list");
  const std::string one = fmt::format("Order{}", kSpend50);
  // The middle order, the one of 300, has no constant; its id lies between kSpend50 and kSpend800.
  const std::string two = fmt::format("Order{}", 600102);
  const std::string many = fmt::format("Order{}", kSpend800);
  // A single reward uses the Reward part, several use Rewards with a lettered child for each. The
  // order of 50 therefore has no Rewards, the one of 300 stops at RewardB, and the one of 800
  // reaches RewardD with its four.
  EXPECT_TRUE(driver.IsVisible(one + "/Reward"));
  EXPECT_FALSE(driver.IsVisible(one + "/Rewards"));
  EXPECT_TRUE(driver.IsVisible(two + "/Rewards/RewardB"));
  EXPECT_FALSE(driver.IsVisible(two + "/Rewards/RewardC"));
  EXPECT_TRUE(driver.IsVisible(many + "/Rewards/RewardD")) << "three items and experience";
  // The 320 spent passes the goals of 50 and 300 but not 800, so this order shows the plain total.
  EXPECT_TRUE(driver.IsVisible(ByText("320/800")));
  EXPECT_TRUE(driver.IsVisible(one + "/Period")) << "the event's orders end with it";

  server.ForgetReceived();
  driver.Tap(one + "/Claim");
  driver.WaitFor(ByText("Received Coin×1,000."));
  WaitForNetwork();
  driver.Seconds(1.5f);
  // The status goes from achieved to received with the one request counted below.
  EXPECT_EQ(StatusOf(kSpend50), 2);
  EXPECT_EQ(server.Count("info/receiveMission"), 1);
}

}  // namespace
