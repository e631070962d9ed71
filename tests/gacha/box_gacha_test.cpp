// The lantern festival's box gachas on screen, against the local server.
#include "data/events/box_gacha_data_manager.h"
#include "devserver/player/gacha_draws.h"
#include "gacha/box/box_draw_rules.h"
#include "gacha/entry.h"
#include "net/api/gacha.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Data::BoxGachaDataManager;
using TAVRO::SceneBoxGacha::SceneBoxGacha;

constexpr int kFestival = 161;
constexpr int kFestivalTokens = 1610;
constexpr int kStarlit = 1612;
constexpr int kStarlitPrize = 161201;
constexpr const char* kHelpPage1 = "Spend lantern tokens to draw from the box.";
constexpr const char* kHelpPage2 = "Draw every prize of a box to skip to the next one.";

class BoxGachaTest : public HomeTest {
 protected:
  void OpenBoxGacha(int points, int boxGachaId = 0, int drawnPrize = 0, bool readHelp = true) {
    ReachTitle();
    SetServerCount(kFestivalTokens, points);
    if (drawnPrize) DrawPrizeOf(boxGachaId, drawnPrize);
    driver.Tap("GameStart");
    WaitForHome();
    SceneBoxGacha::PlayBoxGachaScene(kFestival, boxGachaId);
    driver.WaitUntil(
        [] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBoxGacha); },
        "the box gacha's scene");
    if (!readHelp) return;
    ReadHelp();
    WaitUntilOpen();
  }
  void WaitUntilOpen() {
    driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                     "the box gacha to open");
    driver.Seconds(0.5f);
  }
  /// The first visit's help pages, turned one by one.
  void ReadHelp() {
    for (const char* page : {kHelpPage1, kHelpPage2}) {
      driver.WaitFor(ByText(page));
      driver.Tap("Modal_Common_M/Positive");
      driver.WaitUntilGone(ByText(page));
    }
  }
  static int StoredPoints() {
    const auto holder = BoxGachaDataManager::Get(kFestival);
    return holder && holder->Data ? holder->Data->point : -1;
  }
  /// Marks the current box's prize as drawn, as a lucky draw would.
  void DrawPrizeOf(int boxGachaId, int prizeRewardId) {
    OnServer([&](devserver::Call& call) {
      RowFor(call.Get<devserver::BoxGachaDraws>().Of(boxGachaId).drawn,
             &devserver::BoxGachaDraws::Reward::reward_id, prizeRewardId)
          .get_count = 1;
    });
  }
};

TEST_F(BoxGachaTest, TheDrawButtonsFollowThePointsAndTheStockAndADrawShowsWhatCameOut) {
  // 950 points at 100 a draw: one draw, or nine at once.
  OpenBoxGacha(950);
  EXPECT_EQ(server.Count("gacha/getBoxList"), 1);
  EXPECT_TRUE(driver.IsTappable("Draw1/Press"));
  EXPECT_TRUE(driver.IsTappable("Draw10/Press"));
  EXPECT_TRUE(driver.IsVisible(ByText("900"))) << "nine draws' cost";
  Shot("box_gacha_top");
  driver.Tap("Draw10/Press");
  driver.WaitFor("ModalResult/Close");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::GachaBuyBox>().count, 9);
  EXPECT_EQ(StoredPoints(), 50);
  driver.Seconds(0.5f);
  Shot("box_gacha_result");
  driver.Tap("ModalResult/Close");
  driver.WaitUntilGone("ModalResult");
  // 50 points pay for nothing: the multi button reads ten and neither can be pressed.
  EXPECT_FALSE(driver.IsTappable("Draw1/Press"));
  EXPECT_FALSE(driver.IsTappable("Draw10/Press"));
  EXPECT_TRUE(driver.IsVisible(ByText("1,000")));
}

TEST_F(BoxGachaTest, TheFirstVisitShowsTheHelpPagesOnceAndTellsTheServer) {
  OpenBoxGacha(950, 0, 0, false);
  driver.WaitFor(ByText(kHelpPage1));
  driver.Seconds(0.5f);
  Shot("box_gacha_help");
  ReadHelp();
  WaitUntilOpen();
  EXPECT_FALSE(driver.IsVisible(ByText("Tokens come from the festival's battles.")))
      << "a hidden page stays hidden";
  WaitForNetwork();
  EXPECT_EQ(server.Count("gacha/viewBox"), 1);
  driver.Tap("BoxGachaHeader/BackApp");
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBoxGacha); },
                   "the box gacha to close");
  SceneBoxGacha::PlayBoxGachaScene(kFestival, 0);
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBoxGacha); },
                   "the box gacha again");
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible(ByText(kHelpPage1)));
  EXPECT_EQ(server.Count("gacha/viewBox"), 1);
}

