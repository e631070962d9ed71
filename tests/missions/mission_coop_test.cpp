// The cooperation missions: everyone's total against the tiers, the rows' states, and the way to
// where the mission is played, by taps against the local server on the veteran, who joined "Full
// house" (1,234 of tiers 100 to 10,000) and not "Encore".
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "missions/items/mission_coop_list.h"
#include "missions/screens/mission_screen_ui_coop_ui.h"
#include "quest/map/coma_data_manager.h"
#include "tests/missions/mission_test.h"

namespace {

using TAVRO::SceneMission::CoopGaugeValue;
using TAVRO::SceneMission::MissionCoopList;

constexpr int kEncore = 7002;
constexpr int kThousandSeats = 700104;  // Reached; 50 Nocta and a card.

TEST(MissionCoopGaugeTest, TheGaugeStandsBetweenTheTiersItLiesBetween) {
  const std::vector<int64_t> tiers = {300, 100, 600};
  EXPECT_FLOAT_EQ(CoopGaugeValue(tiers, 150, 3), 1.25f) << "1 + 50 of the 200 to the next";
  EXPECT_FLOAT_EQ(CoopGaugeValue(tiers, 0, 3), 0);
  EXPECT_FLOAT_EQ(CoopGaugeValue(tiers, 600, 3), 3) << "every tier reached";
  EXPECT_FLOAT_EQ(CoopGaugeValue({}, 5, 0), 0);
}

class MissionCoopTest : public MissionTest {
 protected:
  static Ref<MissionCoopList> List() {
    const Ref<GameObject> list = GameObject::Find("Tiers");
    return list ? list->GetComponent<MissionCoopList>() : nullptr;
  }
  void OpenCoop() {
    ScrollTabsDown();
    ShowTab("Tab7", "CoopScreen/Tiers/Challenge");
  }
};

TEST_F(MissionCoopTest, AJoinedMissionShowsFiveTiersAndClaimsAReachedOne) {
  OpenMissions();
  OpenCoop();
  Shot("missions_coop");
  ASSERT_TRUE(List());
  // The board keeps the five largest tiers of the seven, largest first.
  EXPECT_EQ(List()->Items().size(), MissionCoopList::kShownTiers);
  EXPECT_TRUE(driver.IsVisible(ByText("10,000")));
  EXPECT_FALSE(driver.IsVisible("CoopScreen/Tiers/BeforeJoin"));
  EXPECT_TRUE(driver.IsVisible("CoopScreen/RewardDetails")) << "a tier gives a card";

  driver.Drag("CoopScreen/Tiers/List", Vec2(0, 300));
  driver.Seconds(1);
  server.ForgetReceived();
  driver.Tap("Tier4/Present/Claim");
  driver.WaitFor(ByText("Received Nocta×50."));
  // The card comes in a dialog of its own, 1.5 s after its one toast began.
  driver.Seconds(1.3f);
  EXPECT_FALSE(driver.IsVisible("MissionCardGetModal"));
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("MissionCardGetModal/Back"));
  Shot("missions_coop_card");
  driver.Tap("MissionCardGetModal/Back");
  driver.WaitUntilGone("MissionCardGetModal");
  driver.WaitUntil([&] { return server.Count("info/getMissionTabList") > 0; },
                   "the tabs asked for after a card");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_EQ(server.Count("info/receiveMission"), 1);
  EXPECT_EQ(StatusOf(kThousandSeats), 2);
  EXPECT_TRUE(driver.IsVisible("Tier4/Clear"));
  EXPECT_TRUE(driver.IsTappable("CoopScreen/Tiers/Challenge")) << "the board takes taps again";
}

