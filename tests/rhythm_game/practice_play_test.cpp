/*
 * Runs practice charts in the loaded rhythm scene and compares what the player sees with what is
 * stored and logged. The play tests drive frames until a condition on the game holds, so their
 * checks follow the play's own states. Automatic performance stands in for a perfect player, and
 * leaving it off lets the life run out. Tests that must look in before the play begins set the
 * option and load the scene themselves instead of calling LaunchPractice. The game over time and
 * the debug data are tested without a scene, and the data test empties the shared tables when it
 * is done.
 */
#include <gmock/gmock.h>

#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "data/cards/card_data.h"
#include "data/cards/card_data_manager.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "net/response_cache.h"
#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/music_score_util.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/result/result_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"
#include "title/open_test/modal_tutorial_qn.h"
#include "title/open_test/modal_web_view_qn.h"

namespace {

using TAVRO::RhythmGame::EffectUIManager;
using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::MusicScoreUtil;
using TAVRO::RhythmGame::RhythmGameOption;
using TAVRO::RhythmGame::SkillParameter;
using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::UI::ResultUI;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// The practice chart's id, which also ends its preference keys: its best score is under
// HIGH_SCORE2 and its count of starts under HARD2.
constexpr int kHardMiddleBoss = 2;

// Counts by lane and not by row: a row with the mark in both lanes adds 2, as each comparison adds
// 0 or 1.
int ComboMarks(const TAVRO::RhythmGame::MusicScoreSO& chart) {
  int marks = 0;
  for (const auto& row : chart.paramList)
    marks += (row.topLaneNotesType == 12) + (row.bottomLaneNotesType == 12);
  return marks;
}

// Sums the results of every timing, misses included. When the sum equals the Perfect count,
// nothing was judged any other way.
int Judged(const Main& game) {
  int count = 0;
  for (const auto& [timing, n] : game.beatResults()) count += n;
  return count;
}

TEST_F(RhythmGameTest, ThePlayClockStandsOnTheMusicsWholeMilliseconds) {
  LaunchPractice(kHardMiddleBoss);
  const Ref<Main> game = Game();
  const engine::CuePlayback& music = game->bgmPlayInfo();
  // Until the music plays, the clock does not follow its position, so the comparison has to wait
  // for this status.
  driver.WaitUntil([&] { return music.status() == engine::CuePlayback::Status::Playing; },
                   "the music");
  for (int frame = 0; frame < 30; ++frame) {
    driver.Frames(1);
    // The tolerance is a hundredth of a millisecond, so a clock even one whole millisecond away
    // from the music's position fails.
    ASSERT_NEAR(game->elapsedTime(), static_cast<float>(music.GetTime()) * 0.001f, 1e-5f)
        << "frame " << frame;
  }
}

TEST_F(RhythmGameTest, AnAllPerfectPlayOfTheHardChartFeversRanksSAndLogsOnce) {
  constexpr int kEarlierBest = 1000;
  // Stored before the launch, so that the result has an older best to show and the play a record
  // to beat.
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
  // The tally does not tell notes from combo marks, so the chart's whole number of marks gives the
  // upper bound.
  EXPECT_GE(perfects, 100);
  EXPECT_LE(perfects, 100 + ComboMarks(*game->LoadedMusicScore()));
  EXPECT_EQ(Judged(*game), perfects);
  // Taken from the play's clock, so the fever is measured in song time. The 0.05 s allowed below
  // is three frames at 60 a second.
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
  // By now the stored best is already the new score, so the result has to carry the old one
  // itself: 1000 here, while HighScore gives this play's score.
  EXPECT_EQ(result->param().highScore, kEarlierBest) << "the best from before the play";
  EXPECT_EQ(Main::HighScore(kHardMiddleBoss), game->score()) << "stored before it shows";
  EXPECT_TRUE(result->param().isFullCombo);
  // The result's marks are checked once its count has finished and it waits for the player.
  driver.WaitUntil([&] { return result->state() == ResultUI::State::Wait; }, "the count");
  EXPECT_TRUE(driver.IsVisible("NewRecord"));
  EXPECT_TRUE(driver.IsVisible("FullCombo"));
  EXPECT_TRUE(driver.IsVisible("ResultBlur")) << "the play darkens behind the result";
  Shot("rhythm_result_cleared");
  EXPECT_FALSE(game->ModalTutorial()->activeSelf()) << "the menu waits for the result";
  driver.Tap("OK");
  driver.WaitUntil([] { return EndMenuShows(Main::E_Display::WindowSelect); }, "the end menu");
  EXPECT_TRUE(driver.IsVisible("WindowSelect")) << "a finished play is offered another";
  driver.WaitUntilGone("ResultBlur");  // the darkening leaves with the result
  EXPECT_FALSE(driver.IsVisible("DifficultySelect"));
  EXPECT_EQ(game->ModalTutorial()->GetComponent<SceneTitle_QN::Modal_Tutorial_QN>()->ResultData(),
            game->OutputRhythmGameResultLog(true));
  // This deployment names no outside questionnaire: the game's own page asks, and the answer goes
  // to the result log beside the play's.
  driver.Tap("Questionnaire");
  driver.Tap(ByText("Just right"));
  Shot("rhythm_questionnaire");
  while (!driver.IsTappable("SendRow/Send")) driver.Drag("PageScroll", {0, 400});
  driver.Tap("SendRow/Send");
  // Reading the file gives no value until it exists, so its first appearance shows that the answer
  // was written.
  driver.WaitUntil(
      [] { return ReadFile(TAVRO::Modal::Modal_WebView_QN::ResultLogPath()).has_value(); },
      "the answer in the log");
  // Only the difficulty was answered. The other two questions are still written, with nothing
  // after their equals signs.
  EXPECT_THAT(*ReadFile(TAVRO::Modal::Modal_WebView_QN::ResultLogPath()),
              HasSubstr("\tdifficulty=right&again=&comment=\tPlayTime:"));

  // Still a single log after the result, the menu and the questionnaire: the answer adds no second
  // post.
  const auto logs = PostedLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_THAT(logs[0], HasSubstr("\tDifficulty:HARD\t"));
  // The play's own start is already counted, so HARD2 reads 1 in the log of the first play.
  EXPECT_THAT(logs[0], HasSubstr("\tPlayCount:NORMAL1:0 NORMAL2:0 HARD1:0 HARD2:1 VERYHARD:0 \t"));
  EXPECT_THAT(logs[0], HasSubstr("{mesc:2000 timing:Perfect} "));
  // A song played to its end leaves this last field blank. A game over writes its time there, as
  // the next test checks.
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
  // A game over leads to the choice of difficulty, where a finished play gets WindowSelect.
  driver.WaitUntil([] { return EndMenuShows(Main::E_Display::DifficultySelect); }, "the end menu");
  EXPECT_TRUE(driver.IsVisible("DifficultySelect"));
  EXPECT_FALSE(game->ShownResult()) << "a game over shows no result";

  const auto logs = PostedLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_THAT(logs[0], HasSubstr("\tHealth:0/50\t"));
  // The fixed 00 requires the life to run out within the first minute. The last part may have two
  // or three digits because milliseconds are padded only to two, and the $ lets nothing follow.
  EXPECT_THAT(logs[0], ::testing::ContainsRegex("\tGameOver:00:[0-9][0-9]:[0-9][0-9][0-9]?$"));
  EXPECT_EQ(Main::HighScore(kHardMiddleBoss), 0) << "a game over keeps the best score";
}

TEST(PlayLogTest, AGameOverTimeWritesEachPartWithTwoDigitsAtLeast) {
  // The parts are minutes, seconds and milliseconds: 83500 is 1 x 60000 + 23 x 1000 + 500. Padding
  // stops at two digits, so 5 ms becomes 05, 42 ms stays 42 and 500 ms keeps all three.
  for (const auto& [msec, text] : std::vector<std::pair<int, std::string>>{
           {83500, "01:23:500"}, {5, "00:00:05"}, {61042, "01:01:42"}, {600000, "10:00:00"}})
    EXPECT_EQ(Main::GameOverTime(msec), text) << msec;
}

TEST_F(RhythmGameTest, APracticePlayRunsThePracticeTeamWithItsTimedSkills) {
  LaunchPractice(kHardMiddleBoss);
  const Ref<Main> game = Game();
  EXPECT_FALSE(
      GameObject::Find("Field")->transform()->Find("HitLines/Bands")->gameObject()->activeSelf())
      << "a player never sees the developers' timing display";
  game->notesManager()->SetAutoPerformanceFlg(true);
  using Slot = EffectUIManager::RunningCharacterType;
  ASSERT_EQ(game->PlayerCharacters().size(), 4u)
      << "a new player runs with the practice team, and the stage's vehicle";
  EXPECT_EQ(game->CurrentPlayerCharacter(), game->PlayerCharacters().at(ToInt(Slot::Left)));
  EXPECT_EQ(game->CurrentPlayerCharacter()->CharaID(), 1);
  // One fewer than the characters: the three runners bring a skill each, the vehicle none.
  ASSERT_EQ(game->Skills().size(), 3u);
  // Characters 1, 2 and 3 wait 30, 35 and 25 seconds; the right-hand one fires first.
  const SkillParameter& right = *game->Skills()[2];
  EXPECT_EQ(right.CharaID(), 3);
  EXPECT_EQ(right.TriggerType(), SkillParameter::SkillTriggerType::ElapsedTime);
  driver.WaitUntil([&] { return right.IsActive(); }, "the first skill");
  EXPECT_NEAR(game->elapsedTime(), 25, 0.05f);
  // Read as soon as the first skill fires. The next one is due at 30 s, so the queue can hold only
  // this cut-in.
  const auto& cutIns = game->EffectManager()->SkillCutInQueue();
  ASSERT_EQ(cutIns.size(), 1u) << "its cut-in is queued";
  EXPECT_EQ(cutIns.front().charaId, 3);
  EXPECT_FALSE(game->Skills()[0]->IsActive());
  EXPECT_EQ(game->Skills()[0]->MasterSkillData()->trigger_value, 30);
  EXPECT_EQ(game->Skills()[1]->MasterSkillData()->trigger_value, 35);
}

TEST_F(RhythmGameTest, ALoopingEffectOfTheScreenBeforeStopsWhenThePlayLoads) {
  using TAVRO::Util::Sound::SeId;
  TAVRO::Util::Sound::SePlayer::PlaySE(SeId::Select, true);
  // Without this, the check after the launch would also pass if the effect had never begun to
  // play.
  ASSERT_TRUE(::Sound::Manager::IsPlaySe("common001"));
  LaunchPractice(kHardMiddleBoss);
  EXPECT_FALSE(::Sound::Manager::IsPlaySe("common001"));
}

TEST_F(RhythmGameTest, APracticeStartCountsBeforeItsChartIsFetched) {
  // Loads the scene directly, because the test has to see the moment between the count and the
  // chart's arrival.
  RhythmGameOption::SetOptionForOpenTest(kHardMiddleBoss, 0);
  Scenes::Load("SceneRhythmGame");
  driver.WaitUntil([] { return Preferences::GetInt("HARD2") == 1; }, "the start's count");
  EXPECT_FALSE(Game()->LoadedMusicScore()) << "the count comes first";
  // The chart does arrive afterwards and the play begins, so the empty chart above was only a
  // matter of order.
  WaitForThePlay();
}

TEST_F(RhythmGameTest, AChartIdOutsideThePracticeListOpensTheMenu) {
  // The id is refused before a chart is loaded: the state stays at GameStart and the player gets
  // the choice of difficulty instead.
  RhythmGameOption::SetOptionForOpenTest(7, 0);
  Scenes::Load("SceneRhythmGame");
  driver.WaitUntil([] { return EndMenuShows(Main::E_Display::DifficultySelect); }, "the end menu");
  EXPECT_EQ(Game()->currentState(), Main::State::GameStart) << "no play begins";
  EXPECT_FALSE(Game()->LoadedMusicScore());
  EXPECT_TRUE(driver.IsVisible("DifficultySelect"));
}

TEST(RhythmGameTestDataTest, TheDebugDataHoldStrengthenedCardsMemorySkillsAndABossPart) {
  using TAVRO::Data::CardDataManager;
  RhythmGameOption::CreateTestMasterDatas();
  RhythmGameOption::CreateTestCardDatas();
  const auto& tables = TAVRO::Network::ResponseCache::Tables();
  const auto base = CardDataManager::GetCharaCardByCardID(1);
  const auto strong = CardDataManager::GetCharaCardByCardID(4);
  ASSERT_TRUE(base && strong);
  EXPECT_EQ(strong->master_charaCard()->chara_id, 1);
  EXPECT_EQ(strong->master_charaCard()->card_code, "134011");
  // Card 4 is the same character as card 1 with owned values ten times as high. Its master row's
  // maximum is ten times higher again.
  EXPECT_EQ(strong->charaCard->param_pride, 10 * base->charaCard->param_pride);
  EXPECT_EQ(strong->master_charaCard()->max_param_envy, 10 * strong->charaCard->param_envy);
  // Each base card holds 1000 to 7000 once.
  const auto& card = *base->charaCard;
  std::vector<int> values = {card.param_pride, card.param_greed, card.param_envy,
                             card.param_wrath, card.param_lust,  card.param_glutony,
                             card.param_sloth};
  // Which parameter holds which value does not matter here. Sorting accepts any arrangement but
  // still catches a missing or repeated value.
  std::ranges::sort(values);
  EXPECT_EQ(values, (std::vector<int>{1000, 2000, 3000, 4000, 5000, 6000, 7000}));

  const auto memory = CardDataManager::GetMemoryCardByCardID(103);
  ASSERT_TRUE(memory && memory->passive() && memory->passive()->passiveSkill);
  const auto& skill = *memory->passive()->passiveSkill;
  EXPECT_EQ(skill.trigger_type, ToInt(SkillParameter::SkillTriggerType::AchievedPerfects));
  EXPECT_EQ(skill.effect_type, ToInt(SkillParameter::SkillEffectType::ScorePlus));
  EXPECT_EQ(skill.value, 9999);
  EXPECT_EQ(memory->memoryCard->param_greed, 7000);
  // Unlike character card 4, this memory card is stronger only in its master row: 70000 there
  // against 7000 owned.
  const auto strongMemory = CardDataManager::GetMemoryCardByCardID(106);
  ASSERT_TRUE(strongMemory);
  EXPECT_EQ(strongMemory->master_memoryCard()->param_greed, 70000);
  EXPECT_EQ(strongMemory->memoryCard->param_greed, 7000) << "owned cards hold the base values";

  // Follows the links from the boss stage to its score, 4 to 3, and then finds the quest part
  // numbered 4, which comes after part 2 and not part 3.
  const auto boss = tables.GetBattleStage(4);
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->is_boss, 1);
  EXPECT_EQ(boss->music_score_id, 3);
  ASSERT_TRUE(tables.GetMusicScore(3));
  EXPECT_EQ(tables.GetMusicScore(3)->difficulty_type, 3);
  const auto quest = tables.GetQuest(1);
  ASSERT_TRUE(quest);
  const auto part = quest->Get(1)->Get(1)->Get(4);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->prev_id_1, 2);
  EXPECT_EQ(part->part_type, 2);
  EXPECT_EQ(part->part_name, "1-4");
  EXPECT_TRUE(tables.GetMasterPlayerLvFromLv(30));
  // The tables and cards are shared by the whole process, so they are emptied to keep this data
  // out of later tests.
  TAVRO::Network::ResponseCache::Reset();
  CardDataManager::AllReset();
}

}  // namespace

