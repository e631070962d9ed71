// The veteran's evening at the running hunt: its hub from the quest map's event folder, a reward
// its points have reached and where its ranking puts the player; the festival's box gacha; and a
// past event run again from the home's folder of past events, and an encore's parts played.
#include <gmock/gmock.h>

#include "data/service/user_manager.h"
#include "devserver/operations/revival_state.h"
#include "devserver/player/wallet.h"
#include "events/entry.h"
#include "events/hub/event_top_modal_ui.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "net/api/event.h"
#include "net/api/quest.h"
#include "net/api/ranking.h"
#include "tests/journeys/veteran_journey.h"
#include "wanderling/detail/wanderling_tab_wid_ui.h"
#include "wanderling/list/wanderling_ui.h"

namespace VeteranJourney {
namespace {

using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;

class VeteranEventJourneyTest : public VeteranJourneyTest {
 protected:
  // The sample's hunt, its points, and its first reward: 500 coins at 100 points.
  static constexpr int kHuntEvent = 111, kHuntPoints = 1110, kPointsHeld = 130;
  static constexpr int kFirstRewardCoins = 500;
  // The lantern festival, second in the folder, and its box gacha's tokens at 100 a draw.
  static constexpr int kHuntPlace = 1, kFestivalPlace = 2, kFestivalTokens = 1610;
  static constexpr int kTokensHeld = 250, kTokensPerDraw = 100;
  static constexpr const char* kHubButtons = "EventTopModal/Body/Side/Buttons/";

  void TearDown() override {
    LeaveApps({"SceneAdv", "SceneRhythmGame", "SceneBoxGacha", "SceneQuest", "SceneWanderling"});
    VeteranJourneyTest::TearDown();
  }

  template <class Shown>
  static float Opacity(const Ref<Shown>& shown) {
    const auto group = shown ? shown->template GetComponent<CanvasGroup>() : nullptr;
    return group ? group->alpha : -1;
  }
  static auto Hub() { return EventTopModalSetting::CurrentModalInstance(); }
  static Ref<TAVRO::SceneQuest::UI::Event::RewardConfirmModalUI> Rewards() {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    return hub ? hub->RewardConfirmModal() : nullptr;
  }

  /// The map from the app list, its event folder, and the hub of the event at that place in it.
  void OpenHub(int place) {
    OpenMap();
    Go("EventButtonControl/EventButton");
    const std::string event = fmt::format("Button_S_App_Quest_{}/EventButton", place);
    driver.WaitFor(event);
    driver.Seconds(0.5f);
    Go(event, "the event");
    driver.WaitUntil([] { return Opacity(Hub()) == 1; }, "the event's hub");
  }
  /// The rule pages that a first visit opens by themselves.
  void CloseRulePages() {
    driver.WaitFor("EventRuleModal/Card/Close");
    driver.Seconds(0.5f);
    Go("EventRuleModal/Card/Close");
    driver.WaitUntilGone("EventRuleModal/Card");
    driver.Seconds(1);
  }
};

TEST_F(VeteranEventJourneyTest, TheHuntsHubPaysAReachedRewardAndRanksThePlayer) {
  ComeHome([this] { SetServerCount(kHuntPoints, kPointsHeld); });
  OpenHub(kHuntPlace);
  CloseRulePages();
  Shot("journey_veteran_event_hub");
  const int coinsBefore = ServerCount(devserver::kCoinItemId);

  Go(fmt::format("{}HuntRewards", kHubButtons), "the hunt's rewards");
  driver.WaitUntil([] { return Opacity(Rewards()) == 1; }, "the reward dialog");
  driver.Seconds(1);
  Go("HantReward101/Claim");
  driver.WaitFor("HantReward101/Received");
  WaitForNetwork();
  EXPECT_EQ(server.Count("info/receiveHuntEventReward"), 1);
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), coinsBefore + kFirstRewardCoins);
  EXPECT_TRUE(driver.IsVisible("HantReward102/NotYet")) << "150 points are not reached";

  Go("RewardConfirmModal/Card/Tabs/RankingTab");
  WaitForNetwork();
  driver.Seconds(1);
  Shot("journey_veteran_event_ranking");
  ASSERT_EQ(server.Count("ranking/getList"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::RankingGetList>().event_id, kHuntEvent);
  const std::string mine =
      fmt::format("RankingPlayer{}/Mine", TAVRO::Data::UserManager::GetCurrentUser()->id);
  EXPECT_TRUE(driver.IsVisible(mine)) << "the player's own row is marked";
  GoHome();
}

TEST_F(VeteranEventJourneyTest, TheFestivalsBoxGachaDrawsForItsTokens) {
  ComeHome([this] { SetServerCount(kFestivalTokens, kTokensHeld); });
  OpenHub(kFestivalPlace);
  driver.Seconds(0.5f);
  Go(ByText(TAVRO::Localize::LocalizeManager::Get("EVENT_TOP_BOXGACHA_GO_BUTTON")), "box gacha");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneBoxGacha); }, "the box gacha");
  CloseRulePages();
  WaitForApp(SceneId::SceneBoxGacha, "the box gacha open");
  Go("Draw1/Press");
  driver.WaitFor("ModalResult/Close");
  WaitForNetwork();
  driver.Seconds(1);
  Shot("journey_veteran_box_gacha");
  EXPECT_TRUE(driver.IsVisible(ByText("Draw 1"))) << "the draw-again button names its count";
  EXPECT_EQ(server.Count("gacha/buyBox"), 1);
  EXPECT_EQ(ServerCount(kFestivalTokens), kTokensHeld - kTokensPerDraw);
  Go("ModalResult/Close");
  driver.WaitUntilGone("ModalResult");
  GoHome();
}

