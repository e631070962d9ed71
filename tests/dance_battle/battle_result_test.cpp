/*
 * Plays battles on a stage against the test server and checks what follows them: the result
 * screen, the rank dialog, the game over, the sale offers and the meeting. The fixture fills in
 * the quest option, then a helper launches the stage and pushes the score by hand once the battle
 * runs, so a test starts from a decided battle. From there the tests wait for named elements or
 * static state, and compare the screen with the request bodies and request counts the server saw.
 * The options and flags are static and shared with the game, so a test sets a flag to the opposite
 * value before asserting that a step changed it.
 */
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "dance_battle/display/field/field_controller.h"
#include "dance_battle/gameover/battle_gameover_ui.h"
#include "dance_battle/result/result_exp_gauges.h"
#include "dance_battle/result/result_system.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/gameover_system.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/quests/scene_option.h"
#include "data/service/user_manager.h"
#include "devserver/player/profile.h"
#include "engine/scene/scenes.h"
#include "net/api/quest.h"
#include "net/enums/shop.h"
#include "net/master/master_tables.h"
#include "net/response_cache.h"
#include "tests/dance_battle/battle_test.h"
#include "touch/scene/scene_touch.h"

namespace {

using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::CurrentOption;
using TAVRO::SceneBattle::GameoverSystem;
using TAVRO::SceneBattle::ScoreController;
namespace Api = TAVRO::Network::Api;

// Serves both as the part in the quest option and as the stage given to Launch, so the two agree.
constexpr int kResultStage = 1104;

class BattleResultTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Played from the map as a part that is a battle alone, and cleared before.
    auto& option = TAVRO::SceneQuest::Option();
    option.toLoadScene = TAVRO::SceneQuest::SceneOption::ToLoadScene::Battle;
    option.nowPlayPartID = kResultStage;
    option.isClearNowPlayPart = true;
  }
  // Counts the requests that end the part. Tests compare it with 0 and 1 to pin down at which step
  // the part ends, not only that it does.
  int PartsEnded() { return server.Count("quest/endPart"); }
  // The score is added after WaitForBattle, so it counts in a battle that is already running. With
  // 2400 points for the player and none pushed for the enemy, the report carries three stars.
  void WinWithThreeStars() {
    Launch(kResultStage);
    WaitForBattle();
    ScoreController::player()->ScoreVariation(2400);
  }
  void Lose() {
    // Set before Launch so that it holds from the start of the battle.
    DrawAlways(50);
    Launch(kResultStage);
    WaitForBattle();
    ScoreController::enemy()->ScoreVariation(1000);
  }
};

TEST_F(BattleResultTest, AWonBattleShowsWhatTheServerGrantedAndLeavesOnOk) {
  // Copies the user instead of keeping the pointer, so the values from before the win remain to
  // compare with once the reward has come in.
  const auto before = *TAVRO::Data::UserManager::GetCurrentUser();
  WinWithThreeStars();
  // Nothing is tapped here, so the wait has to last through the rest of the battle and the whole
  // presentation.
  driver.timeLimit = 120;
  driver.WaitFor("OkGroup/Ok");
  driver.Frames(30);
  Shot("battle_result");
  EXPECT_TRUE(driver.IsVisible(ByText("Result")));
  // This is the request the game sent, so the stars are checked twice: as reported here and as
  // drawn on the screen below.
  const auto body = server.LastBody<Api::QuestEndBattle>();
  EXPECT_EQ(body.star, 3);
  EXPECT_EQ(body.is_suggestion, 0);
  EXPECT_TRUE(driver.IsVisible("Stars/Star3"));
  EXPECT_TRUE(driver.IsVisible(ByText("RP +50")));
  EXPECT_TRUE(driver.IsVisible(ByText("EXP +100")));
  const auto after = TAVRO::Data::UserManager::GetCurrentUser();
  EXPECT_EQ(after->rp, before.rp + 50) << "the server keeps what it reported";
  // The request that ends the part may still be under way when the OK shows, so the count is read
  // only after the network is quiet.
  WaitForNetwork();
  EXPECT_EQ(PartsEnded(), 1) << "the part was ended";
  driver.Tap("OkGroup/Ok");
  WaitForMap();
  EXPECT_TRUE(CurrentOption().IsWin);
}