TEST_F(RhythmGameTest, TheDebugTimingDisplayDrawsEachJudgementWindowAsWideAsANoteCrossesIt) {
  // Looks the bands up at each call, since the field does not exist until the scene has loaded.
  const auto bands = [] { return GameObject::Find("Field")->transform()->Find("HitLines/Bands"); };
  RhythmGameOption::SetOptionForOpenTest(kHardMiddleBoss, 0);
  Scenes::Load("SceneRhythmGame");
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("SceneRhythmGame")); },
                   "the scene");
  // Switched on as soon as the scene object exists, ahead of the wait for the play to begin.
  Game()->SetEnableDebugTimingUI(true);
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");
  ASSERT_TRUE(bands()->gameObject()->activeInHierarchy());
  const float speed = TAVRO::RhythmGame::NotesManager::MoveDistancePerSeconds();
  // Either side of the mark: Perfect 60 ms, Great 130, Nice 150, hurdles a tenth of Perfect.
  for (const auto& [band, seconds] : std::vector<std::pair<std::string, float>>{
           {"Perfect", 0.12f}, {"Great", 0.26f}, {"Nice", 0.30f}, {"Hurdle", 0.012f}}) {
    // A window reaches to both sides of the mark, so Perfect's 60 ms make 0.12 s, and a hurdle's 6
    // ms make 0.012 s. Times the notes' speed, that is the distance a note covers while it can be
    // judged so.
    EXPECT_NEAR(bands()->Find(band)->rect().width, seconds * speed, 0.5f) << band;
  }
  Shot("rhythm_debug_timing_bands");
}
