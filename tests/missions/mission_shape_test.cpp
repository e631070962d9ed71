// The mission board's screens at each window shape and in each language it is looked at in: every
// kind of tab, a locked page, orders in progress, a single claim, the claim-all and the dialogs a
// reward brings. Every text stays inside its box, and the English game shows no Japanese.
#include <gmock/gmock.h>

#include "data/items/item_data_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "missions/items/mission_list_item_ui_base.h"
#include "missions/items/mission_reward_item_ui.h"
#include "tests/missions/mission_test.h"
#include "tests/support/screen_shape.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_fit.h"

namespace MissionShapeTest {
namespace {

constexpr int kBuy500 = 500102;     // The purchase bonus achieved; its experience raises the rank.
constexpr int kTicketStub = 4;      // One of its rewards.
constexpr float kOverlapSlack = 1;  // Pixels of two boxes that may touch.
constexpr int kReceivedStatus = 2;  // An order whose reward was claimed.

class MissionShapeTest : public MissionTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  void TearDown() override {
    MissionTest::TearDown();
    ScreenShape::Reset();
  }

  void Open() {
    GetParam().Apply();
    OpenMissions();
    driver.WaitFor("PanelScreen/PanelArea");
    driver.Seconds(1);
  }

  /// Takes the picture, then checks what it shows.
  void Look(const std::string& what) {
    Shot("missions_shape_" + what + "_" + GetParam().Name());
    ExpectTheScreenReadsWell(GetParam(), what, driver.Dump());
  }

  static Rect RectOf(const std::string& name) {
    const Ref<GameObject> object = GameObject::Find(name);
    return object ? ScreenRect(*object->transform()) : Rect{};
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > kOverlapSlack && both.height > kOverlapSlack;
  }

  /// The rewards on show whose count stands on another of their texts, such as the item's name.
  static std::vector<std::string> CountsOverOtherTexts() {
    std::vector<std::string> crowded;
    for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
      const Ref<Text> count = seen.graphic.As<Text>();
      if (!count || count->gameObject()->name != "Num" || count->text.empty()) continue;
      const auto reward = count->GetComponentInParent<TAVRO::SceneMission::MissionRewardItemUI>();
      if (!reward) continue;
      for (const Ref<Text>& other : reward->GetComponentsInChildren<Text>()) {
        if (other == count || !other->gameObject()->activeInHierarchy() || !other->icon.empty() ||
            other->text.empty())
          continue;
        if (Overlap(ScreenRect(*count->transform()), ScreenRect(*other->transform())))
          crowded.push_back(count->text + " over " + other->text);
      }
    }
    return crowded;
  }

  /// The orders of the screen received but shown without their "Claimed" stamp.
  static std::vector<int> UnstampedReceivedOrders(const std::string& screen) {
    std::vector<int> unstamped;
    for (const auto& item :
         GameObject::Find(screen)
             ->GetComponentsInChildren<TAVRO::SceneMission::MissionListItemUIBase>()) {
      const auto order = item->Mission() ? item->Mission()->mission() : nullptr;
      const Ref<Transform> stamp = item->transform()->Find("StampRoot/Stamp");
      if (order && order->mission_status == kReceivedStatus &&
          !(stamp && stamp->gameObject()->activeInHierarchy()))
        unstamped.push_back(order->order_id);
    }
    return unstamped;
  }

  /// How many texts on show hold the words.
  static int TextsShowing(const std::string& words) {
    int count = 0;
    for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
      const Ref<Text> text = seen.graphic.As<Text>();
      if (text && text->PlainText().find(words) != std::string::npos) ++count;
    }
    return count;
  }

  /// Taps a claim and waits until the toast of what it brought is up.
  void Claim(const std::string& button) {
    const int claims = server.Count("info/receiveMission");
    driver.Tap(button);
    driver.WaitUntil([&] { return server.Count("info/receiveMission") == claims + 1; },
                     "the claim");
    WaitForNetwork();
    driver.Seconds(0.4f);
  }
};

