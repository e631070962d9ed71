#include <gmock/gmock.h>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/entry.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/slider.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "rhythm_game/music_score_util.h"
#include "rhythm_game/notes/long_tap_notes.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/practice_menu_ui.h"
#include "rhythm_game/ui/result/result_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::Network::ResponseCache;
using TAVRO::Network::Api::QuestEndBattle;
using TAVRO::Network::Response::MasterMusicScore;
using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::MusicScoreUtil;
using TAVRO::RhythmGame::RhythmGameOption;
using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::Notes::PendulumNotes;
using TAVRO::RhythmGame::UI::ResultUI;

constexpr int kStage = 1104;
/// The chapter's boss stage, which plays the waltz with its swinging lanterns.
constexpr int kWaltzStage = 1107;
/// A developers' chart of the sample, written in kind codes alone.
constexpr const char* kKindCodeChart = "kind_codes";

/// How full each rank band under `root` stands.
std::vector<float> BandFills(const Ref<GameObject>& root) {
  std::vector<float> fills;
  for (const Ref<Slider>& slider : root->GetComponentsInChildren<Slider>()) {
    if (slider->gameObject()->name.starts_with("Band")) fills.push_back(slider->normalizedValue());
  }
  return fills;
}

class QuestPlayTest : public RhythmGameTest {
 protected:
  /// The record the battle preparation fills for the stage's battle part; with `chart`, its master
  /// row names that chart instead.
  void LaunchFromTheQuest(int stage = kStage, const std::string& chart = {}) {
    RhythmGameOption::Option launch;
    launch.battleStage = ResponseCache::GetBattleStage(stage);
    ASSERT_TRUE(launch.battleStage);
    launch.musicScore = ResponseCache::GetMasterMusicScore(launch.battleStage->music_score_id);
    ASSERT_TRUE(launch.musicScore);
    if (!chart.empty()) {
      auto row = MakeShared<MasterMusicScore::List>(*launch.musicScore);
      row->music_score_code = chart;
      launch.musicScore = row;
    }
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

// The preparation loads the play with UI input off; the play's first note still takes a tap.
TEST_F(QuestPlayTest, APlayHandedOverWithInputOffTakesTheFirstNotesTap) {
  driver.Frames(1);  // The input switch finds its dispatcher once it has started.
  EventSystemInstance::SetEnabled(false);
  ASSERT_FALSE(EventSystemInstance::Enabled());
  LaunchFromTheQuest();
  const Ref<Main> game = Game();
  Ref<TAVRO::RhythmGame::Notes::NotesObject> first;
  for (const auto& note : game->notesManager()->NotesList()) {
    if (note->IsCheckOnBeat() &&
        (!first || note->CurrentNotesData()->time < first->CurrentNotesData()->time))
      first = note;
  }
  ASSERT_TRUE(first);
  driver.WaitUntil([&] { return first->GetCurrentTiming() == TimingType::Perfect; },
                   "the first note's moment");
  const bool top = first->CurrentNotesData()->lane == TAVRO::RhythmGame::NotesLaneType::Top;
  InputFeed::HoldKey(top ? Key::F : Key::J);
  driver.Frames(1);
  InputFeed::ReleaseKey(top ? Key::F : Key::J);
  driver.Frames(1);
  EXPECT_TRUE(first->isEnded());
  EXPECT_EQ(game->beatResults().at(TimingType::Miss), 0);
  EXPECT_EQ(game->beatResults().at(TimingType::Perfect), 1);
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

TEST_F(QuestPlayTest, AChartInKindCodesAlonePlaysToItsResultWithItsRankBandsEmpty) {
  LaunchFromTheQuest(kStage, kKindCodeChart);
  const Ref<Main> game = Game();
  ASSERT_EQ(game->LoadedMusicScore()->name, kKindCodeChart);
  EXPECT_EQ(MusicScoreUtil::CalcAllPerfectScore(*game->LoadedMusicScore()), 0);
  EXPECT_GT(game->LoadedMusicScore()->GetMaxCombo(), 0);
  EXPECT_EQ(game->notesManager()->NotesList().size(), 26u)
      << "every note of the chart, of every kind and attribute, finds its template";
  game->notesManager()->SetAutoPerformanceFlg(true);
  driver.WaitUntil([&] { return game->elapsedTime() >= 4.6f; }, "the surprise note's run");
  Shot("rhythm_kind_codes_notes");
  // The boss's rush is under way: the field has seen every kind of the chart by now.
  driver.WaitUntil([&] { return game->elapsedTime() >= 20.8f; }, "the boss's rush");
  EXPECT_GT(game->score(), 0);
  EXPECT_THAT(BandFills(GameObject::Find("RhythmCanvas")), ::testing::ElementsAre(0, 0, 0, 0))
      << "with no all-perfect score the play's bands have no length to fill";
  Shot("rhythm_kind_codes_play");

  WaitForTheEnd();
  EXPECT_EQ(game->currentState(), Main::State::GameEnd);
  EXPECT_EQ(MusicScoreUtil::CalcCurrentResultRank(*game->LoadedMusicScore(), game->score()),
            MusicScoreUtil::ResultRank::RankS);
  driver.WaitUntil([&] { return server.Count(QuestEndBattle::kPath) == 1; }, "the report");
  const auto body = server.LastBody<QuestEndBattle>();
  EXPECT_EQ(body.result_type, 1);
  EXPECT_EQ(body.score, game->score());
  EXPECT_EQ(body.star, ToInt(MusicScoreUtil::ResultRank::RankS) + 1);
  driver.WaitUntil([&] { return static_cast<bool>(game->ShownResult()); }, "the result");
  const Ref<ResultUI> result = game->ShownResult();
  EXPECT_EQ(result->gameObject()->name, "ResultSuccess");
  driver.WaitUntil([&] { return result->state() == ResultUI::State::Wait; }, "the count");
  EXPECT_THAT(BandFills(result->gameObject()), ::testing::ElementsAre(0, 0, 0, 0));
  Shot("rhythm_kind_codes_result");
  driver.Tap("OK");
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneQuest")); }, "the quest map");
}

TEST_F(QuestPlayTest, TheWaltzsLanternsSwingThroughTheirMarksAndAreStruckOnTheirLane) {
  LaunchFromTheQuest(kWaltzStage);
  const Ref<Main> game = Game();
  ASSERT_EQ(game->LoadedMusicScore()->name, "score002");
  std::vector<Ref<PendulumNotes>> lanterns;
  for (const auto& note : game->notesManager()->NotesList()) {
    if (const auto lantern = note->GetComponent<PendulumNotes>()) lanterns.push_back(lantern);
  }
  ASSERT_EQ(lanterns.size(), 5u);
  game->notesManager()->SetAutoPerformanceFlg(true);

  // The first hangs over the bottom lane; the game plays every other note by itself.
  const Ref<PendulumNotes> first = lanterns.front();
  driver.WaitUntil(
      [&] { return first->isMoving() && first->timer() >= first->MoveRequiredTime() * 0.6f; },
      "the first lantern's swing");
  Shot("rhythm_pendulum_swing");
  driver.WaitUntil([&] { return first->timer() >= first->MoveRequiredTime() - 0.02f; },
                   "the first lantern's moment");
  InputFeed::HoldKey(Key::J);
  driver.Frames(1);
  InputFeed::ReleaseKey(Key::J);
  driver.Frames(1);
  EXPECT_TRUE(first->isEnded());
  EXPECT_EQ(game->beatResults().at(TimingType::Miss), 0) << "struck, not missed";
  EXPECT_GE(game->beatResults().at(TimingType::Perfect) + game->beatResults().at(TimingType::Great),
            1);

  // The next, left alone, swings past its mark and counts as missed.
  const Ref<PendulumNotes> second = lanterns[1];
  driver.WaitUntil([&] { return second->isEnded(); }, "the second lantern to pass");
  EXPECT_EQ(game->beatResults().at(TimingType::Miss), 1);
}

}  // namespace