// A card of neither kind adds no entry of its own, and the order's fragments still name theirs.
TEST_F(MissionCoopTest, TheRewardCardsListAFragmentsCardBesideACardOfAnotherKind) {
  OpenMissions();
  OpenCoop();
  const auto screen =
      GameObject::Find("CoopScreen")->GetComponent<TAVRO::SceneMission::MissionScreenUICoopUI>();
  const auto& fragments = TAVRO::Network::ResponseCache::Tables().master_fragment.list;
  ASSERT_FALSE(fragments.empty());
  const auto fragment = fragments[0];
  const auto* datas = screen->missionDataList()->missionDatas();
  ASSERT_TRUE(datas && !datas->empty());
  for (const auto& data : *datas) {
    const auto order = data->master_mission();
    order->card_id = 5;
    order->card_type = 0;
    order->reward_item = {
        MakeShared<TAVRO::Network::Response::ItemCount>({.item_id = fragment->item_id})};
  }
  screen->SetDetail();
  ASSERT_EQ(screen->DetailEntries().size(), datas->size());
  for (const auto& entry : screen->DetailEntries()) EXPECT_EQ(entry.card_type, fragment->card_type);
}

TEST_F(MissionCoopTest, AMissionNotJoinedCountsNothingAndCannotBeEntered) {
  ReachAppList();
  SceneMission::option().mission_id = kEncore;
  TapMissionIcon();
  WaitForBoard();
  driver.WaitFor("CoopScreen/Tiers/BeforeJoin");
  Shot("missions_coop_not_joined");
  EXPECT_TRUE(driver.IsVisible(ByText("Take part once to share in the rewards.")));
  EXPECT_TRUE(driver.IsVisible(ByText("150"))) << "everyone's total below the first tier";
  EXPECT_FALSE(driver.IsVisible("Tier1/Present")) << "no claim without joining";
  driver.Tap("CoopScreen/Tiers/Challenge");
  driver.WaitFor(ByText("That cannot be entered right now."));
}

// A mission without a close time runs on; once its close time passes, the screen ends it on the
// next frame: the ended mark, the claim period in place of the play period, and no challenge.
TEST_F(MissionCoopTest, TheScreenEndsTheMissionTheFrameItsCloseTimePasses) {
  OpenMissions();
  OpenCoop();
  const auto screen =
      GameObject::Find("CoopScreen")->GetComponent<TAVRO::SceneMission::MissionScreenUICoopUI>();
  const auto& mission = screen->missionDataList()->missionList;
  mission->close.clear();
  driver.Frames(3);
  EXPECT_FALSE(driver.IsVisible("CoopScreen/EndMark")) << "no close time, no end";
  EXPECT_TRUE(driver.IsTappable("CoopScreen/Tiers/Challenge"));

  const auto now = TAVRO::App::GameTimer::Now();
  mission->SetClose(now.AddSeconds(1));
  mission->SetRewardClose(now.AddDays(3));
  driver.Frames(3);
  EXPECT_FALSE(driver.IsVisible("CoopScreen/EndMark")) << "still running";
  driver.WaitUntil([&] { return TAVRO::App::GameTimer::Now() >= mission->Close(); },
                   "the close time");
  driver.Frames(1);
  EXPECT_TRUE(driver.IsVisible("CoopScreen/EndMark"));
  EXPECT_TRUE(driver.IsVisible("CoopScreen/GetPeriod"));
  EXPECT_FALSE(driver.IsVisible("CoopScreen/Period"));
  EXPECT_FALSE(driver.IsTappable("CoopScreen/Tiers/Challenge"));
  Shot("missions_coop_ended");
}

// "Full house" is played in the released hunt event: the challenge boots the quest map at its
// part, and leaves the mission to reopen as it was.
TEST_F(MissionCoopTest, TheChallengeOfAJoinedMissionBootsItsReleasedEventsPart) {
  using OrbisUtil::Scene::SceneManager;
  OpenMissions();
  OpenCoop();
  SceneMission::option().back_mission_Id = 0;
  driver.Tap("CoopScreen/Tiers/Challenge");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneQuest); }, "the quest map");
  using TAVRO::SceneQuest::Coma::ComaDataManager;
  driver.WaitUntil([] { return ComaDataManager::IsExistInstance(); }, "the map's data");
  SettleApps();
  EXPECT_EQ(ComaDataManager::QuestCode(), "111") << "the event's map";
  EXPECT_EQ(SceneMission::option().back_mission_Id, 0);
}

}  // namespace
