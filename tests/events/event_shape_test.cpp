// The events' screens at each window shape and in each language: the quest map's event folder, the
// hunt's rule pages and hub with its points, its rewards, rank rewards and live ranking, the
// reward cards, the hub once the event has ended, the lantern festival's hub and box tab, and the
// masquerade's encore hub.
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "tests/events/event_test.h"
#include "tests/support/shape_look.h"

namespace EventShapeTest {
namespace {

using TAVRO::Data::EventDataManager;
using TAVRO::SceneQuest::UI::Event::RewardConfirmModalUI;

constexpr int kPointsPastTheFirstReward = 130;  // Rank 34, one reward to claim.
constexpr int kFestival = 2;                    // The folder's second event, a box gacha.
constexpr int kMasquerade = 201;                // A past event played again.
constexpr int kMasqueradeButton = 3;            // Its place in the folder.
constexpr std::string_view kButtons = "EventTopModal/Body/Side/Buttons/";
constexpr std::string_view kCard = "RewardConfirmModal/Card/";
constexpr const char* kPointsBadge = "EventTopModal/Body/Side/Hunt/HantPointInfo/Badge";

class EventShapeTest : public ShapedTest<EventTest> {
 protected:
  EventShapeTest() : ShapedTest("event_shape") {}

  static Ref<RewardConfirmModalUI> Modal() {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    return hub ? hub->RewardConfirmModal() : nullptr;
  }
  static std::string InCard(std::string_view path) {
    return std::string(kCard) + std::string(path);
  }
  /// From the hub's button of that name, until the dialog is shown whole.
  void OpenRewards(std::string_view button) {
    driver.Tap(std::string(kButtons) + std::string(button));
    driver.WaitUntil(
        [] {
          const auto modal = Modal();
          const auto group = modal ? modal->GetComponent<CanvasGroup>() : nullptr;
          return group && group->alpha == 1;
        },
        "the reward dialog");
    WaitForNetwork();
    driver.Seconds(1);
  }
  void ShowTab(std::string_view tab) {
    driver.Tap(InCard("Tabs/" + std::string(tab)));
    WaitForNetwork();
    driver.Seconds(0.8f);
  }
  static Rect RectOf(std::string_view path) {
    const auto part = EventTopModalSetting::CurrentModalInstance()->transform()->Find(path);
    return part ? engine::ScreenRect(*part) : Rect{};
  }
  /// The banner and the figures stand side by side, the page as far from the header above as
  /// from the window's bottom, whatever the window's shape; and every button names itself on one
  /// line.
  static void ExpectTheHubHoldsTogether() {
    const Rect banner = RectOf("Body/Banner"), side = RectOf("Body/Side");
    EXPECT_LT(side.x - banner.max().x, banner.width / 10) << "the figures drift off the banner";
    const float above = RectOf("HeaderBand").y - banner.max().y;
    EXPECT_NEAR(above, side.y, banner.height / 10) << "the page is not centred under the header";
    for (const Ref<Text>& label :
         EventTopModalSetting::CurrentModalInstance()->GetComponentsInChildren<Text>()) {
      if (label->gameObject()->name == "Label" && label->gameObject()->activeInHierarchy())
        EXPECT_EQ(label->layout().lines.size(), 1u) << "a button breaks its name: " << label->text;
    }
  }
  /// The box gacha's title band keeps inside the column's rounded sheet, the cost of a draw stands
  /// within the figures' margins like their rows, and the box's buttons follow the figures rather
  /// than leaving a hollow above them.
  static void ExpectTheBoxPanelHoldsTogether() {
    const Rect sheet = RectOf("Body/Side/Sheet");
    const Rect band = RectOf("Body/Side/BoxGacha/TitleBase");
    const float inset = sheet.width / 100;
    EXPECT_GE(band.x - sheet.x, inset) << "the title band runs into the sheet's corner";
    EXPECT_GE(sheet.max().x - band.max().x, inset) << "the title band runs into the sheet's corner";
    EXPECT_GE(sheet.max().y - band.max().y, inset) << "the title band is cut at the sheet's top";
    const Rect points = RectOf("Body/Side/BoxGacha/Points");
    const Rect held = RectOf("Body/Side/BoxGacha/Points/Held");
    const Rect note = RectOf("Body/Side/BoxGacha/Points/Info");
    EXPECT_LE(points.y, note.y) << "the cost of a draw leaves the figures' panel";
    EXPECT_NEAR(note.x - points.x, points.max().x - held.max().x, 1)
        << "the cost of a draw keeps to other margins than the figures' rows";
    EXPECT_LT(points.y - RectOf("Body/Side/BoxGacha/Go").max().y, sheet.height / 20)
        << "a hollow stands between the figures and the box's buttons";
  }
  void CloseRewards() {
    driver.Tap(InCard("Close"));
    driver.WaitUntil([] { return !Modal(); }, "the dialog to close");
    driver.Seconds(0.5f);
  }
};

TEST_P(EventShapeTest, TheHuntsFolderRulesHubRewardsAndRankingReadWell) {
  OpenFolder(kPointsPastTheFirstReward);
  Look("folder", 0.5f);
  for (const int event : {kHuntEvent, kMasquerade})
    EXPECT_TRUE(
        driver.IsVisible(ByText(EventDataManager::GetByEventID(event)->MasterData()->title)))
        << "the folder names event " << event << " in the player's language";
  driver.Tap("Button_S_App_Quest_1/EventButton");
  driver.WaitFor("EventRuleModal/Card/Close");
  driver.Seconds(0.6f);
  Look("rules_first");
  driver.Tap("EventRuleModal/Card/Right");
  driver.Tap("EventRuleModal/Card/Right");
  driver.Seconds(0.5f);
  Look("rules_last");
  CloseRulePages();
  driver.Seconds(1);
  Look("hunt_hub");
  ExpectTheHubHoldsTogether();
  EXPECT_TRUE(driver.IsVisible(kPointsBadge)) << "one reward is waiting";

  OpenRewards("HuntRewards");
  Look("hunt_rewards");
  driver.Tap("HantReward101/Claim");
  driver.WaitFor("HantReward101/Received");
  driver.Seconds(0.4f);
  Look("hunt_claimed");
  driver.Seconds(2);
  ShowTab("RankRewardTab");
  Look("rank_rewards");
  ShowTab("RankingTab");
  Look("ranking");
  driver.Tap(InCard("RankingBottom/RankingBottom/Choice"));
  driver.Seconds(0.6f);
  Look("ranking_ranges");
  // A tap beside the choices puts them away.
  driver.TapAt(
      engine::ScreenRect(*GameObject::Find("RewardConfirmModal")->transform()->Find("Card/Title"))
          .center());
  driver.Seconds(0.5f);
  CloseRewards();
  EXPECT_FALSE(driver.IsVisible(kPointsBadge)) << "the reward claimed is no longer offered";

  driver.Tap("EventTopModal/Body/Banner/Links/Cards");
  driver.WaitFor("MissionCardListModal/Card/Close");
  driver.Seconds(1);
  Look("reward_cards");
  driver.Tap("MissionCardListModal/Card/Close");
  driver.WaitUntilGone("MissionCardListModal");

  // The server's clock and the phone's reach the end together.
  const auto event = EventTopModalSetting::CurrentModalInstance()->EventData();
  server.game().AdvanceClock(event->Data->End() - TestClockNow());
  TAVRO::App::GameTimer::SettingServerBaseTime(event->Data->End().ToString());
  driver.WaitFor("EventTopModal/Body/Banner/EndMark");
  WaitForNetwork();
  driver.Seconds(1);
  Look("hunt_ended");
}

TEST_P(EventShapeTest, TheFestivalsHubAndItsBoxTabReadWell) {
  OpenHub(kFestival);
  Look("festival_hub");
  ExpectTheHubHoldsTogether();
  ExpectTheBoxPanelHoldsTogether();
  driver.Tap("EventTopModal/Body/Side/BoxGacha/Prizes");
  driver.WaitUntil(
      [] {
        return Modal() && Modal()->NowActiveTabType() == RewardConfirmModalUI::TabType::BoxGacha;
      },
      "the box tab");
  driver.Seconds(1);
  Look("box_tab");
  driver.Tap(InCard("BoxTabs/Box1"));
  driver.Seconds(0.5f);
  Look("box_tab_second");
}

TEST_P(EventShapeTest, TheEncoresHubReadsWell) {
  OpenHub(kMasqueradeButton);
  Look("encore_hub");
  ExpectTheHubHoldsTogether();
}

INSTANTIATE_TEST_SUITE_P(Shapes, EventShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(EnglishShapes, EventShapeTest,
                         ::testing::ValuesIn(kEnglishAtTheOtherShapes), ShapeName);

}  // namespace
}  // namespace EventShapeTest
