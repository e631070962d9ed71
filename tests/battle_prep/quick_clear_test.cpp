// Clearing a won battle again without playing it, from the preparation dialog.
#include "data/quests/quest_clear_data_manager.h"
#include "devserver/player/profile.h"
#include "devserver/player/quest_progress.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using QuickBattle = Net::Api::QuestQuickBattle;
using TAVRO::Data::QuestClearDataManager;

constexpr int kApItemId = 5;
constexpr int kCostAp = 5;

class QuickClearTest : public BattlePrepTest {
 protected:
  void OpenWithAp(int ap, bool isVip = false) {
    Open(kFirstBattle, SampleAccount::Veteran(), [&] {
      SetServerCount(kApItemId, ap);
      OnServer([&](devserver::Call& call) { call.Get<devserver::Profile>().user.is_vip = isVip; });
    });
  }
  static int Plays() { return QuestClearDataManager::GetPartClearInfo(kFirstBattle)->play_count; }
};

TEST_F(QuickClearTest, APartWithOneStarOffersNoQuickClear) {
  Open(kFirstBattle, SampleAccount::Veteran(), [&] {
    OnServer([](devserver::Call& call) {
      call.Get<devserver::QuestProgress>().Play(kFirstBattle).star = 1;
    });
  });
  EXPECT_FALSE(driver.IsVisible("QuickThree"));
  EXPECT_TRUE(driver.IsTappable("PrepareOnly/Next"));
}

TEST_F(QuickClearTest, TooLittleApOpensTheRefillAndSendsNothing) {
  OpenWithAp(kCostAp * 3 - 3);
  server.ForgetReceived();
  driver.Tap("QuickThree");
  driver.WaitFor("ModalCommonBuy/Cancel");
  EXPECT_EQ(server.Count(QuickBattle::kPath), 0);
  driver.Tap("ModalCommonBuy/Cancel");
  driver.WaitUntil([this] { return driver.IsTappable("QuickOnce"); }, "the quick clear again");
}

TEST_F(QuickClearTest, ThreeClearsShowThreeRunsWithTheSubscribersShareApart) {
  OpenWithAp(30, true);
  const int before = Plays();
  driver.Tap("QuickThree");
  driver.WaitFor("QuickClearResultModal/Ok");
  Shot("quick_clear_result");
  EXPECT_EQ(server.LastBody<QuickBattle>().count, 3);
  EXPECT_EQ(ServerCount(kApItemId), 30 - kCostAp * 3);
  EXPECT_EQ(Plays(), before + 3);
  EXPECT_TRUE(driver.IsVisible(ByText("Clear 3")));
  // The experience shown leaves out the subscriber's share, which is shown apart.
  EXPECT_TRUE(driver.IsVisible(ByText("Experience 50")));
  EXPECT_TRUE(driver.IsVisible(ByText("Subscriber bonus +10")));
  driver.Tap("QuickClearResultModal/Ok");
  driver.WaitUntilGone("QuickClearResultModal");
  // Three clears' experience lifts the player a level, which is told before the dialog goes on.
  driver.WaitFor("Modal_PlayerLvUp");
  driver.Tap("Modal_PlayerLvUp/Ok");
  driver.WaitUntilGone("Modal_PlayerLvUp");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("QuickOnce"));
}

TEST_F(QuickClearTest, ARefusedClearCountsNothingAndShowsNoResult) {
  OpenWithAp(30);
  const int before = Plays();
  server.Fail(std::string(QuickBattle::kPath), Fault::Status(Net::AppStatus::Ignore));
  driver.Tap("QuickOnce");
  driver.Seconds(1);
  // The request layer's failure dialog, when it shows one, closes as ever.
  if (driver.IsVisible("Modal_Common_M/Positive")) driver.Tap("Modal_Common_M/Positive");
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("QuickClearResultModal"));
  EXPECT_EQ(Plays(), before);
  EXPECT_TRUE(driver.IsTappable("QuickOnce"));
}

}  // namespace
