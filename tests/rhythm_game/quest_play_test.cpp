#include <gmock/gmock.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/camera_blur.h"
#include "dance_battle/entry.h"
#include "engine/audio/cue_sheet.h"
#include "engine/base/preferences.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "quest/map/quest_system.h"
#include "rhythm_game/music_score_util.h"
#include "rhythm_game/notes/boss_enemy_notes.h"
#include "rhythm_game/notes/long_tap_notes.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/notes/notes_types.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/result/result_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::Network::ResponseCache;
using TAVRO::Network::Api::QuestEndBattle;
using TAVRO::Network::Response::MasterMusicScore;
using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::MoveType;
using TAVRO::RhythmGame::MusicScoreSO;
using TAVRO::RhythmGame::MusicScoreUtil;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::RhythmGameOption;
using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::Notes::BossEnemyNotes;
using TAVRO::RhythmGame::Notes::NotesObject;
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

/// Whether a note flies a curved or bouncing path.
bool IsFlying(const Ref<NotesObject>& note) {
  const MoveType move = note->CurrentNotesData()->moveType;
  return move == MoveType::Curve || move == MoveType::ReverseCurve || move == MoveType::Bound;
}

/// The name of the path a note was made on.
std::string PathOf(const Ref<NotesObject>& note) {
  return note->transform()->parent()->parent()->gameObject()->name;
}

/// Follows the notes that fly a path, frame by frame from the frame each comes onto the field:
/// where each starts against its lane, whether it closes on its lane's height and never turns back
/// to the right, whether its shadow keeps to the lane, and how far from its hit mark it is in the
/// frame it is struck.
class FlightLog {
 public:
  struct Flight {
    Ref<NotesObject> note;
    Shared<const TAVRO::RhythmGame::NotesData> row;
    std::string path;
    bool seen = false;
    bool ended = false;
    bool concluded = false;
    /// The picture's height over its lane's hit mark when it set out (negative: below).
    float startOverLane = 0;
    float mostOffLane = 0;
    bool closesSteadily = true;
    bool neverTurnsBack = true;
    float shadowDrift = 0;
    bool struck = false;
    float offMarkWhenStruck = 0;

    /// In the field's own units.
    static Vec3 OnTheField(Vec3 world) {
      return GameObject::Find("Field")->transform()->InverseTransformPoint(world);
    }
    Vec3 picture() const { return OnTheField(note->transform()->Find("Lift/Picture")->position()); }
    Vec3 mark() const {
      const char* lane = row->lane == NotesLaneType::Top ? "HitTop/Point" : "HitBottom/Point";
      return OnTheField(GameObject::Find("Field")->transform()->Find(lane)->position());
    }
    float shadowY() const { return OnTheField(note->Shadow()->position()).y; }

    Vec3 last{};
    float shadowStart = 0;
  };

  explicit FlightLog(Ref<TAVRO::RhythmGame::NotesManager> notes) : notes_(std::move(notes)) {}
  /// Once a frame.
  void Sample() {
    for (const Ref<NotesObject>& note : notes_->NotesList()) {
      const bool known =
          std::ranges::any_of(flights_, [&](const Flight& flight) { return flight.note == note; });
      if (!known && IsFlying(note))
        flights_.push_back({note, note->CurrentNotesData(), PathOf(note)});
    }
    for (Flight& flight : flights_) Sample(flight);
  }
  /// Once `count` flights have been seen.
  bool AllConcluded(size_t count) const {
    return flights_.size() == count &&
           std::ranges::all_of(flights_, [](const Flight& flight) { return flight.concluded; });
  }
  const std::vector<Flight>& flights() const { return flights_; }