TEST_F(BattleResultTest, ARankThatRisesIsToldInItsDialogBeforeTheResultCanBeLeft) {
  const int level = TAVRO::Data::UserManager::GetCurrentUser()->level;
  OnServer([](devserver::Call& call) {
    // Ten RP short of the next rank; the win brings 50.
    auto& user = call.Get<devserver::Profile>().user;
    // Adds up need_exp for every rank up to and including the current one, which is the total that
    // reaches the next rank. If ranks 1 and 2 needed 100 and 200, a user of rank 2 would get 300 -
    // 10 = 290, and the 50 won would make 340 and pass the threshold.
    int next = 0;
    for (const auto& row : call.master().master_player_lv.list)
      if (row->lv <= user.level) next += row->need_exp;
    user.rp = next - 10;
  });
  WinWithThreeStars();
  driver.timeLimit = 120;
  driver.WaitFor("ResultScreen/Rewards");
  // Skips the presentation. The skip does not pass over the rank dialog, which still has to be
  // closed by its own button.
  driver.TapAt({960, 700});
  driver.WaitUntil([this] { return driver.IsTappable("Modal_PlayerLvUp/Card/Ok"); }, "the rank");
  EXPECT_FALSE(TAVRO::SceneBattle::Result::ResultSystem::IsDirectionFinished())
      << "the result waits for the dialog";
  // The user data already holds the new rank while the dialog is up; the dialog only tells of it.
  EXPECT_EQ(TAVRO::Data::UserManager::GetCurrentUser()->level, level + 1);
  // Taps are not taken while the dialog opens.
  driver.Seconds(1);
  Shot("battle_result_rank_up");
  driver.Tap("Modal_PlayerLvUp/Card/Ok");
  driver.Tap("OkGroup/Ok");
  WaitForMap();
}

TEST_F(BattleResultTest, TheBackKeySkipsThePresentationAndThenActsAsOk) {
  WinWithThreeStars();
  driver.timeLimit = 120;
  driver.WaitFor("ResultScreen/Rewards");
  // The same key has two meanings by state: the first press ends the presentation and brings up
  // the OK, the second one below stands for the OK itself.
  driver.Back();
  driver.WaitFor("OkGroup/Ok");
  EXPECT_TRUE(driver.IsVisible("Stars/Star3")) << "the skip shows every star won";
  driver.Back();
  WaitForMap();
}

// A press while the screen slides in has nothing to skip yet: the skip stays on the back key for
// the presentation, and OK never ends the screen before it shows.
TEST_F(BattleResultTest, ABackPressDuringTheSlideInLeavesTheSkipForThePresentation) {
  WinWithThreeStars();
  driver.timeLimit = 120;
  // Returns as soon as the screen is visible at all, which is still during the slide-in and so
  // early enough for the press under test.
  driver.WaitUntil([this] { return driver.IsVisible("ResultScreen"); }, "the slide-in");
  driver.Back();
  driver.WaitUntil([this] { return driver.IsVisible("Stars/Star1"); }, "the first star");
  // The early press must not have been kept and taken as an OK.
  EXPECT_FALSE(TAVRO::SceneBattle::Result::ResultSystem::IsFinished());
  driver.Back();
  // A short limit is the proof of the skip: the OK has to come almost at once, where an unskipped
  // presentation would run past the limit and fail the wait.
  driver.timeLimit = 0.3f;
  driver.WaitFor("OkGroup/Ok");
  EXPECT_TRUE(driver.IsVisible("Stars/Star3")) << "the second press skipped";
  driver.timeLimit = 120;
  driver.Back();
  WaitForMap();
}