TEST_P(MissionShapeTest, TheBeginnerAndDailyTabsTheirClaimsAndTheLockedPageFitTheirBoxes) {
  Open();
  Look("panel");
  // A wide window widens the page, not the gap between its two columns.
  const Rect left = RectOf("Cell1"), right = RectOf("Cell2");
  EXPECT_LT(right.x - (left.x + left.width), left.width / 10) << "the columns drift apart";
  EXPECT_THAT(CountsOverOtherTexts(), testing::IsEmpty());
  Claim("Panel2001/Cells/Cell1/Claim");
  Look("panel_claimed");
  driver.Seconds(2);
  driver.Tap("PanelScreen/PanelRight");
  driver.Seconds(1.5f);
  Look("panel_locked");
  driver.Tap("PanelScreen/RewardDetails");
  driver.WaitFor("MissionCardListModal/Card/Close");
  driver.Seconds(1);
  Look("reward_cards");
  driver.Back();
  driver.WaitUntilGone("MissionCardListModal");

  ShowTab("DailyTab", "DailyScreen/List");
  Look("daily");
  Claim(fmt::format("Order{}/Claim", kDropByTheTheatre));
  Look("daily_claimed");
  driver.Seconds(2);
  Claim("DailyScreen/Summary/ReceiveAll");
  Look("daily_claimed_all");
  EXPECT_THAT(CountsOverOtherTexts(), testing::IsEmpty());
  for (const Ref<Text>& stamp : GameObject::Find("DailyScreen")->GetComponentsInChildren<Text>()) {
    if (stamp->key == "MISSION_GET_END_REWARD_BTN" && stamp->gameObject()->activeInHierarchy())
      EXPECT_EQ(stamp->layout().lines.size(), 1u) << "a stamp reads as one word";
  }
  driver.Seconds(2);
  Look("daily_after_claims");
  EXPECT_THAT(UnstampedReceivedOrders("DailyScreen"), testing::IsEmpty())
      << "the order claimed before the claim-all rebuilt the list";
  const Ref<Transform> received = GameObject::Find("Slot1")->transform();
  ASSERT_TRUE(received->Find("Check")->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Overlap(ScreenRect(*received->Find("Check")), ScreenRect(*received->Find("Gift"))))
      << "the gauge's received reward keeps its gift in view, ticked at the corner";
}

TEST_P(MissionShapeTest, TheChainCharacterChargeCoopAndTimeTabsFitTheirBoxes) {
  Open();
  ShowTab("ChainTab", "ChainScreen/List");
  Look("chain");
  EXPECT_TRUE(driver.IsVisible(ByText("×1,000"))) << "a reward's count is grouped like the others";
  ShowTab("CharaTab", "CharaScreen/List");
  Look("chara");
  ShowTab("Tab5", "ChargeScreen/WindowArea/Windows");
  driver.WaitFor(fmt::format("Window{}/Progress/Button", kBuy500));
  driver.Seconds(1);
  Look("charge");
  const auto stub = TAVRO::Data::ItemDataManager::Get(kTicketStub)->MasterData();
  EXPECT_EQ(TextsShowing(stub->title), 1) << "its slot's line alone names the item";
  // The experience raises the veteran's rank: that dialog comes before the toasts.
  driver.Tap(fmt::format("Window{}/Progress/Button", kBuy500));
  driver.WaitFor("Modal_PlayerLvUp/Card/Ok");
  driver.Seconds(1);
  Look("rank_up");
  driver.Tap("Modal_PlayerLvUp/Card/Ok");
  driver.WaitUntilGone("Modal_PlayerLvUp");
  WaitForNetwork();
  driver.Seconds(0.4f);
  Look("charge_claimed");
  driver.Seconds(2);

  ScrollTabsDown();
  ShowTab("Tab6", "ChargeListScreen/List");
  Look("charge_list");
  ShowTab("Tab7", "CoopScreen/Tiers/Challenge");
  Look("coop");
  driver.Drag("CoopScreen/Tiers/List", Vec2(0, 300));
  driver.Seconds(1);
  const Ref<Transform> tier = GameObject::Find("Tier4")->transform();
  const Rect claim = ScreenRect(*tier->Find("Present/Claim"));
  EXPECT_EQ(tier->Find("Present/Claim")->rect().size(), tier->Find("Present")->rect().size());
  EXPECT_FALSE(Overlap(claim, RectOf("Tier3"))) << "the claim button stays on its row";
  driver.Tap("Tier4/Present/Claim");
  driver.WaitFor("MissionCardGetModal/Back");
  driver.Seconds(1);
  Look("coop_card");
  driver.Tap("MissionCardGetModal/Back");
  driver.WaitUntilGone("MissionCardGetModal");
  WaitForNetwork();
  driver.Seconds(1);
  ShowTab("LimitedTab", "LimitedScreen/Card");
  Look("time_limit");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MissionShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace MissionShapeTest
