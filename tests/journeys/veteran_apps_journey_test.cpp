// The veteran's evening through the apps, one stretch each, by taps from the home against the local
// server: what each leaves behind is checked on the server and in the client alike.
#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/gacha_draws.h"
#include "devserver/player/jobs.h"
#include "devserver/player/login_bonuses.h"
#include "devserver/player/purchases.h"
#include "devserver/player/wallet.h"
#include "gacha/entry.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_info_ui.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/modal/job_result_modal.h"
#include "missions/board/mission_ui.h"
#include "missions/entry.h"
#include "net/api/gacha.h"
#include "net/api/job.h"
#include "net/api/present.h"
#include "net/api/shop.h"
#include "platform/purchasing/purchase_manager.h"
#include "tests/journeys/veteran_journey.h"

namespace VeteranJourney {
namespace {

namespace Api = TAVRO::Network::Api;
using JobStatus = TAVRO::SceneJOBS::UI::ShopMark::ShopInfoUI::ShopStatus;
using TAVRO::SceneJOBS::UI::Modal::Result::JobResultModal;

// The sample's gachas: coins buy a single draw at 100; the festival gives three tens free.
constexpr int kCoinGacha = 201, kCoinSingle = 2011, kCoinCost = 100;
// The first number is the name of the button tapped to choose the gacha, the second the mode the
// server draws by: tapping 501 and then Ten must send mode_id 5011.
constexpr int kFestivalGacha = 501, kFestivalFree = 5011;
// The sample's first job, for two of the cast at 300 coins each.
constexpr int kLamps = 1, kAurend = 1, kCorvash = 2, kLampsPay = 2 * 300;
// The day's order that the login alone fulfils.
constexpr int kDropByTheTheatre = 100101, kDropByTheTheatrePay = 500;
// A new day brings an uninvited veteran the beginners' bonus and the daily one, in coins.
constexpr int kBonusesOfTheDay = 2, kBonusCoins = 1000 + 500;
// AP and the paid currency that refills it, and an evening's AP nearly spent.
constexpr int kApItem = 5, kNoctaItem = 1, kApLeft = 3, kApPerNocta = 10;
// A present in the sample's post box: three Moon Buns.
constexpr int kMoonBunPresent = 4, kMoonBun = 20, kMoonBunsSent = 3;
// The paid tab's first pack: 100 Nocta for 160 yen.
constexpr int kHandfulOfNocta = 1101, kHandfulYen = 160, kNoctaInAHandful = 100;

// Adds to the base fixture the taps that several stretches share and reads of the server's own
// records. The stretches read a count before acting and compare it afterwards, so most of them
// hold whatever the sample player starts with.
class VeteranAppsJourneyTest : public VeteranJourneyTest {
 protected:
  void TearDown() override {
    // The scenes these stretches open are left before the base fixture tears down what it set up.
    // A stretch that opens a further app needs its scene named here too.
    LeaveApps({"SceneGacha", "SceneJOBS", "ScenePost", "SceneMission", "SceneShop"});
    VeteranJourneyTest::TearDown();
  }

  /// The gacha's top after the home's icon, ready for a tab.
  void OpenGacha() {
    Go("Icon_Gacha");
    // Call_NextSequence converts to false until the scene has set it, so the cast serves as the
    // readiness test; WaitForApp then covers the app itself. Tapping a gacha's number before both
    // have passed could miss.
    driver.WaitUntil(
        [] { return static_cast<bool>(TAVRO::SceneGacha::SceneGacha::Call_NextSequence()); },
        "the gacha's top");
    WaitForApp(SceneId::SceneGacha, "the gacha");
  }

  /// From the board straight to the results, closed with OK.
  void TapThroughReveal() {
    // Needs a draw already bought, with the board on its way or showing. It returns once the
    // result window is gone, so the caller's next tap cannot land on that window.
    Go("Skip");
    driver.WaitFor("GachaResult/Ok");
    driver.Seconds(1);
    Go("GachaResult/Ok");
    driver.WaitUntilGone("GachaResult/Root");
  }

  /// The job's bubble on the street, tapped where it stands.
  void TapJob(int jobId) {
    using TAVRO::SceneJOBS::UI::MapViewManager;
    // The mark is looked up by job id and tests false until it stands on the street. The map's
    // instance is used unchecked, so the jobs app must be open before this is called.
    driver.WaitUntil(
        [jobId] { return static_cast<bool>(MapViewManager::Instance()->GetShopByJobID(jobId)); },
        "the job on the street");
    Go(fmt::format("Shop{}/ShopInfo/Hukidasi", jobId), "the job's bubble");
  }
  static JobStatus StatusOf(int jobId) {
    // Nothing in this chain is checked for null, so the job's mark must already be on the street.
    // Both uses come after a TapJob for the same job, which waits for exactly that.
    return TAVRO::SceneJOBS::UI::MapViewManager::Instance()
        ->GetShopByJobID(jobId)
        ->ShopInfo()
        ->Status();
  }
  void Choose(const std::string& place, int charaId) {
    // Tapping a place opens the cast's window, and picking a member closes it. Waiting for it to
    // go matters because two choices follow each other: the second place would otherwise be tapped
    // while the first window still covers it.
    Go(place.c_str());
    driver.WaitFor("SelectCharacterModal");
    driver.Seconds(0.3f);
    Go(fmt::format("Chara{}", charaId), "a cast member");
    driver.WaitUntilGone("SelectCharacterModal");
  }