TEST_F(BattleResultTest, AFailedReportStillLeavesByOkAsTheBattleEnded) {
  // Both outcomes are run because they leave by different ways: a win goes from the OK to the map,
  // a loss passes through the game over first.
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    // Set anew in each round and before the battle starts, so that it is in place when the report
    // goes out.
    server.Fail("quest/endBattle", Fault::Status(TAVRO::Network::AppStatus::Ignore));
    won ? WinWithThreeStars() : Lose();
    driver.timeLimit = 120;
    driver.WaitFor("OkGroup/Ok");
    // The reward rows come from the reply. Without one, the template they are made from must stay
    // hidden.
    EXPECT_FALSE(driver.IsVisible("Rewards/Rows/RowTemplate")) << "no template row in sight";
    driver.Tap("OkGroup/Ok");
    if (!won) {
      driver.WaitFor(ByText("Defeated"));
      EXPECT_FALSE(driver.IsVisible(ByText("Cards whose attribute matches"))) << "no stale tips";
      driver.Tap("GameOverScreen/GiveUp");
    }
    WaitForMap();
    EXPECT_EQ(PartsEnded(), 0) << "the part is not ended without the report";
    // The dice are static, so what one round set there would reach into the next.
    TAVRO::SceneBattle::BattleDice::Reset();
  }
}

TEST_F(BattleResultTest, TheGameOverTipsLeadToTheGachaOrBackToThePreparation) {
  // Cleared first, so that finding it true after the tap shows that the tap set it.
  TAVRO::SceneQuest::Option().isOpenBattlePrepareModal = false;
  Lose();
  ConfirmResult();
  driver.WaitFor(ByText("Defeated"));
  for (const char* label : {"Cards", "Gacha", "Try again"})
    EXPECT_TRUE(driver.IsVisible(ByText(label))) << label;
  driver.Tap(ByText("Try again"));
  WaitForMap();
  EXPECT_TRUE(TAVRO::SceneQuest::Option().isOpenBattlePrepareModal);

  // The same precaution for the second loss: the gacha choice has to set this flag itself.
  CurrentOption().isBackBtnQuest = false;
  Lose();
  ConfirmResult();
  driver.WaitFor(ByText("Defeated"));
  driver.Tap(ByText("Gacha"));
  // The choice is recorded at the tap, before the screen has slid out, so it can be read without
  // waiting.
  EXPECT_EQ(GameoverSystem::nextSceneId(), SceneId::SceneGacha);
  EXPECT_TRUE(CurrentOption().isBackBtnQuest) << "the gacha's back button returns to the map";
  EXPECT_FALSE(driver.IsTappable(ByText("Give up"))) << "one choice only";
  driver.WaitUntil([] { return GameoverSystem::IsFinished(); }, "the screen to slide out");
}

// The game-over's back key is its give-up: the map, with no preparation reopened and no app chosen.
TEST_F(BattleResultTest, TheBackKeyOnTheGameOverGivesUp) {
  TAVRO::SceneQuest::Option().isOpenBattlePrepareModal = false;
  Lose();
  ConfirmResult();
  driver.WaitFor(ByText("Defeated"));
  // The key is pressed with the panel at rest, so the test does not hang on how a press during the
  // slide-in is treated.
  driver.WaitUntil([] { return !GameoverSystem::IsPlayingAnim(); }, "the panel in place");
  driver.Back();
  EXPECT_FALSE(driver.IsTappable(ByText("Give up"))) << "the choice is made";
  // SceneId::Max stands for no scene chosen; the gacha choice would leave SceneGacha here.
  EXPECT_EQ(GameoverSystem::nextSceneId(), SceneId::Max);
  WaitForMap();
  EXPECT_FALSE(TAVRO::SceneQuest::Option().isOpenBattlePrepareModal);
}

TEST_F(BattleResultTest, ALostBattlePlaysNoStarsAndItsGameOverSlidesInBeforeTheOffers) {
  Lose();
  driver.timeLimit = 120;
  driver.WaitFor("OkGroup/Ok");
  Shot("battle_result_lost");
  EXPECT_TRUE(driver.IsVisible(ByText("Result")));
  EXPECT_FALSE(driver.IsVisible("Stars/Star1"));
  driver.Tap("OkGroup/Ok");
  // The state goes on to the sale offers once the panel is in, not while it still slides.
  driver.WaitUntil([] { return GameoverSystem::IsPlayingAnim(); }, "the slide-in");
  // The wait for the animation to start has to come first. A wait for it to be over could pass
  // before the slide-in has begun, and the checks below would then look at a panel not yet in
  // place.
  EXPECT_FALSE(GameoverSystem::IsFinished());
  driver.WaitUntil([] { return !GameoverSystem::IsPlayingAnim(); }, "the panel in place");
  EXPECT_TRUE(driver.IsTappable(ByText("Give up")));
  driver.Tap(ByText("Give up"));
  // IsPlayingAnim covers both directions, so on its own it does not tell a panel coming in from
  // one going out.
  EXPECT_TRUE(GameoverSystem::IsPlayingAnim()) << "the slide-out counts too";
  WaitForMap();
}

