// Buying back the plays of a stage on a map that limits them.
#include "battle_prep/reset/secret_map_challenge_ui.h"
#include "devserver/player/quest_progress.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using Reset = Net::Api::QuestResetBattleCount;

constexpr int kLimit = 3;
constexpr int kEncoreTicketId = 12;
constexpr int kNoctaId = 1;

class ResetBattleCountTest : public BattlePrepTest {
 protected:
  /// The counter of a part whose map limits plays, every play used. The sample's maps that limit
  /// plays are secret maps, which the preparation shows the counter for.
  void ShowCounterWithPlaysUsed(int tickets, int nocta) {
    LogIn();
    OnServer([](devserver::Call& call) {
      for (const auto& quest : call.master().master_quest.list)
        for (const auto& chapter : quest->chapter)
          for (const auto& mode : chapter->mode)
            if (mode->Get(kStoryBattle)) mode->limit_count = kLimit;
      call.Get<devserver::QuestProgress>().Play(kStoryBattle).play_count = kLimit;
    });
    SetServerCount(kEncoreTicketId, tickets);
    SetServerCount(kNoctaId, nocta);
    Relaunch();
    LogIn();
    const auto counter =
        Show<TAVRO::SceneQuest::UI::SecretMapChallengeUI>("BattlePrepare/ChallengeCounter");
    counter->gameObject()->SetActive(true);
    counter->Initialize(kStoryBattle, kLimit, nullptr, nullptr, false, nullptr);
    driver.Frames(2);
  }
};

TEST_F(ResetBattleCountTest, TicketsBuyBackThreePlaysEachUpToTheTicketsHeld) {
  ShowCounterWithPlaysUsed(2, 0);
  EXPECT_TRUE(driver.IsVisible(ByText("0/3")));
  driver.Tap("ChallengeCounter/Plus");
  driver.WaitFor("ResetBattleCountModal/Confirm");
  // The cost shows the ticket's own picture once it has come.
  driver.WaitFor("CostItem/Icon");
  EXPECT_FALSE(driver.IsVisible("CostItem/Glyph"));
  for (int press = 0; press < 3; ++press) {
    if (driver.IsTappable("Picker/Plus")) driver.Tap("Picker/Plus");
  }
  EXPECT_TRUE(driver.IsVisible(ByText("6")));
  driver.Seconds(0.5f);
  Shot("reset_battle_count_tickets");
  server.ForgetReceived();
  driver.Tap("ResetBattleCountModal/Confirm");
  driver.WaitUntil([&] { return server.Count(Reset::kPath) == 1; }, "the reset");
  const auto body = server.LastBody<Reset>();
  EXPECT_EQ(body.reset_cost_type, 3);
  EXPECT_EQ(body.quantity, 2);
  driver.WaitUntilGone("ResetBattleCountModal");
  EXPECT_TRUE(driver.IsVisible(ByText("6/3")));
  EXPECT_EQ(ServerCount(kEncoreTicketId), 0);
}

TEST_F(ResetBattleCountTest, TooLittleCurrencyShowsTheShortageAndSendsNothing) {
  ShowCounterWithPlaysUsed(0, 120);
  SetUpStore();
  driver.Tap("ChallengeCounter/Plus");
  driver.WaitFor("ResetBattleCountModal/Confirm");
  driver.Tap("Picker/Plus");
  driver.Tap("Picker/Plus");
  server.ForgetReceived();
  driver.Tap("ResetBattleCountModal/Confirm");
  // 30 short: the smallest pack covers it.
  driver.WaitFor(ByText("A handful of Nocta"));
  driver.WaitFor("ModalShortage/Cancel");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("ModalShortage/Shop"));
  Shot("reset_battle_count_shortage");
  EXPECT_EQ(server.Count(Reset::kPath), 0);
}

// Paid in currency, each reset brings back the limit of 3 plays, with no bound on the count.
TEST_F(ResetBattleCountTest, APickerButtonStepsAsTheFingerComesDownAndOnAndOnOnceHeld) {
  ShowCounterWithPlaysUsed(0, 1000);
  driver.Tap("ChallengeCounter/Plus");
  driver.WaitFor("ResetBattleCountModal/Confirm");
  driver.Seconds(0.5f);
  const auto plays = [] {
    return std::stoi(GameObject::Find("Plays")->GetComponent<Text>()->text);
  };
  driver.Press(driver.Locate("Picker/Plus"));
  driver.Frames(1);
  EXPECT_EQ(plays(), 6);
  driver.Seconds(0.3f);
  driver.Release();
  driver.Frames(1);
  EXPECT_EQ(plays(), 6);
  driver.Press(driver.Locate("Picker/Plus"));
  driver.Seconds(1);
  driver.Release();
  EXPECT_GT(plays(), 12);
}

}  // namespace
