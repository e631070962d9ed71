// The evening's events under faults: the running hunt's hub, a reward its points have reached and
// its ranking; and the weekly quest's spell game, two orders traced and then lost.
#include <gmock/gmock.h>

#include "data/events/event_data_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "data/service/user_manager.h"
#include "devserver/api/operation.h"
#include "devserver/operations/weekly_quest_state.h"
#include "devserver/player/wallet.h"
#include "events/entry.h"
#include "events/hub/event_top_modal_ui.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "tests/journeys/fault_evening.h"
#include "tests/journeys/spell_taps.h"

namespace FaultEvening {
namespace {

using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;
using HuntEvent = TAVRO::Network::Response::ReleaseEvent::List;

// The sample's hunt, first in the quest map's event folder, its points, and its first reward:
// 500 coins at 100 points.
constexpr int kHunt = 111, kHuntPlace = 1, kHuntPoints = 1110, kHuntPointsHeld = 130;
constexpr const char* kFirstReward = "HantReward101";
// What the meadow's weekly order pays for two orders done: embers and coins.
constexpr int kWeeklyOrdersTraced = 2, kWeeklyEmbers = 41;

// Gives -1 when the object or its CanvasGroup is missing, so a wait for exactly 1 holds out both
// while a dialog doesn't exist yet and while it is still fading in.
template <class Shown>
float Opacity(const Ref<Shown>& shown) {
  // The template keyword is needed because the type of shown depends on Shown; without it the
  // angle bracket would be read as less-than.
  const auto group = shown ? shown->template GetComponent<CanvasGroup>() : nullptr;
  return group ? group->alpha : -1;
}

/// The hunt's rewards marked as taken.
int TakenRewards(const HuntEvent& event) {
  // Adds up the is_get flags over all pages: one taken on the first page and two on the second
  // give 3. An event without a hunt part counts as 0.
  int taken = 0;
  if (!event.hunt) return taken;
  for (const auto& page : event.hunt->reward) {
    for (const auto& reward : page->page_reward) taken += reward->is_get;
  }
  return taken;
}

// The 130 points set on the server beforehand lie past the 100 of the first reward, so it can be
// claimed without playing the hunt. The ledger follows coins, points and the number of rewards
// taken, so a second payment would show in the coins even if the taken count stayed the same.
class HuntHubFaultTest : public FaultEveningTest {
 protected:
  void AtTheTitle() override { SetServerCount(kHuntPoints, kHuntPointsHeld); }
  void Play() override {
    OpenApp("Icon_Quest");
    Await(&OnTheMap, "the quest map");
    const std::string hunt = fmt::format("Button_S_App_Quest_{}/EventButton", kHuntPlace);
    // The folder opens once the map has settled: a tap before that is tried again.
    constexpr int kMostFolderTaps = 3;
    // The condition is checked before each tap, so a folder that is already open isn't tapped
    // again.
    for (int tap = 0; tap < kMostFolderTaps && !driver.IsTappable(hunt); ++tap) {
      Press("EventButtonControl/EventButton");
      Pause(1);
    }
    Press(hunt, "the hunt");
    Await([] { return Opacity(EventTopModalSetting::CurrentModalInstance()) == 1; },
          "the hunt's hub");
    // A first visit opens the rules by themselves.
    AwaitShown("EventRuleModal/Card/Close");
    Pause(0.5f);
    Press("EventRuleModal/Card/Close");
    AwaitGone("EventRuleModal/Card");
    Pause(1);
    Press("EventTopModal/Body/Side/Buttons/HuntRewards", "the hunt's rewards");
    // The hub is looked up afresh on each poll, and a missing hub or dialog makes Opacity return
    // -1, so the wait goes on instead of dereferencing null.
    Await(
        [] {
          const auto hub = EventTopModalSetting::CurrentModalInstance();
          return Opacity(hub ? hub->RewardConfirmModal() : nullptr) == 1;
        },
        "the reward dialog");
    Pause(1);
    Press(fmt::format("{}/Claim", kFirstReward), "the reward's claim");
    AwaitShown(fmt::format("{}/Received", kFirstReward));
    Settle();
    Press("RewardConfirmModal/Card/Tabs/RankingTab");
    // The row's name carries the current user's id, so this waits for the player's own place in
    // the ranking.
    AwaitShown(fmt::format("RankingPlayer{}/Mine", TAVRO::Data::UserManager::GetCurrentUser()->id));
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"info/receiveHuntEventReward"}; }
  Ledger OnTheServer() override {
    Ledger ledger = ItemsOnTheServer({devserver::kCoinItemId, kHuntPoints});
    OnServer([&](devserver::Call& call) {
      TAVRO::Network::Response::ReleaseEvent events;
      // The server fills the same record type the client keeps, so TakenRewards counts both sides
      // by one rule.
      devserver::FillRecord(call, typeid(events), &events);
      const auto hunt = events.list.Find([](const auto& row) { return row->id == kHunt; });
      // -1 tells a hunt absent from the list apart from one with no reward taken, which gives 0.
      ledger["taken"] = hunt ? TakenRewards(*hunt) : -1;
    });
    return ledger;
  }
  Ledger Shown() override {
    Ledger ledger = ItemsShown({devserver::kCoinItemId, kHuntPoints});
    const auto hunt = TAVRO::Data::EventDataManager::GetByEventID(kHunt);
    ledger["taken"] = hunt && hunt->Data ? TakenRewards(*hunt->Data) : -1;
    return ledger;
  }
};

TEST_P(HuntHubFaultTest, PaysTheReachedRewardOnce) { Run(); }
// The empty first argument leaves the suite's name without a prefix; FaultName supplies the name
// of each case.
INSTANTIATE_TEST_SUITE_P(, HuntHubFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class WeeklyFaultTest : public FaultEveningTest {
 protected:
  void OpenWeekly() {
    OpenApp("Icon_Weekquest");
    Await(&SpellTaps::OnTheWeeklyMap, "the weekly map");
    Settle();
  }
  void Play() override {
    using SpellTaps::Scene;
    OpenWeekly();
    Pause(0.5f);
    Press("Pin_meadow/Plate/Button");
    Await(
        [] {
          // The dialog being open isn't enough: the event system must be enabled too, or the press
          // on Start could come while input is off. Scene and Map are used unchecked, which relies
          // on OpenWeekly having waited for the map.
          return static_cast<bool>(Scene()->Map()->OpenOrder()) && EventSystemInstance::Enabled();
        },
        "the order dialog");
    Pause(0.5f);
    Press("OrderModal/Side/Start");
    Await(&SpellTaps::GameStarted, "the spell game");
    // A fatal failure inside a helper returns from that helper alone, so Play has to stop here
    // itself before it traces orders in a game that never started.
    if (HasFatalFailure()) return;
    driver.Frames(2);
    for (int order = 0; order < kWeeklyOrdersTraced; ++order) SpellTaps::TraceOrder(driver);
    // Losing the lives after the second order ends the game with exactly two orders traced, the
    // number the expected pay rests on.
    SpellTaps::LoseEveryLife(driver);
    // At least one, not exactly one: a count that has already gone past one still ends the wait.
    Await([this] { return server.Count("weekQuest/end") >= 1; }, "the report");
    // The character's line, then the result.
    Pause(2.6f);
    driver.TapAt({960, 540});
    AwaitShown("Result/ToMap");
    Pause(1);
    Press("Result/ToMap");
    Await(&SpellTaps::OnTheWeeklyMap, "the weekly map again");
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"weekQuest/start", "weekQuest/end"}; }
  Ledger OnTheServer() override {
    Ledger ledger = ItemsOnTheServer({devserver::kCoinItemId, kWeeklyEmbers});
    OnServer([&](devserver::Call& call) { ledger["weekly AP"] = devserver::WeekApOf(call); });
    return ledger;
  }
  // The weekly AP comes with the app's map.
  Ledger Shown() override {
    // This reading drives the screen, so it needs the phone where Icon_Weekquest can be opened,
    // and the map must be open before its data is read below.
    OpenWeekly();
    Ledger ledger = ItemsShown({devserver::kCoinItemId, kWeeklyEmbers});
    const auto map = TAVRO::Data::WeekQuestMapDataManager::Data();
    ledger["weekly AP"] = map ? map->week_ap : -1;
    return ledger;
  }
};

TEST_P(WeeklyFaultTest, SpendsOnePointAndPaysTwoOrders) { Run(); }
INSTANTIATE_TEST_SUITE_P(, WeeklyFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
