// Starting a re-run from its panel: the start dialog's ways to pay, the free start with its
// opening story and the event top it leads to, a refused start and the shortage flow.
#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "data/items/item_data_manager.h"
#include "events/entry.h"
#include "events/hub/event_top_modal_ui.h"
#include "tests/wanderling/wanderling_test.h"
#include "wanderling/wanderling_rows.h"

namespace WanderlingTest {
namespace {

using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;

constexpr const char* kDialog = "ConfirmModal/Card";

/// Whether that app is the one on top.
bool IsTopApp(SceneId id) {
  const auto app = TAVRO::SceneHome::App::AppSceneManager::LatestScene();
  return app && app->SceneID() == id;
}

class WanderlingStartTest : public WanderlingTest {
 protected:
  /// Taps the shown panel's start button, in whichever layout it has.
  void TapOpen() {
    const std::string running = PanelPath() + "/Buttons/Layout1/Open";
    driver.Tap(driver.IsVisible(running) ? running : PanelPath() + "/Buttons/Layout2/Open");
    driver.Seconds(0.6f);
  }
  static std::string InDialog(const char* path) { return fmt::format("{}/{}", kDialog, path); }
  /// Turns left from the first tab, which wraps to the last ones, off the row's end.
  void ShowFromTheEnd(int eventId) {
    while (Screen()->selectEventId() != eventId) {
      driver.Tap("Screen/Left");
      driver.Frames(2);
    }
    WaitForDetail(eventId);
  }
  /// Taps through the story until the app is back with an event top open.
  void ReadStoryUntilTheEventTop() {
    driver.WaitUntil([] { return !Screen(); }, "the story");
    // The app is gone while the story plays, and comes back after it.
    for (int tap = 0; tap < 40 && !Screen(); ++tap) {
      driver.TapAt({960, 620});
      driver.Seconds(0.5f);
    }
    driver.WaitUntil([] { return EventTopModalSetting::IsOpenEventTopModal(); },
                     "the event top after the story");
    driver.Seconds(1);
  }
};

TEST_F(WanderlingStartTest, TheFreeStartPlaysTheOpeningStoryAndComesBackToTheEventsTop) {
  OpenApp();
  WaitForDetail(kRoseTea);
  TapOpen();
  driver.WaitFor(InDialog("FreeArea/Free"));
  EXPECT_FALSE(driver.IsVisible(InDialog("Pay"))) << "a free start offers no payment";
  Shot("wanderling_free_start");
  driver.Tap(InDialog("FreeArea/Free"));
  ReadStoryUntilTheEventTop();
  const auto start = server.LastBody<Api::EventStartRevivalEvent>();
  EXPECT_EQ(start.event_id, kRoseTea);
  EXPECT_EQ(start.item_id, 0);
  EXPECT_EQ(EventTopModalSetting::NowOpenEventID(), kRoseTea);
  EXPECT_TRUE(driver.IsVisible("Screen")) << "the story returned to the app";
  EXPECT_EQ(Panel()->SelectEventId(), kRoseTea);
  EXPECT_TRUE(driver.IsVisible(PanelPath() + "/Buttons/Layout1/Go")) << "now running";
  // The list came back on the started event, now running and no longer free.
  const auto row = TAVRO::SceneWanderling::FindCachedRevival(kRoseTea);
  EXPECT_EQ(row->is_free, 0);
  EXPECT_GT(row->CloseDatetime(), TAVRO::App::GameTimer::Now());
  // A re-run is played for its points on its own map; it holds no ranking to reward.
  for (const char* button : {"HuntRewards", "ToMap"})
    EXPECT_TRUE(driver.IsVisible(fmt::format("EventTopModal/{}", button))) << button;
  EXPECT_FALSE(driver.IsVisible("EventTopModal/RankingRewards"));
  Shot("wanderling_event_top");
  // The event's map from this top would lead back to the re-run app, not to the home beneath it.
  EXPECT_EQ(TAVRO::SceneQuest::UI::Event::EventTopModalUI::FromScene(), SceneId::SceneWanderling);
}

TEST_F(WanderlingStartTest, BothAffordableWaysToPayAreOfferedEachWithItsOwnItem) {
  OpenApp();
  ShowFromTheEnd(kPicnic);
  EXPECT_TRUE(driver.IsVisible(PanelPath() + "/Buttons/Layout1/Open")) << "never ran again";
  EXPECT_TRUE(driver.IsVisible(ByText("A re-run lasts 3 days")));
  TapTab(kMasquerade);
  EXPECT_TRUE(driver.IsVisible(PanelPath() + "/Buttons/Layout1/Go")) << "running";
  ShowFromTheEnd(kBazaar);
  // A box-gacha event counts its boxes in place of its rewards.
  EXPECT_TRUE(driver.IsVisible(ByText("0 of 4 boxes emptied")));
  EXPECT_TRUE(driver.IsVisible(PanelPath() + "/Buttons/BoxGachaButton"));
  EXPECT_FALSE(driver.IsVisible(PanelPath() + "/Buttons/Reward"));
  Shot("wanderling_box_gacha");
  driver.Tap(PanelPath() + "/Buttons/BoxGachaButton");
  driver.WaitFor("RewardConfirmModal/Card/Close");
  driver.Seconds(1);
  Shot("wanderling_box_gacha_list");
  driver.Tap("RewardConfirmModal/Card/Close");
  driver.WaitUntilGone("RewardConfirmModal/Card");
  TapOpen();
  driver.WaitFor(InDialog("Pay/Ticket/Button"));
  EXPECT_TRUE(driver.IsVisible(InDialog("Pay/Paid/Button")));
  EXPECT_TRUE(driver.IsVisible(ByText("Encore Ticket")));
  Shot("wanderling_pay");
  const int tickets = ServerCount(kTicket);
  driver.Tap(InDialog("Pay/Ticket/Button"));
  driver.WaitUntilGone(kDialog);
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<Api::EventStartRevivalEvent>().item_id, kTicket);
  EXPECT_EQ(ServerCount(kTicket), tickets - 1);
  // An event without a story stays in the app, its panel now on the running state.
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(PanelPath() + "/Buttons/Layout1/Go"));
  EXPECT_FALSE(driver.IsVisible(PanelPath() + "/Buttons/Layout1/Open"));
  EXPECT_EQ(TAVRO::SceneWanderling::FindCachedRevival(kBazaar)->is_revival, 1);
  EXPECT_TRUE(TabMarkShown(kBazaar, "Reproduce"));
}