  /// The store's transactions the server has heard of.
  int Bought() {
    int bought = 0;
    // The result comes back through a captured local, which works because OnServer has run the
    // lambda by the time it returns. The figure is the number of recorded purchases, not of the
    // items they contained.
    OnServer([&](devserver::Call& call) {
      bought = static_cast<int>(call.Get<devserver::Purchases>().bought.size());
    });
    return bought;
  }

  int ServerDraws(int modeId) {
    int count = 0;
    // Counts single draws within one mode, not purchases: a free ten moves it from 0 to 10
    // although it is one gacha/buy request.
    OnServer(
        [&](devserver::Call& call) { count = call.Get<devserver::GachaDraws>().Of(modeId).count; });
    return count;
  }
};

TEST_F(VeteranAppsJourneyTest, TheGachaDrawsOnceForCoinsAndTheFestivalsTenForFree) {
  ComeHome([this] {
    // Both figures are set outright so the later checks can be exact. 300 coins less one single at
    // 100 leave 200, and the free mode starting from 0 must end at 10.
    SetServerCount(devserver::kCoinItemId, 3 * kCoinCost);
    OnServer([](devserver::Call& call) {
      call.Get<devserver::GachaDraws>().Of(kFestivalFree).count = 0;
    });
  });
  OpenGacha();

  Go(std::to_string(kCoinGacha).c_str());
  driver.Seconds(1);
  Go("Single");
  Go("Layout1/Currency");
  WaitForNetwork();
  // Checked before the festival's draw, because LastBody holds the latest request and the next
  // purchase replaces it.
  EXPECT_EQ(server.LastBody<Api::GachaBuy>().mode_id, kCoinSingle);
  TapThroughReveal();
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), 2 * kCoinCost);
  // The same 200 must also be on the screen, which shows that the client took over the new balance
  // and not just the server.
  driver.WaitFor(ByText(std::to_string(2 * kCoinCost)));

  Go(std::to_string(kFestivalGacha).c_str());
  driver.Seconds(1);
  ASSERT_TRUE(driver.IsVisible("Ten/CountFree")) << "the festival offers its free ten";
  Go("Ten");
  PlayUntil([this] { return driver.IsTappable("Skip"); }, "the free ten's reveal");
  EXPECT_EQ(server.LastBody<Api::GachaBuy>().mode_id, kFestivalFree);
  constexpr float kIntoTheBoard = 3;
  driver.Seconds(kIntoTheBoard);
  // Has to be looked at while the reveal is still running, hence before TapThroughReveal skips it.
  EXPECT_FALSE(driver.IsVisible("Launcher/LauncherButton")) << "the reveal has the screen";
  Shot("journey_veteran_gacha_free");
  TapThroughReveal();
  EXPECT_EQ(ServerDraws(kFestivalFree), 10);
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), 2 * kCoinCost) << "the free ten cost nothing";
  EXPECT_TRUE(driver.IsVisible("Ten/CountFree")) << "two of the festival's three are left";
  EXPECT_EQ(server.Count("gacha/buy"), 2);
  GoHome();
}