TEST_F(VeteranEventJourneyTest, APastEventRunsAgainForFreeAfterItsOpeningStory) {
  using TAVRO::SceneWanderling::WanderlingUI;
  // The rose tea party of 2025, whose first re-run is free and opens with a story.
  constexpr int kRoseTea = 204;
  const auto list = [] {
    const Ref<GameObject> screen = GameObject::Find("Screen");
    return screen ? screen->GetComponent<WanderlingUI>() : nullptr;
  };
  const auto shown = [list] {
    const auto screen = list();
    return screen && screen->CurrentView() ? screen->CurrentView()->SelectEventId() : 0;
  };
  ComeHome();
  OpenFromTheFolder("Icon_Eventlist", TAVRO::Localize::LocalizeManager::Get("HOME_APP_WANDERLING"));
  WaitForApp(SceneId::SceneWanderling, "the re-runs");
  driver.WaitUntil([&] { return shown() == kRoseTea; }, "the rose tea party's panel");
  WaitForNetwork();
  driver.Seconds(0.5f);
  Shot("journey_veteran_rerun_list");

  const std::string panel =
      list()->CurrentView()->transform()->parent()->gameObject()->name + "/DetailPanel/Buttons/";
  Go(driver.IsVisible(panel + "Layout1/Open") ? panel + "Layout1/Open" : panel + "Layout2/Open",
     "the re-run's start");
  driver.WaitFor("ConfirmModal/Card/FreeArea/Free");
  driver.Seconds(0.5f);
  Go("ConfirmModal/Card/FreeArea/Free");
  driver.WaitUntil([&] { return !list(); }, "the opening story");
  PlayUntil([] { return EventTopModalSetting::IsOpenEventTopModal(); }, "the event's top");
  WaitForNetwork();
  driver.Seconds(1);
  Shot("journey_veteran_rerun_top");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::EventStartRevivalEvent>().item_id, 0)
      << "started for free";
  EXPECT_EQ(EventTopModalSetting::NowOpenEventID(), kRoseTea);
  devserver::RevivalState state;
  OnServer([&](devserver::Call& call) { state = devserver::StateOf(call, kRoseTea); });
  EXPECT_EQ(state.free_used, 1);
  EXPECT_EQ(state.revival_count, 1);
  EXPECT_GT(devserver::ReadTime(state.close_datetime), devserver::ReadTime(state.start_datetime))
      << "running for its days from now";
  GoHome();
}

// The encore of the masquerade, running for the veteran: from its hub to its map, its story part
// read and its song part played to the song's result and the points it wins.
TEST_F(VeteranEventJourneyTest, AnEncoresStoryAndSongArePlayedFromItsHubToTheirResult) {
  constexpr int kStoryPart = 201101, kSongPart = 201102, kSongAp = 5;
  constexpr int kFeathers = 2201, kFeathersPerAp = 10, kQuestApItem = 5;
  ComeHome();
  const int apBefore = ServerCount(kQuestApItem);
  const int feathersBefore = ServerCount(kFeathers);
  OpenFromTheFolder("Icon_Eventlist", "Moonlit Masquerade");
  driver.WaitUntil([] { return Opacity(Hub()) == 1; }, "the encore's hub");
  if (Within(2, [this] { driver.WaitFor("EventRuleModal/Card/Close"); })) CloseRulePages();
  Go(ByText(TAVRO::Localize::LocalizeManager::Get("EVENT_TOP_MAP_BUTTON_TEXT")), "to the map");
  driver.WaitUntil(&OnTheMap, "the encore's map");
  driver.Seconds(0.5f);
  server.ForgetReceived();

  TapPanel(kStoryPart);
  ReadStory("the encore's story");
  driver.WaitUntil(&OnTheMap, "the map after the story");
  EXPECT_EQ(ServerProgress(kStoryPart).isClear, 1);

  StartFromThePreparation(kSongPart);
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneRhythmGame); }, "the song");
  PlayTheSong();
  // Its score counted up, the result waits on its OK; what the song won reaches the server.
  driver.WaitFor("RhythmCanvas/ResultSuccess/Card/Buttons/OK");
  driver.Seconds(1);
  Shot("journey_veteran_encore_song_result");
  Go("OK");
  PlayUntil(&OnTheMap, "the map after the song");
  const auto ended = server.LastBody<TAVRO::Network::Api::QuestEndBattle>();
  EXPECT_EQ(ended.part_id, kSongPart);
  EXPECT_EQ(ended.result_type, 1) << "won";
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::QuestEndPart>().part_id, kSongPart);
  EXPECT_EQ(ServerProgress(kSongPart).isClear, 1);
  EXPECT_EQ(ServerCount(kQuestApItem), apBefore - kSongAp);
  EXPECT_EQ(ServerCount(kFeathers), feathersBefore + kSongAp * kFeathersPerAp);
  GoHome();
}

}  // namespace
}  // namespace VeteranJourney