TEST_F(BoxGachaTest, ARefusedDrawKeepsTheBoxAndThePointsAndTheNextPressDraws) {
  OpenBoxGacha(950);
  server.Fail("gacha/buyBox", Fault::Reply(R"({"api_status":{"api_status":-9}})"));
  driver.Tap("Draw1/Press");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("ModalResult"));
  EXPECT_EQ(StoredPoints(), 950) << "the refusal's empty record was not stored";
  ASSERT_TRUE(driver.IsTappable("Draw1/Press"));
  driver.Tap("Draw1/Press");
  driver.WaitFor("ModalResult/Close");
  EXPECT_EQ(StoredPoints(), 850);
}

TEST_F(BoxGachaTest, DrawingAgainFromTheResultEmptiesTheBoxAndMovesOnToTheNext) {
  OpenBoxGacha(100000, kStarlit);
  driver.Tap("Draw10/Press");
  for (int draw = 2; draw <= 5; ++draw) {
    driver.WaitFor("ModalResult/Again10");
    driver.Seconds(0.5f);
    driver.Tap("ModalResult/Again10");
    driver.WaitUntil([&] { return server.Count("gacha/buyBox") == draw; }, "the next draw");
  }
  driver.WaitFor("ModalResult/Complete");
  driver.Seconds(0.5f);
  Shot("box_gacha_complete");
  EXPECT_FALSE(driver.IsVisible("ModalResult/Again")) << "an emptied box offers no draw again";
  driver.Tap("ModalResult/Close");
  driver.WaitFor(
      ByText(Format(TAVRO::Localize::LocalizeManager::Get("BOXGACHA_NEXTBOX_TOAST"), 2)));
  EXPECT_EQ(BoxGachaDataManager::Get(kFestival)->Data->GetData(kStarlit)->GetCurrentBoxNum(), 2);
  EXPECT_EQ(StoredPoints(), 100000 - 50 * 50);
}

TEST_F(BoxGachaTest, WithThePrizeDrawnTheSkipAsksAndACancelSendsNothing) {
  OpenBoxGacha(1000, kStarlit, kStarlitPrize);
  ASSERT_TRUE(driver.IsTappable("Skip"));
  driver.Tap("Skip");
  driver.WaitFor("Modal_Common_M/Negative");
  driver.Seconds(0.5f);
  Shot("box_gacha_skip");
  driver.Back();
  driver.WaitUntilGone("Modal_Common_M");
  EXPECT_EQ(server.Count("gacha/resetBox"), 0);
  driver.Tap("Skip");
  driver.Tap("Modal_Common_M/Positive");
  WaitForNetwork();
  driver.Seconds(0.5f);
  EXPECT_EQ(server.Count("gacha/resetBox"), 1);
  const auto holder = BoxGachaDataManager::Get(kFestival);
  ASSERT_TRUE(holder && holder->Data);
  EXPECT_EQ(holder->Data->GetData(kStarlit)->GetCurrentBoxNum(), 2);
  EXPECT_FALSE(driver.IsTappable("Skip")) << "the next box's prize is still in it";
}

TEST_F(BoxGachaTest, TheOpeningCountdownCountsDaysFromTwoDaysAndTotalHoursBelow) {
  ReachTitle();
  using engine::TimeSpan;
  using TAVRO::SceneBoxGacha::CountdownText;
  EXPECT_EQ(CountdownText(TimeSpan::FromDays(2)), "2 days");
  EXPECT_EQ(CountdownText(TimeSpan::FromDays(3.9)), "3 days");
  EXPECT_EQ(CountdownText(TimeSpan::FromHours(47) + TimeSpan::FromMinutes(5) +
                          TimeSpan::FromSeconds(9.5)),
            "47:05:09");
  EXPECT_EQ(TAVRO::SceneBoxGacha::BoxNumText(100), "99+");
  EXPECT_EQ(TAVRO::SceneBoxGacha::BoxNumText(99), "99");
}

}  // namespace