TEST_F(VeteranAppsJourneyTest, TheJobsAppSendsTwoOutAndCollectsTheirPay) {
  using TAVRO::Network::TutorialType;
  // The lesson is forgotten before coming home, so that opening the app brings it up again for
  // ReadTheLesson; the step checked afterwards is then one reached in this run.
  ForgetLesson(TutorialType::Job);
  ComeHome([this] {
    // With the jobs' time at zero percent, the wait for EndWork further down does not have to sit
    // through a job's real length.
    OnServer([](devserver::Call& call) { call.Get<devserver::Jobs>().timePercent = 0; });
  });
  OpenFromTheAppList("Icon_Jobs");
  ReadTheLesson();
  EXPECT_EQ(ServerLessonStep(TutorialType::Job),
            ToInt(TAVRO::Tutorial::TutorialStep::EndIntroTutorial))
      << "the lesson is read for good";
  WaitForApp(SceneId::SceneJOBS, "the jobs' street");
  // Read after the lesson and before the job starts, so the difference at the end is the pay
  // alone: 2 × 300 = 600 coins.
  const int coinsBefore = ServerCount(devserver::kCoinItemId);

  TapJob(kLamps);
  driver.WaitFor("ShopDetailsModal/Sheet/Start");
  driver.Seconds(0.5f);
  Choose("Place1", kAurend);
  Choose("Place2", kCorvash);
  Go("ShopDetailsModal/Sheet/Start");
  // The status alone is not enough: the next step taps the bubble again, and a tap made while the
  // event system is disabled would be lost.
  PlayUntil([] { return StatusOf(kLamps) == JobStatus::EndWork && EventSystemInstance::Enabled(); },
            "the job's end");
  EXPECT_EQ(server.LastBody<Api::InfoSetJob>().character.size(), 2u);

  TapJob(kLamps);
  driver.WaitUntil([] { return JobResultModal::Instance()->IsCloseButtonShown(); }, "the pay");
  Shot("journey_veteran_job_result");
  Go("JobResultModal/Sheet/CloseRoot/Close");
  // Collecting puts the job back to Wait, so the coins are compared only after the whole round has
  // finished and the street takes taps again.
  PlayUntil([] { return StatusOf(kLamps) == JobStatus::Wait && EventSystemInstance::Enabled(); },
            "the job collected");
  EXPECT_EQ(server.Count("info/receiveJob"), 1);
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), coinsBefore + kLampsPay);
  GoHome();
}

TEST_F(VeteranAppsJourneyTest, ThePostBoxHandsOverAPresentAndForgetsIt) {
  ComeHome();
  const int bunsBefore = ServerCount(kMoonBun);
  OpenFromTheAppList("Icon_Mail");
  driver.WaitFor("PresentTab");
  WaitForApp(SceneId::ScenePost, "the post box");
  // The row is named after the present's id, here Present4/Receive. The name is kept because the
  // same row is looked for again after the relaunch.
  const std::string row = fmt::format("Present{}/Receive", kMoonBunPresent);
  driver.Drag("Presents/Scroll", Vec2(0, 600));
  driver.Seconds(0.5f);
  Go(row.c_str());
  WaitForNetwork();
  driver.WaitFor(ByText("Received Moon Bun."));
  EXPECT_EQ(ServerCount(kMoonBun), bunsBefore + kMoonBunsSent);
  EXPECT_FALSE(driver.IsVisible(row)) << "its row has gone";
  EXPECT_EQ(server.Count("info/getPresent"), 1);
  GoHome();

  // A fresh start makes the client fetch the box anew, so the row's absence now reflects what the
  // server keeps and not merely a row removed from the list.
  Relaunch();
  ComeHome();
  OpenFromTheAppList("Icon_Mail");
  WaitForApp(SceneId::ScenePost, "the post box again");
  EXPECT_FALSE(driver.IsVisible(row)) << "received once, for good";
  EXPECT_EQ(ServerCount(kMoonBun), bunsBefore + kMoonBunsSent);
}

TEST_F(VeteranAppsJourneyTest, TheMissionBoardPaysOutADailyOrderOnce) {
  ComeHome();
  const int coinsBefore = ServerCount(devserver::kCoinItemId);
  OpenFromTheAppList("Icon_Todo");
  WaitForApp(SceneId::SceneMission, "the mission board");
  driver.WaitUntil(
      [] {
        // The order of the checks matters: scene and board may still be null, and each is tested
        // before it is used. An empty tab list means the board has not been filled yet.
        const auto scene = TAVRO::SceneMission::SceneMission::Instance();
        return scene && scene->Board() && !scene->Board()->Tabs().empty() &&
               !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
      },
      "the mission board's tabs");
  Go("DailyTab");
  driver.WaitFor("DailyScreen/List");
  WaitForNetwork();
  driver.Seconds(0.5f);
  const std::string claim = fmt::format("Order{}/Claim", kDropByTheTheatre);
  Go(claim.c_str());
  driver.WaitFor(ByText(fmt::format("Received Coin×{}.", kDropByTheTheatrePay)));
  WaitForNetwork();
  Shot("journey_veteran_mission_claimed");
  EXPECT_EQ(server.Count("info/receiveMission"), 1);
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), coinsBefore + kDropByTheTheatrePay);
  driver.Seconds(3);
  // Asks whether the button can be tapped, not whether it is visible, so a claimed order may stay
  // on the list with its button out of use.
  EXPECT_FALSE(driver.IsTappable(claim)) << "claimed once";
  GoHome();
}