 private:
  static void Sample(Flight& flight) {
    if (flight.concluded) return;
    const Ref<NotesObject>& note = flight.note;
    if (!note) {
      // The field lets a note go once it has stopped and hidden; a passed one runs on first.
      flight.concluded = true;
      flight.struck = flight.ended;
      return;
    }
    const Vec3 at = flight.picture();
    if (note->isMoving() && !note->isEnded()) {
      const float over = at.y - flight.mark().y;
      if (!flight.seen) {
        flight.seen = true;
        flight.startOverLane = over;
        flight.shadowStart = flight.shadowY();
      } else {
        flight.closesSteadily &=
            std::abs(over) <= std::abs(flight.last.y - flight.mark().y) + 0.01f;
        flight.neverTurnsBack &= at.x <= flight.last.x;
      }
      flight.mostOffLane = std::max(flight.mostOffLane, std::abs(over));
      flight.shadowDrift =
          std::max(flight.shadowDrift, std::abs(flight.shadowY() - flight.shadowStart));
      flight.last = at;
    } else if (flight.seen && note->isEnded() && !flight.ended) {
      flight.ended = true;
      flight.offMarkWhenStruck = glm::length(Vec2(at) - Vec2(flight.mark()));
    } else if (flight.ended) {
      // A struck note has stopped by the next frame, where it was struck; a passed one runs on.
      flight.concluded = true;
      flight.struck = !note->isMoving();
    }
  }

  Ref<TAVRO::RhythmGame::NotesManager> notes_;
  std::vector<Flight> flights_;
};

/// A little more than a note of speed factor 1 covers in a frame: how far past its mark a note
/// may be in the frame it is struck.
float OneFrameOfTravel() {
  constexpr float kFrame = 1.0f / 60;
  constexpr float kMargin = 1.1f;
  return TAVRO::RhythmGame::NotesManager::MoveDistancePerSeconds() * kFrame * kMargin;
}

std::string ShownText(const Ref<GameObject>& root, const std::string& path) {
  return root->transform()->Find(path)->GetComponent<Text>()->text;
}

/// The shown tap hints of the scene, as they read.
std::vector<std::string> TapHints() {
  std::vector<std::string> hints;
  for (const Ref<Text>& text : GameObject::Find("RhythmCanvas")->GetComponentsInChildren<Text>()) {
    if (text->key.starts_with("RHYTHM_TAP_HINT")) hints.push_back(text->text);
  }
  return hints;
}

/// The ways out of a play: a quest's three to the quest map, and a practice play started over
/// from its menu and then left for the title.
enum class WayOut { Retire, GameOver, BackFromTheResult, Restart };

struct LeaveRoute {
  const char* name;
  WayOut way;
};

const LeaveRoute kLeaveRoutes[] = {{"retire", WayOut::Retire},
                                   {"game over", WayOut::GameOver},
                                   {"back from the result", WayOut::BackFromTheResult},
                                   {"restart", WayOut::Restart}};

/// The rest of the app runs at this rate; only a play asks for more.
constexpr int kAppFrameRate = 30;
constexpr int kPracticeChart = 4;

class QuestPlayTest : public RhythmGameTest {
 protected:
  void WaitForTheResultsOK() {
    driver.WaitUntil(
        [] {
          return Game()->ShownResult() && Game()->ShownResult()->state() == ResultUI::State::Wait;
        },
        "the result");
  }

  /// A tap note that went by unplayed, which hurts the runner.
  static TAVRO::RhythmGame::OnBeatNotesResult PassedTapNote() {
    TAVRO::RhythmGame::OnBeatNotesResult missed;
    missed.resultType = TAVRO::RhythmGame::OnBeatNotesResult::ResultType::Pass;
    missed.timing = TimingType::Miss;
    auto tapNote = MakeShared<TAVRO::RhythmGame::NotesData>();
    tapNote->notesType = MusicScoreSO::NotesType::Normal;
    missed.notesData = tapNote;
    return missed;
  }

  /// From a running play; a game over is what an unplayed song comes to.
  void LeaveBy(WayOut way) {
    switch (way) {
      case WayOut::Retire:
        RetireFromThePause();
        break;
      case WayOut::GameOver:
        WaitForTheResultsOK();
        driver.Tap("OK");
        break;
      case WayOut::BackFromTheResult:
        Game()->notesManager()->SetAutoPerformanceFlg(true);
        WaitForTheResultsOK();
        driver.Tap("OK");
        break;
      case WayOut::Restart:
        StartOverAndLeave();
        break;
    }
  }

  /// The cue sheet of the running play's song.
  static std::string PlaySheet() {
    const auto sheet = RhythmGameOption::MusicSheetName(Game()->LoadedMusicScore()->soundID);
    return sheet ? *sheet : std::string();
  }