TEST_F(WanderlingStartTest, AReRunStartedAgainAfterItsEndShowsTheRunningButtonsWhenShownAgain) {
  OpenApp();
  TapTab(kLibrary);
  ASSERT_TRUE(driver.IsVisible(PanelPath() + "/Buttons/Layout2/Open")) << "its re-run is over";
  TapOpen();
  driver.Tap(InDialog("Pay/Paid/Button"));
  driver.WaitUntilGone(kDialog);
  WaitForNetwork();
  driver.Seconds(0.5f);
  EXPECT_EQ(server.LastBody<Api::EventStartRevivalEvent>().item_id, 1) << "paid currency";
  EXPECT_TRUE(driver.IsVisible(ByText("On now")));
  EXPECT_TRUE(driver.IsTappable(PanelPath() + "/Buttons/Layout2/Go"));
  // Shown again, the event's panel is laid out as a running re-run.
  TapTab(kRoseTea);
  TapTab(kLibrary);
  EXPECT_FALSE(driver.IsVisible(PanelPath() + "/Buttons/Layout2"));
  EXPECT_TRUE(driver.IsTappable(PanelPath() + "/Buttons/Layout1/Go"));
  EXPECT_FALSE(driver.IsVisible(PanelPath() + "/Buttons/Layout1/Open"));
}

TEST_F(WanderlingStartTest, ARefusedStartLeavesThePanelAndTheListAsTheyWereAndPlaysNoStory) {
  OpenApp();
  ShowFromTheEnd(kPicnic);
  TapOpen();
  driver.WaitFor(InDialog("Pay/Ticket/Button"));
  // The server has none left by now, though the game still counts them.
  SetServerCount(kTicket, 0);
  driver.Tap(InDialog("Pay/Ticket/Button"));
  WaitForNetwork();
  driver.WaitUntilGone(kDialog);
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(PanelPath() + "/Buttons/Layout1/Open"));
  EXPECT_EQ(TAVRO::SceneWanderling::FindCachedRevival(kPicnic)->is_revival, 0);
  EXPECT_FALSE(TabMarkShown(kPicnic, "Reproduce"));
  EXPECT_FALSE(EventTopModalSetting::IsOpenEventTopModal());
  EXPECT_TRUE(driver.IsVisible("Screen")) << "no story";
}