TEST_F(BattleResultTest, AGaugeWithoutRoomDropsTheRestAndFinishes) {
  // A card that reached its cap, or the top rank, leaves the gauge no room at all.
  const auto gauge = Instantiate(Resources::Load<GameObject>("Battle/Result/ExpGauge"))
                         ->GetComponent<TAVRO::SceneBattle::UI::ResultExpGauge>();
  ASSERT_TRUE(gauge);
  // Keeps hold of the object so that the test can destroy it when the fill is over.
  const Ref<GameObject> object = gauge->gameObject();
  gauge->SetGaugeValue(0, 0, 0);
  bool finished = false;
  // All 500 points are left over, as the gauge was given no room. The end callback must come all
  // the same, because whoever started the fill goes on from it.
  gauge->DoProc(500, nullptr, {kNoOwner, [&finished] { finished = true; }});
  driver.WaitUntil([&] { return finished; }, "the fill to end");
  Destroy(object);
}

}  // namespace

namespace {

TEST_F(BattleResultTest, AWinThatDrawsAMeetingAnnouncesItHandsTheCurtainOnAndEndsThePartAfter) {
  // Makes the meeting certain instead of a matter of chance; it has to be set before the battle is
  // played.
  meetingChance = 100;
  WinWithThreeStars();
  ConfirmResult();
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("MeetingBanner")); },
                   "the meeting's banner");
  // Gives the banner a moment on the screen before the picture is taken.
  driver.Seconds(0.3f);
  Shot("battle_result_meeting");
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneTouch); },
                   "the visit");
  // The meeting is part of the battle's report: 1 here, 0 for the plain win in the first test.
  EXPECT_EQ(server.LastBody<Api::QuestEndBattle>().is_suggestion, 1);
  EXPECT_TRUE(TAVRO::SceneTouch::SceneTouch::BattleCurtainTexture()) << "the stage's curtain";
  EXPECT_GE(TAVRO::SceneTouch::SceneTouch::SuggestionID(), 1);
  EXPECT_EQ(PartsEnded(), 0) << "the part ends only after the visit";
  EXPECT_TRUE(OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBattle))
      << "the battle waits under the visit";
  // Both teams are put away behind the visit, as the display is.
  driver.WaitUntil(
      [] {
        // Polled instead of checked once, since the teams may be put away some frames after the
        // visit has loaded.
        const auto ui = TAVRO::SceneBattle::BattleUI::instance();
        return !ui->Field(true)->gameObject()->activeSelf() &&
               !ui->Field(false)->gameObject()->activeSelf();
      },
      "both teams hidden");

  // The visit ends as its own last step does.
  OrbisUtil::Scene::SceneManager::UnloadAsync(SceneId::SceneTouch);
  WaitForMap();
  EXPECT_EQ(PartsEnded(), 1) << "the part was ended";
}

TEST_F(BattleResultTest, AResumedMeetingDressesTheLastStageAndAsksForTheVisitWithoutABattle) {
  BattleSystem::Flags().IsBattleRetire = true;  // Left over from the last battle.
  // This flag makes the launch go straight to the visit, so no score is pushed and no report is
  // expected.
  CurrentOption().resumeMeeting = true;
  Launch(1107);  // A boss stage: the visit stands before its last attribute's curtain.
  driver.timeLimit = 60;
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneTouch); },
                   "the visit");
  EXPECT_EQ(server.Count("quest/endBattle"), 0);
  EXPECT_FALSE(BattleSystem::Flags().IsBattleRetire) << "a resume is not a loss";
  EXPECT_TRUE(BattleSystem::IsWin());
  EXPECT_TRUE(TAVRO::SceneTouch::SceneTouch::BattleCurtainTexture()) << "the last stage's curtain";
}

}  // namespace

