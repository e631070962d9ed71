// The quick clear dialog of a part, on its own: how many clears its AP and plays allow, the clear,
// the way to the battle preparation and the plays' reset.
#include "battle_prep/quick_clear/quick_clear_modal_setting.h"
#include "core/time/game_timer.h"
#include "data/quests/quest_clear_data_manager.h"
#include "devserver/player/quest_progress.h"
#include "net/response_cache.h"
#include "quest/api_manager.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using TAVRO::SceneQuest::UI::QuickClearModalSetting;
using QuickBattleRequest = Net::Api::QuestQuickBattle;

// The item id that both SetServerCount and ServerCount take for the AP held on the server.
constexpr int kApItem = 5;
constexpr int kClearCost = 5;

class QuickClearModalTest : public BattlePrepTest {
 protected:
  // The dialog is a singleton, so it is destroyed here, before the base fixture's own teardown,
  // and a test that ends with it still open leaves nothing for the next.
  void TearDown() override {
    QuickClearModalSetting::DestroySingleton();
    BattlePrepTest::TearDown();
  }
  /// Opens the dialog of `partId` with `ap` held; `prepare` changes the player on the server.
  void OpenQuickClear(int partId, int ap, const std::function<void()>& prepare = {},
                      const std::function<void()>& loggedIn = {}) {
    // The first login gives the player whose server data is then changed. The client has already
    // loaded the old values by that time, so it is relaunched and logs in again to read the new
    // ones.
    LogIn();
    SetServerCount(kApItem, ap);
    // Both callbacks may be left out, and calling an empty std::function throws, hence the checks.
    if (prepare) prepare();
    Relaunch();
    LogIn();
    // Runs after the second login because callers use it to edit the client's cached master
    // tables, and before Stage() so that the screens are built from the edited values.
    if (loggedIn) loggedIn();
    // Today's plays are the server's: the dialog starts a new day's count only on a later day.
    TAVRO::SceneQuest::Option().partPlayStartTime = TAVRO::App::GameTimer::Now();
    Stage();
    // The quest map asks for the part's drops when its panel is tapped.
    const Coroutine drops = Start(TAVRO::SceneQuest::ApiManager::QuestBattleReward(partId, false));
    // Waits only for the coroutine to end; whether the drops arrived is not checked.
    driver.WaitUntil([&] { return !drops.IsRunning(); }, "the drops");
    Start(QuickClearModalSetting::CreateQuickClearModal(partId));
    driver.WaitUntil([] { return QuickClearModalSetting::IsExistQuickClearModal(); }, "the dialog");
    driver.WaitFor("QuickClearModal/Once");
    driver.Seconds(0.5f);
  }
  /// The secret battle won with three stars, `used` of `limit` plays used, on client and server.
  void OpenLimited(int ap, int limit, int used) {
    // The limit goes in twice, to the server before the relaunch and to the client's cached quest
    // list after it, so that both sides count against the same number.
    OpenQuickClear(
        kSecretBattle, ap, [&] { PlaySecretBattleOnServer(limit, used); },
        [&] { LimitSecretBattle(Net::ResponseCache::Tables().master_quest.list, limit); });
  }
  // The text is looked up on the whole screen, not inside the button, so the button's own
  // visibility is required as well.
  bool MultipleShows(const std::string& text) {
    return driver.IsVisible("QuickClearModal/Multiple") && driver.IsVisible(ByText(text));
  }
};

struct ApCase {
  int ap;
  int shown;  // 0: the multi-clear button is hidden.
};

class QuickClearCountTest : public QuickClearModalTest,
                            public ::testing::WithParamInterface<ApCase> {};

// The number offered is the AP divided by the cost, rounded down, and at most five. Below two the
// button is hidden, since the single clear already covers that case.
TEST_P(QuickClearCountTest, TheMultiClearOffersWhatTheApPaysForUpToFive) {
  OpenQuickClear(kFirstBattle, GetParam().ap);
  if (GetParam().shown == 0) {
    EXPECT_FALSE(driver.IsVisible("QuickClearModal/Multiple"));
  } else {
    EXPECT_TRUE(MultipleShows(fmt::format("Clear x{}", GetParam().shown)));
  }
}

// At 5 AP a clear, 9 AP pays for one and hides the button, 23 AP pays for four with 3 left over,
// and 100 AP would pay for twenty but stops at five.
INSTANTIATE_TEST_SUITE_P(ByAp, QuickClearCountTest,
                         ::testing::Values(ApCase{kClearCost * 2 - 1, 0},
                                           ApCase{kClearCost * 4 + 3, 4},
                                           ApCase{kClearCost * 20, 5}));

TEST_F(QuickClearModalTest, OneClearShowsItsResultAndSpendsItsAp) {
  OpenQuickClear(kFirstBattle, 100);
  Shot("quick_clear_dialog");
  EXPECT_TRUE(driver.IsVisible(ByText("Clear x1")));
  server.ForgetReceived();
  driver.Tap("QuickClearModal/Once");
  driver.WaitFor("QuickClearResultModal/Ok");
  const auto body = server.LastBody<QuickBattleRequest>();
  EXPECT_EQ(body.part_id, kFirstBattle);
  EXPECT_EQ(body.count, 1);
  EXPECT_EQ(ServerCount(kApItem), 100 - kClearCost);
  driver.Tap("QuickClearResultModal/Ok");
  driver.WaitUntilGone("QuickClearResultModal");
  driver.Seconds(0.5f);
  // The level-up dialog depends on the experience gained, so it is closed only if it came up; left
  // open, it could keep the tap check below from passing.
  if (driver.IsVisible("Modal_PlayerLvUp/Ok")) driver.Tap("Modal_PlayerLvUp/Ok");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("QuickClearModal/Once"));
}

