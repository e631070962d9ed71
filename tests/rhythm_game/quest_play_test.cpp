#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "dance_battle/entry.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "rhythm_game/music_score_util.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/practice_menu_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::Network::ResponseCache;
using TAVRO::Network::Api::QuestEndBattle;
using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::MusicScoreUtil;
using TAVRO::RhythmGame::RhythmGameOption;

constexpr int kStage = 1104;

class QuestPlayTest : public RhythmGameTest {
 protected:
  /// The record the battle preparation fills for the stage's battle part.
  void LaunchFromTheQuest() {
    RhythmGameOption::Option launch;
    launch.battleStage = ResponseCache::GetBattleStage(kStage);
    ASSERT_TRUE(launch.battleStage);
    launch.musicScore = ResponseCache::GetMasterMusicScore(launch.battleStage->music_score_id);
    ASSERT_TRUE(launch.musicScore);
    launch.musicScoreId = launch.musicScore->music_score_id;
    for (const auto& sin : launch.battleStage->sins_list->list) launch.attributes.Add(sin->sin);
    launch.team = MakeShared<TAVRO::Network::Response::Team::List>();
    RhythmGameOption::SetOption(std::move(launch));
    Scenes::Load("SceneRhythmGame");
    driver.WaitUntil(
        [] {
          const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
          return scene && scene->GetComponent<Main>()->currentState() == Main::State::GameMain;
        },
        "the play to begin");
  }
};

TEST_F(QuestPlayTest, AQuestPlaysTheChartOfItsMasterRowAndReportsItsEndToTheQuest) {
  LaunchFromTheQuest();
  const Ref<Main> game = Game();
  ASSERT_TRUE(game->LoadedMusicScore());
  EXPECT_EQ(game->LoadedMusicScore()->name, "score001")
      << "its master row's chart, though its id is also a practice chart's";
  EXPECT_EQ(game->InitPlayerHP(), 50);
  game->notesManager()->SetAutoPerformanceFlg(true);
  WaitForTheEnd();
  driver.WaitUntil([&] { return server.Count(QuestEndBattle::kPath) == 1; }, "the report");
  const auto body = server.LastBody<QuestEndBattle>();
  EXPECT_EQ(body.part_id, kStage);
  EXPECT_EQ(body.result_type, 1);
  EXPECT_EQ(body.score, game->score());
  EXPECT_EQ(body.star, ToInt(MusicScoreUtil::ResultRank::RankS) + 1);
  EXPECT_EQ(server.Count("test/postLog"), 0) << "a quest's play posts no practice log";
  EXPECT_FALSE(game->PracticeMenu()->IsOpen()) << "nor offers the practice start";
  driver.WaitUntil([&] { return static_cast<bool>(game->ShownResult()); }, "the result");
  EXPECT_EQ(game->ShownResult()->gameObject()->name, "ResultSuccess");
  EXPECT_TRUE(game->ShownResult()->param().endBattleData) << "it shows the quest's reply";
  driver.Tap("OK");
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneQuest")); }, "the quest map");
  EXPECT_TRUE(TAVRO::SceneBattle::CurrentOption().IsWin);
}

TEST_F(QuestPlayTest, ALostQuestPlayIsReportedAsALoss) {
  LaunchFromTheQuest();
  WaitForTheEnd();
  EXPECT_EQ(Game()->currentState(), Main::State::GameContinue);
  driver.WaitUntil([&] { return server.Count(QuestEndBattle::kPath) == 1; }, "the report");
  EXPECT_EQ(server.LastBody<QuestEndBattle>().result_type, 2);
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneQuest")); }, "the quest map");
  EXPECT_FALSE(TAVRO::SceneBattle::CurrentOption().IsWin);
}

}  // namespace