  void RetireFromThePause() {
    driver.Seconds(2);
    driver.Tap("PauseButton");
    driver.WaitUntil([] { return Game()->isPause(); }, "the pause window");
    driver.Tap("Retire");
  }

  void RetireToThePracticeMenu() {
    RetireFromThePause();
    driver.WaitUntil([] { return EndMenuShows(Main::E_Display::DifficultySelect); },
                     "the end menu");
  }

  /// The play started over holds the play's settings though the one it replaces is torn down.
  void StartOverAndLeave() {
    RetireToThePracticeMenu();
    const Ref<Main> first = Game();
    driver.Tap("Modal_Tutorial_QN/Start");
    driver.WaitUntil(
        [&] {
          const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
          return !first && scene &&
                 scene->GetComponent<Main>()->currentState() == Main::State::GameMain;
        },
        "the play to begin again");
    EXPECT_EQ(Screen::targetFrameRate(), Main::TargetFrameRate) << "in the play started over";
    EXPECT_TRUE(Input::multiTouchEnabled()) << "in the play started over";
    EXPECT_TRUE(CueSheet::Find(PlaySheet())) << "in the play started over";
    RetireToThePracticeMenu();
    LeaveTheEndMenu();
  }

  void LaunchFor(WayOut way) {
    if (way == WayOut::Restart)
      LaunchPractice(kPracticeChart);
    else
      LaunchFromTheQuest();
  }

  void LaunchFromTheQuest(int stage = kStage, const std::string& chart = {}) {
    RhythmGameTest::LaunchFromTheQuest(stage, chart);
  }