TEST_F(QuickClearModalTest, ASecondTapDuringAClearIsIgnored) {
  OpenQuickClear(kFirstBattle, 100);
  server.ForgetReceived();
  // The position is taken while the dialog is idle, so the second tap can go to that point
  // whatever state the button is in by then.
  const auto multiple = driver.Locate("QuickClearModal/Multiple");
  // The stalled reply keeps the first clear pending while the second tap lands. Recover() then
  // lets it finish, and a count of one shows that the second tap sent no request.
  server.Fail(std::string(QuickBattleRequest::kPath), Fault::Stall());
  driver.Tap("QuickClearModal/Once");
  driver.Frames(2);
  driver.TapAt(multiple);
  server.Recover();
  driver.WaitFor("QuickClearResultModal/Ok");
  EXPECT_EQ(server.Count(QuickBattleRequest::kPath), 1);
}

TEST_F(QuickClearModalTest, ThePreparationButtonOpensThePreparationOfTheSamePart) {
  OpenQuickClear(kFirstBattle, 100);
  driver.Tap("QuickClearModal/Prepare");
  // Dialog() is null until the preparation exists, so it is tested before the animation is asked
  // about.
  driver.WaitUntil([] { return Setting::Dialog() && !Setting::Dialog()->IsPlayingAnimation(); },
                   "the preparation");
  EXPECT_FALSE(QuickClearModalSetting::IsExistQuickClearModal());
  EXPECT_EQ(Setting::Dialog()->CurrentPartID(), kFirstBattle);
}

TEST_F(QuickClearModalTest, TheBackKeyClosesTheDialog) {
  OpenQuickClear(kFirstBattle, 100);
  driver.Back();
  driver.WaitUntil([] { return !QuickClearModalSetting::IsExistQuickClearModal(); }, "the close");
}

// 100 AP would pay for twenty clears, but 5 - 3 = 2 plays are left, and the smaller number wins.
TEST_F(QuickClearModalTest, ALimitedMapOffersNoMoreClearsThanPlaysLeft) {
  OpenLimited(100, 5, 3);
  Shot("quick_clear_limited");
  EXPECT_TRUE(MultipleShows("Clear x2"));
  EXPECT_TRUE(driver.IsVisible(ByText("2/5")));
}

TEST_F(QuickClearModalTest, OnePlayLeftHidesTheMultiClear) {
  OpenLimited(100, 5, 4);
  EXPECT_FALSE(driver.IsVisible("QuickClearModal/Multiple"));
}

TEST_F(QuickClearModalTest, NoPlaysLeftOpensTheResetAndClosingItSendsNothing) {
  OpenLimited(100, 3, 3);
  EXPECT_TRUE(driver.IsTappable("QuickClearModal/AdButtons/AdPlays")) << "an advert buys them too";
  Shot("quick_clear_no_plays");
  server.ForgetReceived();
  driver.Tap("QuickClearModal/Once");
  driver.WaitFor("ResetBattleCountModal/Confirm");
  driver.Back();
  driver.WaitUntilGone("ResetBattleCountModal");
  driver.Seconds(0.5f);
  EXPECT_EQ(server.Count(QuickBattleRequest::kPath), 0);
  EXPECT_TRUE(driver.IsTappable("QuickClearModal/Once"));
}

// With a cost of zero, AP divided by cost has no value, so even 0 AP must give the full five. The
// cost is cleared in the server's table and in the client's copy.
TEST_F(QuickClearModalTest, AStageThatCostsNoApOffersTheMostClears) {
  const auto free = [](const auto& stages) {
    for (const auto& stage : stages)
      if (stage->id == kFirstBattle) stage->cost_ap = 0;
  };
  OpenQuickClear(
      kFirstBattle, 0,
      [&] {
        OnServer([&](devserver::Call& call) { free(call.master().master_battle_stage.list); });
      },
      [&] { free(Net::ResponseCache::Tables().master_battle_stage.list); });
  EXPECT_TRUE(MultipleShows("Clear x5"));
}

TEST_F(QuickClearModalTest, ARefusedClearCountsNothingAndLeavesTheDialogUsable) {
  OpenQuickClear(kFirstBattle, 100);
  const int before = TAVRO::Data::QuestClearDataManager::GetPartClearInfo(kFirstBattle)->play_count;
  server.Fail(std::string(QuickBattleRequest::kPath), Fault::Status(Net::AppStatus::Ignore));
  driver.Tap("QuickClearModal/Once");
  // A refusal has no certain sign to wait for, as the failure dialog may or may not show, so a
  // fixed time passes instead.
  driver.Seconds(1);
  if (driver.IsVisible("Modal_Common_M/Positive")) driver.Tap("Modal_Common_M/Positive");
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("QuickClearResultModal"));
  EXPECT_EQ(TAVRO::Data::QuestClearDataManager::GetPartClearInfo(kFirstBattle)->play_count, before);
  EXPECT_TRUE(driver.IsTappable("QuickClearModal/Once"));
}

// A limit of 3 is put on the mode holding the part, in the client's table only. Were it applied,
// no more than three clears could be offered, so "Clear x5" proves it is ignored.
TEST_F(QuickClearModalTest, TheMainQuestsNormalMapHasNoPlayLimit) {
  OpenQuickClear(kFirstBattle, 100, {}, [] {
    for (const auto& quest : Net::ResponseCache::Tables().master_quest.list)
      for (const auto& chapter : quest->chapter)
        for (const auto& mode : chapter->mode)
          if (mode->Get(kFirstBattle)) mode->limit_count = 3;
  });
  EXPECT_FALSE(driver.IsVisible("QuickClearModal/Challenge"));
  EXPECT_TRUE(MultipleShows("Clear x5"));
}

}  // namespace