namespace {

namespace Response = TAVRO::Network::Response;
using TAVRO::Network::SaleType;

/// A sale of the master data, as the shop would define it.
void AddMasterSale(int saleId, SaleType type) {
  // The tables are handed out as const, so the cast is needed to add a row in place. Every reader
  // of the shared table sees the row, and it must be there before the reply that names its id
  // arrives.
  auto& sales = const_cast<Array<Shared<Response::MasterSale::List>>&>(
      TAVRO::Network::ResponseCache::Tables().master_sale.list);
  const auto row = MakeShared<Response::MasterSale::List>();
  row->sale_id = saleId;
  row->sale_type = ToInt(type);
  sales.Add(row);
}

// Keeps the order of the list, so an ElementsAre on the result checks the order as well as the
// ids.
std::vector<int> SaleIds(const TAVRO::SceneBattle::SceneOption::GuerillaSales& sales) {
  std::vector<int> ids;
  for (const auto& sale : sales) ids.push_back(sale->sale_id);
  return ids;
}

// The reply names four sales, and each takes its own way: 9701 goes to the battle's list, 9702 to
// the quest's list for the map, while 9703, of the normal type, and 9799, which has no master row,
// end up in neither.
TEST_F(BattleResultTest, TheSalesALossSetsOffAreOfferedOverTheResultAndTheApSaleIsLeftToTheMap) {
  constexpr int kLoseSale = 9701;
  constexpr int kApSale = 9702;
  constexpr int kShopSale = 9703;
  AddMasterSale(kLoseSale, SaleType::GuerillaLose);
  AddMasterSale(kApSale, SaleType::GuerillaAp);
  AddMasterSale(kShopSale, SaleType::Normal);
  Api::QuestEndBattle::ResponseData reply;
  // The reply is marked as a success so that the game handles it as an ordinary report, although
  // it is put in place through Fail.
  reply.api_status.api_status = ToInt(TAVRO::Network::AppStatus::Success);
  reply.battle_result = MakeShared<Response::BattleResult>();
  reply.battle_result->list.Add(MakeShared<Response::BattleResult::List>());
  reply.guerilla_sale = MakeShared<Response::GuerillaSale>();
  // A sale without its master row is nobody's to offer.
  for (const int id : {kShopSale, kApSale, 9799, kLoseSale})
    reply.guerilla_sale->list.Add(MakeShared<Response::GuerillaSale::List>({id}));
  server.Fail(std::string(Api::QuestEndBattle::kPath), Fault::Reply(ToJson(reply)));
  // The quest option outlives a battle, so sales left in it would mix with those of this reply.
  TAVRO::SceneQuest::Option().ResetGuerillaSales();

  Lose();
  driver.timeLimit = 120;
  driver.WaitFor("ResultScreen/Rewards");
  EXPECT_THAT(SaleIds(CurrentOption().guerillaSales), ::testing::ElementsAre(kLoseSale));
  EXPECT_THAT(SaleIds(TAVRO::SceneQuest::Option().guerillaSales), ::testing::ElementsAre(kApSale))
      << "the map offers the AP sale when the player runs short";
  // The loss's sale is offered over the result; once declined, the result goes on.
  driver.WaitFor("Modal_Sale/Card/Buttons/Close");
  // Lets the dialog finish opening before it is tapped.
  driver.Seconds(0.5f);
  driver.Tap("Modal_Sale/Card/Buttons/Close");
  // Closing the offer asks once more; only the second Close declines it and lets the result go on.
  driver.WaitFor(ByText("Once closed, this offer will not come back. Close it?"));
  driver.Tap(ByText("Close"));
  ConfirmResult();
  EXPECT_TRUE(CurrentOption().guerillaSales.empty()) << "offered while the result waited";
  driver.WaitFor(ByText("Defeated"));
  driver.Tap("GameOverScreen/GiveUp");
  WaitForMap();
  // Checked again on the map: the loss, the declined offer and the game over must have left the AP
  // sale waiting there.
  EXPECT_THAT(SaleIds(TAVRO::SceneQuest::Option().guerillaSales), ::testing::ElementsAre(kApSale));
}

}  // namespace