TEST_F(WanderlingStartTest, ATicketCostThePlayerCannotPayOpensTheShortageFlowWithTheShop) {
  OpenApp();
  TapTab(kRooftop);
  // Two tickets are needed; one is left.
  TAVRO::Data::ItemDataManager::SubItem(
      kTicket, TAVRO::Data::ItemDataManager::TotalCountByItemId(kTicket) - 1);
  TapOpen();
  driver.WaitFor("ModalShortage/Shop");
  // No paid-currency price was listed, so nothing is short of it: the smallest pack is offered.
  EXPECT_TRUE(driver.IsVisible(ByText("A handful of Nocta")));
  EXPECT_FALSE(driver.IsVisible(kDialog));
  Shot("wanderling_shortage");
  driver.Tap("ModalShortage/Cancel");
  driver.WaitUntilGone("ModalShortage");
  EXPECT_EQ(server.Count("event/startRevivalEvent"), 0);
}

TEST_F(WanderlingStartTest, TheShopOpenedFromTheShortageLeadsBackToTheAppWhichAsksForTheDetail) {
  OpenApp();
  TapTab(kRooftop);
  TAVRO::Data::ItemDataManager::SubItem(
      kTicket, TAVRO::Data::ItemDataManager::TotalCountByItemId(kTicket) - 1);
  TapOpen();
  driver.Tap("ModalShortage/Shop");
  driver.WaitUntil([] { return !IsTopApp(SceneId::SceneWanderling); }, "the shop");
  WaitForNetwork();
  driver.Seconds(1);
  const int details = server.Count("event/getRevivalDetail");
  // Its header's way back names this app.
  driver.Tap("ShopHeader/TitleBar/BackApp/buttonBackApp");
  driver.WaitUntil([] { return IsTopApp(SceneId::SceneWanderling) && Screen(); }, "the app again");
  driver.WaitUntil([&] { return server.Count("event/getRevivalDetail") > details; },
                   "the detail asked for again");
  WaitForNetwork();
  // The app waited under the shop, on the same event.
  EXPECT_EQ(Panel()->SelectEventId(), kRooftop);
  EXPECT_EQ(server.LastBody<Api::EventGetRevivalDetail>().event_id, kRooftop);
  Shot("wanderling_after_shop");
}

TEST_F(WanderlingStartTest, AFreeOfferThatEndsWhileTheDialogIsOpenTurnsIntoTheWaysToPay) {
  OpenApp();
  const auto row = TAVRO::SceneWanderling::FindCachedRevival(kRoseTea);
  // Each tab's reply sets the game's clock to the server's, from which the stepped clock may have
  // drifted by seconds: the end is far enough off to be still ahead, and counted in seconds.
  row->free_close_datetime = (TAVRO::App::GameTimer::Now() + TimeSpan::FromSeconds(20)).ToString();
  // The panel counts down to the new end.
  TapTab(kRooftop);
  TapTab(kRoseTea);
  EXPECT_TRUE(driver.IsVisible(ByText("Free for 0:00:")));
  TapOpen();
  driver.WaitFor(InDialog("FreeArea/Free"));
  driver.WaitUntil([&] { return row->is_free == 0; }, "the end of the offer");
  driver.Frames(2);
  EXPECT_FALSE(TabMarkShown(kRoseTea, "Free")) << "the tab's free mark went by itself";
  EXPECT_FALSE(driver.IsVisible(InDialog("FreeArea/Free")));
  EXPECT_TRUE(driver.IsVisible(InDialog("Pay/Ticket/Button")));
  EXPECT_TRUE(driver.IsVisible(InDialog("Pay/Paid/Button")));
  EXPECT_FALSE(driver.IsVisible(PanelPath() + "/FreeLimit"));
}

}  // namespace
}  // namespace WanderlingTest
