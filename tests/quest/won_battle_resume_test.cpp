// A part whose battle was won and reported, and which the game was killed before it ended: the
// next start offers it, and its resume plays what is left of it and ends it, so that it counts as
// cleared and the parts after it open.
#include <gmock/gmock.h>

#include "dance_battle/entry.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/quest_progress.h"
#include "net/api/quest.h"
#include "quest/api_manager.h"
#include "tests/quest/quest_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::SceneQuest::ApiManager;
using ScenarioStatus = TAVRO::Network::Response::PartSave::ScenarioAndTouchStatus;

constexpr int kWon = 1;
constexpr int kThreeStars = 3;
constexpr int kVeteranTeam = 1;

struct KilledPart {
  const char* name;
  int part;
  /// The closing story had been read when the game was killed, its part's end not yet sent.
  bool closingStoryRead;
  /// What the resume has left to play before the part's end.
  bool playsClosingStory;
  /// A part that opens once this one is cleared, for a part the veteran has never cleared.
  int next;
};

class WonBattleResumeTest : public QuestMapTest, public ::testing::WithParamInterface<KilledPart> {
 protected:
  /// The part started, its battle started and its won end reported, as the battle leaves them on
  /// the server when the game dies while the end's reply is on its way.
  void WinOnTheServer(int part) {
    TAVRO::SceneQuest::Option().SavePlayBattleInfo(part, false);
    RunOnHost(ApiManager::QuestStartPart(part, 0, 0, true, false, true));
    RunOnHost(
        ApiManager::QuestStartBattle(part, kVeteranTeam, {}, false, 100, {}, 0, 0, true, false));
    auto end = New<Api::QuestEndBattle>();
    end->post_data.part_id = part;
    end->post_data.result_type = kWon;
    end->post_data.star = kThreeStars;
    Send(end);
  }
  int ServerClear(int part) {
    int isClear = 0;
    OnServer([&](devserver::Call& call) {
      for (const auto& row : call.Get<devserver::QuestProgress>().parts)
        if (row->id == part) isClear = row->is_clear;
    });
    return isClear;
  }
};

TEST_P(WonBattleResumeTest, TheResumeEndsThePartAndTheMapOpensTheNext) {
  const KilledPart& killed = GetParam();
  OpenMapAlone();
  WinOnTheServer(killed.part);
  if (killed.closingStoryRead) {
    OnServer([](devserver::Call& call) {
      call.Get<devserver::PlaySaves>().part.scenario.back()->status = ToInt(ScenarioStatus::END);
    });
  }
  Relaunch();
  server.ForgetReceived();
  TapTitle();
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_FOUND_QUEST_SAVE_DATA")));
  driver.Seconds(0.5f);
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_MODAL_BUTTON_REPLAY")));
  if (killed.playsClosingStory) ReadStoryBackToMap();
  WaitForState(QuestState::MAIN);
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneBattle)) << "the battle is not played again";
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneRhythmGame));
  EXPECT_EQ(server.Count("scenario/start"), killed.playsClosingStory ? 1 : 0);
  EXPECT_EQ(server.Count("quest/startBattle"), 0) << "no AP taken again";
  ASSERT_EQ(server.Count("quest/endPart"), 1);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, killed.part);
  EXPECT_EQ(ServerClear(killed.part), 1);
  OnServer([](devserver::Call& call) { EXPECT_EQ(call.Get<devserver::PlaySaves>().part.id, 0); });
  if (killed.next != 0) {
    const auto next = Panel(killed.next);
    ASSERT_TRUE(next) << "no panel for the part after it";
    EXPECT_TRUE(next->CheckPartOpenRequirement());
  }
  Shot(std::string("quest_won_battle_resumed_") + killed.name);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, WonBattleResumeTest,
    ::testing::Values(
        // The chapter's boss song, which has no story: the part's end is all that is left.
        KilledPart{"song", 1107, false, false, 1108},
        // A dance between two stories, killed before its closing story began: the story plays.
        KilledPart{"dance", 1104, false, true, 0},
        // The same with the closing story read and the part's end lost.
        KilledPart{"dance_story_read", 1104, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
