/*
 * Plays the daily login bonus against the development server: the game clock is moved a day on,
 * the modal is shown, claimed once and closed, and the coins are compared on the server. Other
 * tests cover a fresh account, a claim the server refuses, the hourly limit on asking for the
 * list, and the order in which kinds of bonus play. The clock lives on the server, so a client
 * that must notice a new time needs a reply after the change.
 */
#include <gmock/gmock.h>

#include "devserver/player/wallet.h"
#include "login_bonus/entry.h"
#include "net/api/home.h"
#include "net/enums/event.h"
#include "tests/home/home_test.h"

namespace {

using engine::ByText;
using TAVRO::Network::LoginBonusType;
namespace LoginBonus = TAVRO::SceneLoginBonus;

class LoginBonusTest : public HomeTest {
 protected:
  // Reads the server's own count, not what the client shows. The callback writes to a local by
  // reference, so OnServer has to finish it before returning.
  int Coins() {
    int count = 0;
    OnServer(
        [&](devserver::Call& call) { count = devserver::CountOf(call, devserver::kCoinItemId); });
    return count;
  }

  /// The next game day, on which the account's bonus counts its first day.
  void ComeBackTomorrow() { server.game().AdvanceClock(TimeSpan::FromDays(1)); }
};

TEST_F(LoginBonusTest, ANewDayShowsItsRewardWhichIsReceivedOnceAndThenTheHomeComesIn) {
  ReachTitle();
  // Taken before the claim, so the later check can ask for exactly 500 more whatever the account
  // started with.
  const int coins = Coins();
  ComeBackTomorrow();
  driver.Tap("GameStart");
  driver.WaitUntil([&] { return driver.IsVisible("Modal_LoginBonus/Receive"); }, "the bonus");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(ByText("Login day 1")));
  EXPECT_TRUE(driver.IsVisible("Modal_LoginBonus/Today")) << "today's day is ringed";
  EXPECT_FALSE(driver.IsVisible("Modal_LoginBonus/Received")) << "nothing received yet";
  // The home's login reaction must not start behind the modal; it is expected as the last reaction
  // once the modal is gone.
  EXPECT_FALSE(HomeChara::CharacterManager::IsPlayingReaction()) << "the home waits for the bonus";
  Shot("login_bonus_day1");

  driver.Tap("Receive");
  driver.WaitUntil([&] { return server.Count("info/receiveLoginBonusList") == 1; }, "the claim");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_TRUE(driver.IsVisible(ByText("Received: Coin ×500")));
  EXPECT_TRUE(driver.IsVisible("Modal_LoginBonus/Received")) << "the day is stamped";
  Shot("login_bonus_received");

  // The same button has two jobs: the first tap claimed the reward, this one closes the modal. The
  // request count staying at 1 proves that it sends no second claim.
  driver.Tap("Receive");
  WaitForHome();
  EXPECT_FALSE(driver.IsVisible("Modal_LoginBonus"));
  EXPECT_EQ(Character()->LastReaction(), "login");
  EXPECT_EQ(server.Count("info/receiveLoginBonusList"), 1);

  // Asked again the same day, nothing waits.
  LoginBonus::ResetLastLoginBonusTime();
  // Without the reset above, the hourly limit would hold the request back and there would be no
  // reply to look into.
  const auto reply =
      Run(LoginBonus::RequestInfoGetLoginBonusList(false, TAVRO::Network::QueueType::Sync));
  ASSERT_TRUE(reply && reply->login_bonus);
  EXPECT_FALSE(reply->login_bonus->IsExist());
}

TEST_F(LoginBonusTest, TheDayAnAccountIsMadeShowsNoBonusAndTheServerRefusesAClaim) {
  ReachHome();
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 1);
  EXPECT_FALSE(driver.IsVisible("Modal_LoginBonus"));
  // Sent directly, since no modal offers a claim on this day. Switching off the failure modal
  // keeps the expected refusal from opening one.
  auto claim = New<TAVRO::Network::Api::InfoReceiveLoginBonusList>();
  claim->post_data.login_bonus_id = 1;
  claim->IsDisplayModalIfFailed = false;
  Send(claim);
  EXPECT_NE(claim->Status, TAVRO::Network::Status::Success);
}

TEST_F(LoginBonusTest, TheListIsAskedForAtMostOncePerHourOfTheGameClock) {
  StartSession();
  using TAVRO::Network::QueueType;
  EXPECT_TRUE(Run(LoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync)));
  // An empty result means that no request went out; the count of 1 confirms it.
  EXPECT_FALSE(Run(LoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync)));
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 1);

  server.game().AdvanceClock(TimeSpan::FromHours(1));
  Send<TAVRO::Network::Api::InfoGetHomeData>();  // Brings the client's clock along.
  EXPECT_TRUE(Run(LoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync)));
  LoginBonus::ResetLastLoginBonusTime();
  EXPECT_TRUE(Run(LoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync)));
  // Three requests for four calls: the first, the one an hour later and the one after the reset.
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 3);
}

TEST(LoginBonusOrder, KindsPlayInTheirGroupsAndUnknownKindsNotAtAll) {
  const std::vector<std::pair<LoginBonusType, int>> cases = {{LoginBonusType::Beginner, 0},
                                                             {LoginBonusType::Comeback, 0},
                                                             {LoginBonusType::LimitedContinue, 1},
                                                             {LoginBonusType::LimitedSum, 1},
                                                             {LoginBonusType::DailyLimited, 2},
                                                             {LoginBonusType::Normal, 3},
                                                             {LoginBonusType::Vip, 4},
                                                             {LoginBonusType::BirthDay, 5}};
  for (const auto& [kind, order] : cases) EXPECT_EQ(LoginBonus::PlayOrderOf(ToInt(kind)), order);
  // A negative order marks a kind that is not played; 0 and 9 stand for unknown kinds.
  EXPECT_LT(LoginBonus::PlayOrderOf(0), 0);
  EXPECT_LT(LoginBonus::PlayOrderOf(9), 0);
}

}  // namespace