TEST_F(VeteranAppsJourneyTest, ANewDaysLoginBonusesArePaidOnTheWayHomeAndOnlyOnce) {
  // Stops at the title instead of coming home, because the bonuses are handed out after GameStart.
  // The invitation record and the clock must both be changed before that tap.
  ReachTitle();
  OnServer(
      [](devserver::Call& call) { call.Get<devserver::LoginBonusProgress>().invited.clear(); });
  server.game().AdvanceClock(TimeSpan::FromDays(1));
  // Read after the clock has moved but before the login, so the 1000 and 500 coins both fall into
  // the difference. Each bonus is its own request, hence two calls.
  const int coinsBefore = ServerCount(devserver::kCoinItemId);
  Go("GameStart");
  ContinueLoginBonuses();
  PlayUntil(&AtRestOnTheHome, "the home after the bonuses");
  EXPECT_EQ(server.Count("info/receiveLoginBonusList"), kBonusesOfTheDay);
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), coinsBefore + kBonusCoins);

  Relaunch();
  ComeHome();
  // The clock is not advanced again, so this second login falls on the same server day and the
  // count must stay at two.
  EXPECT_EQ(server.Count("info/receiveLoginBonusList"), kBonusesOfTheDay) << "paid once a day";
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), coinsBefore + kBonusCoins);
}

TEST_F(VeteranAppsJourneyTest, TheHomesApCounterRefillsForNocta) {
  ComeHome([this] { SetServerCount(kApItem, kApLeft); });
  const int noctaBefore = ServerCount(kNoctaItem);
  Go("HomeHeader/Counters/AP/Plus");
  driver.WaitFor("ModalCommonBuy/Ok");
  driver.Seconds(0.5f);
  Shot("journey_veteran_ap_refill");
  Go("ModalCommonBuy/Ok");
  // Waits for the request as well as for the home at rest, since the home alone could look at rest
  // before the purchase has been sent. From 3 AP, one Nocta must give at least 13.
  PlayUntil([this] { return server.Count("shop/supply") == 1 && AtRestOnTheHome(); },
            "the refill's end");
  WaitForNetwork();
  // At least: AP recovers by itself as the evening goes on.
  EXPECT_GE(ServerCount(kApItem), kApLeft + kApPerNocta);
  EXPECT_EQ(ServerCount(kNoctaItem), noctaBefore - 1) << "the one Nocta offered";
}

TEST_F(VeteranAppsJourneyTest, TheShopSellsAPackOfNoctaThroughTheStoreAndGrantsItOnce) {
  ComeHome();
  const int noctaBefore = ServerCount(kNoctaItem);
  // Earlier purchases may already be on record, so the later check is for one more and not for a
  // fixed total.
  const int boughtBefore = Bought();
  OpenFromTheAppList("Icon_Shop");
  WaitForApp(SceneId::SceneShop, "the shop");
  driver.WaitFor("SpecialTab");
  Go("NoctaTab");
  const std::string pack = fmt::format("Item_Bar_M_{}/Buy", kHandfulOfNocta);
  driver.WaitFor(pack);
  driver.Seconds(0.5f);
  Go(pack.c_str());
  // The month's first purchase asks the player's age: an adult's has no limit.
  driver.WaitFor("ModalAgeConfirmation/Choice3");
  driver.Seconds(0.5f);
  Go("ModalAgeConfirmation/Choice3");
  driver.WaitFor("ModalAgeError/Close");
  driver.Seconds(0.5f);
  Go("ModalAgeError/Close");
  driver.WaitFor("StoreSheet/Buy");
  Go("StoreSheet/Buy");
  driver.WaitFor("ModalGet/Ok");
  WaitForNetwork();
  Shot("journey_veteran_shop_bought");
  EXPECT_EQ(server.LastBody<Api::ShopCheck>().yen, kHandfulYen);
  EXPECT_EQ(server.Count("shop/buy"), 1);
  EXPECT_EQ(ServerCount(kNoctaItem), noctaBefore + kNoctaInAHandful);
  // The format groups thousands, so a balance of 1150 before the pack would have to read "Nocta
  // ×1,250".
  driver.WaitFor(ByText(Format("Nocta ×{0:#,0}", noctaBefore + kNoctaInAHandful)));
  Go("ModalGet/Ok");
  driver.WaitUntilGone("ModalGet");
  WaitForNetwork();
  // A product still pending here would count as undelivered and could be handed over again at the
  // next start, which the relaunch below then rules out.
  EXPECT_TRUE(TAVRO::Util::Purchasing::PurchaseManager::PendingProducts().empty())
      << "the store was told the pack is delivered";
  EXPECT_EQ(Bought(), boughtBefore + 1);
  GoHome();

  Relaunch();
  ComeHome();
  EXPECT_EQ(server.Count("shop/buy"), 1) << "nothing is delivered again";
  EXPECT_EQ(ServerCount(kNoctaItem), noctaBefore + kNoctaInAHandful);
}

}  // namespace
}  // namespace VeteranJourney
