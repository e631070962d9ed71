#pragma once

#include "core/scene/scene_manager.h"
#include "devserver/player/login_bonuses.h"
#include "devserver/player/wallet.h"
#include "tests/home/home_test.h"

/// The home of a player whose bonuses count a new day.
class LoginBonusTest : public HomeTest {
 protected:
  using SceneManager = OrbisUtil::Scene::SceneManager;

  /// The sample's bonuses (sample/login_bonus/server/login_bonuses.tsv).
  static constexpr int kDaily = 1;     // normal, 7 rewards
  static constexpr int kWelcome = 2;   // beginner, 15 rewards, Aurend speaks
  static constexpr int kVip = 3;       // subscribers', 7 rewards
  static constexpr int kComeback = 5;  // comeback, 5 rewards, for the invited
  static constexpr int kStarfall = 6;  // limited (continued), 9 rewards, for the invited
  static constexpr int kTally = 7;     // limited (summed), 3 rewards, for the invited
  static constexpr int kOpening = 8;   // one day only, 5 rewards, for the invited

  int Coins() {
    int count = 0;
    OnServer(
        [&](devserver::Call& call) { count = devserver::CountOf(call, devserver::kCoinItemId); });
    return count;
  }

  /// A veteran who was invited to no campaign: on a new day the beginners' bonus and the daily.
  void ReachTitleUninvited() {
    ReachTitle();
    OnServer(
        [](devserver::Call& call) { call.Get<devserver::LoginBonusProgress>().invited.clear(); });
  }

  /// The next game day, on which the account's bonuses count a day.
  void ComeBackTomorrow() { server.game().AdvanceClock(TimeSpan::FromDays(1)); }

  static bool IsSceneUp() { return SceneManager::IsLoaded(SceneId::SceneLogin); }

  /// Until the presentation of that view waits for the player to continue.
  void WaitForContinue(const std::string& view) { driver.WaitFor(view + "/Front/TouchScreen"); }

  void WaitForClaims(int count) {
    driver.WaitUntil([&] { return server.Count("info/receiveLoginBonusList") >= count; },
                     "the claim");
  }

  /// The claims sent so far, by bonus.
  std::vector<int> Claims() {
    std::vector<int> ids;
    for (const auto& claim : server.received("info/receiveLoginBonusList")) {
      ids.push_back(FromJson<TAVRO::Network::Api::InfoReceiveLoginBonusList::PostData>(claim.json)
                        ->login_bonus_id);
    }
    return ids;
  }
};
