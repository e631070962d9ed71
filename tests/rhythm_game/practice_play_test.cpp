#include <gmock/gmock.h>

#include "engine/base/preferences.h"
#include "rhythm_game/music_score_util.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/ui/practice_menu_ui.h"
#include "rhythm_game/ui/result/result_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::MusicScoreUtil;
using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::UI::ResultUI;
using ::testing::EndsWith;
using ::testing::HasSubstr;

constexpr int kHardMiddleBoss = 2;

int ComboMarks(const TAVRO::RhythmGame::MusicScoreSO& chart) {
  int marks = 0;
  for (const auto& row : chart.paramList)
    marks += (row.topLaneNotesType == 12) + (row.bottomLaneNotesType == 12);
  return marks;
}

int Judged(const Main& game) {
  int count = 0;
  for (const auto& [timing, n] : game.beatResults()) count += n;
  return count;
}

TEST_F(RhythmGameTest, AnAllPerfectPlayOfTheHardChartFeversRanksSAndLogsOnce) {
  constexpr int kEarlierBest = 1000;
  Preferences::SetInt("HIGH_SCORE2", kEarlierBest);
  LaunchPractice(kHardMiddleBoss);
  const Ref<Main> game = Game();
  EXPECT_EQ(game->elapsedTime(), 0) << "its first note needs no lead-in";
  game->notesManager()->SetAutoPerformanceFlg(true);

  driver.WaitUntil([&] { return game->isFever(); }, "the fever");
  // Full, less the drain of the frame in which it filled.
  EXPECT_NEAR(game->feverGaugeCount(), Main::FeverGaugeMax, 0.5f);
  // 100 Perfect notes at 2 each; a hold's combo marks are Perfect too but bring no fever.
  const int perfects = game->beatResults().at(TimingType::Perfect);
  EXPECT_GE(perfects, 100);
  EXPECT_LE(perfects, 100 + ComboMarks(*game->LoadedMusicScore()));
  EXPECT_EQ(Judged(*game), perfects);
  const float feverFrom = game->elapsedTime();
  Shot("rhythm_play_fever");
  driver.WaitUntil([&] { return !game->isFever(); }, "the fever to end");
  EXPECT_NEAR(game->elapsedTime() - feverFrom, Main::FeverTimeLimit, 0.05f);

  WaitForTheEnd();
  EXPECT_EQ(game->currentState(), Main::State::GameEnd);
  EXPECT_EQ(game->beatResults().at(TimingType::Miss), 0);
  EXPECT_EQ(MusicScoreUtil::CalcCurrentResultRank(*game->LoadedMusicScore(), game->score()),
            MusicScoreUtil::ResultRank::RankS);
  driver.WaitUntil([&] { return static_cast<bool>(game->ShownResult()); }, "the result");
  const Ref<ResultUI> result = game->ShownResult();
  EXPECT_EQ(result->gameObject()->name, "ResultSuccess");
  EXPECT_EQ(result->param().highScore, kEarlierBest) << "the best from before the play";
  EXPECT_EQ(Main::HighScore(kHardMiddleBoss), game->score()) << "stored before it shows";
  EXPECT_TRUE(result->param().isFullCombo);
  driver.WaitUntil([&] { return result->state() == ResultUI::State::Wait; }, "the count");
  EXPECT_TRUE(driver.IsVisible("NewRecord"));
  EXPECT_TRUE(driver.IsVisible("FullCombo"));
  Shot("rhythm_result_cleared");
  EXPECT_FALSE(game->PracticeMenu()->IsOpen()) << "the menu waits for the result";
  driver.Tap("OK");
  driver.WaitUntil([&] { return game->PracticeMenu()->IsOpen(); }, "the practice menu");
  EXPECT_TRUE(driver.IsVisible("WindowSelect")) << "a finished play is offered another";
  EXPECT_FALSE(driver.IsVisible("DifficultySelect"));

  const auto logs = PostedLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_THAT(logs[0], HasSubstr("\tDifficulty:HARD\t"));
  EXPECT_THAT(logs[0], HasSubstr("\tPlayCount:NORMAL1:0 NORMAL2:0 HARD1:0 HARD2:1 VERYHARD:0 \t"));
  EXPECT_THAT(logs[0], HasSubstr("{mesc:2000 timing:Perfect} "));
  EXPECT_THAT(logs[0], EndsWith("\tGameOver:"));
  EXPECT_EQ(Preferences::GetInt("HARD2"), 1);
}

TEST_F(RhythmGameTest, WithoutTapsTheLifeRunsOutAndTheLogEndsAtTheLastNote) {
  LaunchPractice(kHardMiddleBoss);
  const Ref<Main> game = Game();
  WaitForTheEnd();
  EXPECT_EQ(game->currentState(), Main::State::GameContinue);
  EXPECT_EQ(game->playerHP(), 0);
  driver.WaitUntil([&] { return driver.IsVisible("GameOver"); }, "the game over");
  driver.Seconds(1);
  Shot("rhythm_game_over");
  driver.WaitUntil([&] { return game->PracticeMenu()->IsOpen(); }, "the practice menu");
  EXPECT_TRUE(driver.IsVisible("DifficultySelect"));
  EXPECT_FALSE(game->ShownResult()) << "a game over shows no result";

  const auto logs = PostedLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_THAT(logs[0], HasSubstr("\tHealth:0/50\t"));
  EXPECT_THAT(logs[0], ::testing::ContainsRegex("\tGameOver:00:[0-9][0-9]:[0-9][0-9][0-9]$"));
  EXPECT_EQ(Main::HighScore(kHardMiddleBoss), 0) << "a game over keeps the best score";
}

}  // namespace