  static const char* Destination(WayOut way) {
    return way == WayOut::Restart ? "SceneTitle_QN" : "SceneQuest";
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
  EXPECT_FALSE(game->ModalTutorial()->activeSelf()) << "nor offers the practice start";
  driver.WaitUntil([&] { return static_cast<bool>(game->ShownResult()); }, "the result");
  EXPECT_EQ(game->ShownResult()->gameObject()->name, "ResultSuccess");
  EXPECT_TRUE(game->ShownResult()->param().endBattleData) << "it shows the quest's reply";
  // Its header names the quest's part, chart row and music, not practice chart 1 ("HARD 1-4")
  // whose key the master row's id shares; its first play is its best.
  const Ref<GameObject> shown = game->ShownResult()->gameObject();
  EXPECT_EQ(ShownText(shown, "Card/Header/Titles/Stage"), "1-4 First Rehearsal");
  EXPECT_EQ(ShownText(shown, "Card/Header/Difficulty/Label"), "NORMAL");
  EXPECT_EQ(ShownText(shown, "Card/Header/Titles/Music"), "Footlights");
  EXPECT_EQ(game->ShownResult()->param().highScore, 0);
  EXPECT_TRUE(
      shown->transform()->Find("Card/HighScoreBlock/NewRecord")->gameObject()->activeSelf());
  // The count is the whole presentation: the screen then waits for the player.
  driver.WaitUntil([&] { return game->ShownResult()->IsEnded(ResultUI::State::Score); },
                   "the count");
  EXPECT_EQ(game->ShownResult()->state(), ResultUI::State::Wait);
  driver.Seconds(1.5f);
  EXPECT_FALSE(game->ShownResult()->IsEnded(ResultUI::State::Reward));
  EXPECT_FALSE(driver.IsVisible("ResultSuccess/Card/PlayerExp"));
  Shot("rhythm_quest_result");
  driver.Tap("OK");
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneQuest")); }, "the quest map");
  EXPECT_TRUE(TAVRO::SceneBattle::CurrentOption().IsWin);
  EXPECT_EQ(Preferences::GetInt("QUEST_HIGH_SCORE1"), body.score) << "kept for the next play";
  EXPECT_EQ(Main::HighScore(1), 0) << "practice chart 1's best is not touched";
}

// The preparation loads the play with UI input off; the play's first note still takes a tap.
TEST_F(QuestPlayTest, APlayHandedOverWithInputOffTakesTheFirstNotesTap) {
  driver.Frames(1);  // The input switch finds its dispatcher once it has started.
  EventSystemInstance::SetEnabled(false);
  ASSERT_FALSE(EventSystemInstance::Enabled());
  LaunchFromTheQuest();
  const Ref<Main> game = Game();
  // The earliest note on the field that a tap can take, once it is there.
  Ref<TAVRO::RhythmGame::Notes::NotesObject> first;
  driver.WaitUntil(
      [&] {
        for (const auto& note : game->notesManager()->NotesList()) {
          if (note->IsCheckOnBeat() &&
              (!first || note->CurrentNotesData()->time < first->CurrentNotesData()->time))
            first = note;
        }
        return first && first->GetCurrentTiming() == TimingType::Perfect;
      },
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

TEST_F(QuestPlayTest, ASecondQuestPlayInOneRunReadsItsTapHintsAndEndsWithItsSong) {
  const std::vector<std::string> kHints = {"Top lane", "Bottom lane"};
  for (int play = 0; play < 2; ++play) {
    LaunchFromTheQuest();
    EXPECT_EQ(TapHints(), kHints) << "play " << play + 1;
    LeaveBy(WayOut::BackFromTheResult);
    driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneQuest")); }, "the quest map");
  }
}

TEST_F(QuestPlayTest, EveryWayOutOfAPlayLeavesTheNextSceneFreeToUse) {
  for (const LeaveRoute& route : kLeaveRoutes) {
    SCOPED_TRACE(route.name);
    LaunchFor(route.way);
    const std::string sheet = PlaySheet();
    ASSERT_FALSE(sheet.empty());
    LeaveBy(route.way);
    const char* destination = Destination(route.way);
    driver.WaitUntil([&] { return !Scenes::Find("SceneRhythmGame") && Scenes::Find(destination); },
                     destination);
    driver.Frames(2);
    EXPECT_EQ(Time::timeScale(), 1) << "a stuck time scale";
    EXPECT_EQ(Screen::targetFrameRate(), kAppFrameRate);
    EXPECT_FALSE(Input::multiTouchEnabled()) << "multi-touch left on";
    EXPECT_FALSE(CueSheet::Find(sheet)) << "the song's cue sheet left loaded";
    EXPECT_FALSE(CameraBlur::IsInstance() && CameraBlur::Instance()->IsEnable()) << "a blur";
    ExpectNothingHeld();
  }
}

TEST_F(QuestPlayTest, DamageAfterTheSongHasEndedStartsNoGameOver) {
  LaunchFromTheQuest();
  const Ref<Main> game = Game();
  game->notesManager()->SetAutoPerformanceFlg(true);
  WaitForTheEnd();
  ASSERT_EQ(game->currentState(), Main::State::GameEnd);
  // The notes run on past the end; a tap note that passes unplayed then hurts the runner.
  TAVRO::RhythmGame::OnBeatNotesResult missed = PassedTapNote();
  while (game->playerHP() > 0) {
    const int before = game->playerHP();
    game->notesManager()->onBeatAction(missed);
    ASSERT_LT(game->playerHP(), before) << "a missed note hurts";
  }
  driver.Frames(2);
  EXPECT_EQ(game->currentState(), Main::State::GameEnd);
  WaitForTheResultsOK();
  EXPECT_EQ(server.Count(QuestEndBattle::kPath), 1);
  EXPECT_EQ(server.LastBody<QuestEndBattle>().result_type, 1) << "the song was played through";
}

/// A song whose life runs out has spent its AP: the failed result says how much and where to try
/// again, and the play is reported lost whatever its score had reached.
TEST_F(QuestPlayTest, AQuestSongThatRunsOutOfLifeShowsItsFailedResultWithTheAPItTook) {
  LaunchFromTheQuest();
  const Ref<Main> game = Game();
  // A good start, past rank C, before the taps stop: the game over still loses.
  game->notesManager()->SetAutoPerformanceFlg(true);
  const float rankC = MusicScoreUtil::ResultRankBorderRates().at(MusicScoreUtil::ResultRank::RankC);
  const int rankCScore =
      static_cast<int>(rankC * MusicScoreUtil::CalcAllPerfectScore(*game->LoadedMusicScore()));
  driver.WaitUntil([&] { return game->score() >= rankCScore; }, "a score past rank C");
  game->notesManager()->SetAutoPerformanceFlg(false);
  // Then a run of passed notes, as from a player who stopped tapping on a dense stretch.
  TAVRO::RhythmGame::OnBeatNotesResult missed = PassedTapNote();
  while (game->playerHP() > 0) game->notesManager()->onBeatAction(missed);
  WaitForTheEnd();
  EXPECT_EQ(game->currentState(), Main::State::GameContinue);
  WaitForTheResultsOK();
  EXPECT_EQ(game->ShownResult()->gameObject()->name, "ResultFailed");
  EXPECT_TRUE(driver.IsVisible("ResultFailed/EmblemD(Clone)")) << "a failed play ranks lowest";
  EXPECT_FALSE(driver.IsVisible("ResultFailed/Card/HighScoreBlock/NewRecord"))
      << "a lost song sets no record, though it is the chart's first play";
  EXPECT_EQ(Preferences::GetInt("QUEST_HIGH_SCORE1"), 0) << "nor stores its score as the best";
  EXPECT_THAT(ShownText(game->ShownResult()->gameObject(), "Card/HighScoreBlock/Value/Score"),
              ::testing::Not(::testing::HasSubstr(std::to_string(game->score()))))
      << "nor shows it as one";
  EXPECT_EQ(server.Count(QuestEndBattle::kPath), 1);
  EXPECT_EQ(server.LastBody<QuestEndBattle>().result_type, 2);
  const int cost = RhythmGameOption::option().battleStage->cost_ap;
  ASSERT_GT(cost, 0);
  EXPECT_TRUE(driver.IsVisible(
      ByText(Format(TAVRO::Localize::LocalizeManager::Get("RHYTHM_RESULT_QUEST_LOSS"), cost))));
  Shot("rhythm_quest_game_over");
  driver.Tap("OK");
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneQuest")); }, "the quest map");
  EXPECT_FALSE(TAVRO::SceneBattle::CurrentOption().IsWin);
}

/// A song played through is a finished play whatever its rank: its score stands as the chart's
/// best, as a practice song's does, though the quest counts the song lost.
TEST_F(QuestPlayTest, AQuestSongPlayedThroughAtTheLowestRankSetsItsChartsBest) {
  LaunchFromTheQuest();
  const Ref<Main> game = Game();
  // A first few notes struck, then no taps, the life kept up by presents so that the song runs to
  // its end.
  game->notesManager()->SetAutoPerformanceFlg(true);
  driver.WaitUntil([&] { return game->score() > 0; }, "a first note struck");
  game->notesManager()->SetAutoPerformanceFlg(false);
  TAVRO::RhythmGame::OnBeatNotesResult present;
  present.resultType = TAVRO::RhythmGame::OnBeatNotesResult::ResultType::Hit;
  present.timing = TimingType::Perfect;
  auto healing = MakeShared<TAVRO::RhythmGame::NotesData>();
  healing->notesType = MusicScoreSO::NotesType::HealingNotes;
  present.notesData = healing;
  driver.WaitUntil(
      [&] {
        if (game->currentState() == Main::State::GameMain &&
            game->playerHP() < game->InitPlayerHP())
          game->notesManager()->onBeatAction(present);
        return game->currentState() != Main::State::GameMain;
      },
      "the song's end");
  ASSERT_EQ(game->currentState(), Main::State::GameEnd);
  WaitForTheResultsOK();
  EXPECT_EQ(game->ShownResult()->gameObject()->name, "ResultFailed");
  EXPECT_EQ(server.LastBody<QuestEndBattle>().result_type, 2) << "the quest counts it lost";
  EXPECT_TRUE(driver.IsVisible("ResultFailed/Card/HighScoreBlock/NewRecord"))
      << "the chart's first play is its best";
  ASSERT_GT(game->score(), 0);
  EXPECT_EQ(Preferences::GetInt("QUEST_HIGH_SCORE1"), game->score());
}

TEST_F(QuestPlayTest, ACleanQuestSongShowsNoWordOfLostAP) {
  LaunchFromTheQuest();
  Game()->notesManager()->SetAutoPerformanceFlg(true);
  WaitForTheResultsOK();
  EXPECT_EQ(Game()->ShownResult()->gameObject()->name, "ResultSuccess");
  EXPECT_FALSE(driver.IsVisible("QuestLossNote"));
}

// A chart whose download fails, as the connection drops or the device cannot keep it, is asked
// about with a retry that takes a tap though the preparation handed over with input off; the play
// begins once the chart has come.
TEST_F(QuestPlayTest, AChartThatWouldNotDownloadIsAskedForAgainAndPlays) {
  using TAVRO::Localize::LocalizeManager;
  constexpr const char* kChartBundle = "Android/rhythm/score";
  server.Fail(kChartBundle, Fault::Http500());
  driver.Frames(1);  // The input switch finds its dispatcher once it has started.
  EventSystemInstance::SetEnabled(false);
  StartFromTheQuest(kStage);
  driver.WaitFor(ByText(LocalizeManager::Get("NETWORK_00003")));
  driver.Seconds(0.5f);
  Shot("rhythm_chart_download_failed");
  driver.Tap("Positive");
  WaitForThePlay();
  ASSERT_TRUE(Game()->LoadedMusicScore());
  EXPECT_EQ(Game()->LoadedMusicScore()->name, "score001");
  EXPECT_EQ(server.Count(kChartBundle), 2);
}

TEST_F(QuestPlayTest, AChartInKindCodesAlonePlaysToItsResultWithItsRankBandsEmpty) {
  LaunchFromTheQuest(kStage, kKindCodeChart);
  const Ref<Main> game = Game();
  ASSERT_EQ(game->LoadedMusicScore()->name, kKindCodeChart);
  EXPECT_EQ(MusicScoreUtil::CalcAllPerfectScore(*game->LoadedMusicScore()), 0);
  EXPECT_GT(game->LoadedMusicScore()->GetMaxCombo(), 0);
  EXPECT_EQ(game->notesManager()->NotesList().size(), 34u)
      << "every note of the chart, of every kind and attribute, finds its template";
  // Curves and bounces of the field and of the boss.
  constexpr size_t kFlying = 8;
  FlightLog log(game->notesManager());
  // The boss's figure calls its barrage as it winds up: the call shows before the barrage runs.
  bool barrageCalledInWindUp = false;
  // A boss beaten back hears its knock-back end and waits again.
  using BossState = BossEnemyNotes::State;
  BossState lastBossState = BossState::None;
  std::vector<BossState> waitedAfter;
  const auto sample = [&] {
    log.Sample();
    const auto boss = game->notesManager()->BossEnemy();
    if (!boss) return;
    if (boss->currentState() == BossState::BarrageRushStart)
      barrageCalledInWindUp |=
          boss->transform()->Find("Figure/BarrageMark")->gameObject()->activeSelf();
    if (boss->currentState() == BossState::Wait && lastBossState != BossState::Wait)
      waitedAfter.push_back(lastBossState);
    lastBossState = boss->currentState();
  };
  game->notesManager()->SetAutoPerformanceFlg(true);
  driver.WaitUntil(
      [&] {
        sample();
        return game->elapsedTime() >= 4.6f;
      },
      "the surprise note's run");
  Shot("rhythm_kind_codes_notes");
  // The boss's rush is under way: the field has seen every kind of the chart by now.
  driver.WaitUntil(
      [&] {
        sample();
        return game->elapsedTime() >= 20.8f;
      },
      "the boss's rush");
  EXPECT_GT(game->score(), 0);
  EXPECT_THAT(BandFills(GameObject::Find("RhythmCanvas")), ::testing::ElementsAre(0, 0, 0, 0))
      << "with no all-perfect score the play's bands have no length to fill";
  Shot("rhythm_kind_codes_play");
  driver.WaitUntil(
      [&] {
        sample();
        return log.AllConcluded(kFlying);
      },
      "every curved and bouncing note's moment");
  EXPECT_TRUE(barrageCalledInWindUp);
  EXPECT_THAT(waitedAfter, ::testing::IsSupersetOf({BossState::RushEnd, BossState::BarrageRushEnd}))
      << "the beaten-back boss goes back to waiting after its rush and after its barrage";
  EXPECT_THAT(waitedAfter, ::testing::Not(::testing::Contains(BossState::Exiting)))
      << "a boss walking off is never turned back";
  for (const FlightLog::Flight& flight : log.flights()) {
    const auto& row = *flight.row;
    SCOPED_TRACE(row.time);
    const bool thrown = ToInt(row.notesType) >= ToInt(MusicScoreSO::NotesType::BossEnemyEntering);
    EXPECT_EQ(flight.path.starts_with("Throw"), thrown)
        << "the boss's throws take its own paths, laid out from where it waits";
    if (row.moveType == MoveType::Bound) {
      EXPECT_LT(std::abs(flight.startOverLane), 1) << "a bounce leaves from its lane";
      EXPECT_GT(flight.mostOffLane, 50) << "and hops off it";
    } else {
      EXPECT_GT(std::abs(flight.startOverLane), 100);
      EXPECT_TRUE(flight.closesSteadily);
    }
    EXPECT_TRUE(flight.neverTurnsBack);
    EXPECT_TRUE(flight.struck);
    EXPECT_LT(flight.offMarkWhenStruck, OneFrameOfTravel()) << "struck on its hit mark";
  }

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
  EXPECT_FALSE(game->notesManager()->BossEnemy()->gameObject()->activeSelf())
      << "the boss walked off the screen's right edge and is gone";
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
  // The lanterns the field has brought on so far, in order.
  std::vector<Ref<PendulumNotes>> lanterns;
  const auto lanternsSeen = [&] {
    for (const auto& note : game->notesManager()->NotesList()) {
      const auto lantern = note->GetComponent<PendulumNotes>();
      if (lantern && std::ranges::find(lanterns, lantern) == lanterns.end())
        lanterns.push_back(lantern);
    }
    return lanterns.size();
  };
  game->notesManager()->SetAutoPerformanceFlg(true);

  // The first hangs over the bottom lane; the game plays every other note by itself.
  driver.WaitUntil([&] { return lanternsSeen() >= 1; }, "the first lantern");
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
  driver.WaitUntil([&] { return lanternsSeen() >= 2; }, "the second lantern");
  const Ref<PendulumNotes> second = lanterns[1];
  driver.WaitUntil([&] { return second->isEnded(); }, "the second lantern to pass");
  EXPECT_EQ(game->beatResults().at(TimingType::Miss), 1);
}

TEST_F(QuestPlayTest, TheWaltzsCurvedNotesDropAndRiseOntoTheirLanesAndAreStruckOnTheirMarks) {
  LaunchFromTheQuest(kWaltzStage);
  const Ref<Main> game = Game();
  constexpr size_t kCurved = 6;
  game->notesManager()->SetAutoPerformanceFlg(true);
  FlightLog log(game->notesManager());
  driver.WaitUntil(
      [&] {
        log.Sample();
        if (log.flights().empty()) return false;
        const Ref<NotesObject>& first = log.flights().front().note;
        return first->isMoving() && first->timer() >= first->MoveRequiredTime() * 0.35f;
      },
      "the first curved note a third of the way");
  Shot("rhythm_curve_notes");
  driver.WaitUntil(
      [&] {
        log.Sample();
        return log.AllConcluded(kCurved);
      },
      "every curved note's moment");

  for (const FlightLog::Flight& flight : log.flights()) {
    SCOPED_TRACE(flight.row->time);
    // A note from above flies the path that starts above; the lane names the path's end.
    const bool fromAbove = flight.row->moveType == MoveType::ReverseCurve;
    const bool toTop = flight.row->lane == NotesLaneType::Top;
    EXPECT_EQ(flight.path, std::string("PathCurve") + (fromAbove ? "Top" : "Bottom") + "To" +
                               (toTop ? "Top" : "Bottom"));
    EXPECT_GT(fromAbove ? flight.startOverLane : -flight.startOverLane, 300)
        << "it sets out well off its lane, on the side its path comes from";
    EXPECT_TRUE(flight.closesSteadily);
    EXPECT_TRUE(flight.neverTurnsBack);
    EXPECT_LT(flight.shadowDrift, 0.5f) << "its shadow runs along the lane";
    EXPECT_TRUE(flight.struck);
    EXPECT_LT(flight.offMarkWhenStruck, OneFrameOfTravel()) << "struck on its hit mark";
  }
}

}  // namespace
