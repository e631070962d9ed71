// A new player who will not take the terms of the whole game plays its open test instead, by taps:
// the open test's own terms, its rules and play settings, a stage struck lane by lane as its notes
// arrive, the result and the questionnaire, whose answer goes to the result log; then the test
// period ends.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "content/localize/localize_manager.h"
#include "engine/base/files.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scenes.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "tests/support/game_test.h"
#include "title/open_test/modal_web_view_qn.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::NotesData;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::TimingType;
using NotesType = TAVRO::RhythmGame::MusicScoreSO::NotesType;
using ::testing::HasSubstr;

/// A stage of about ninety seconds, its result and the way there.
constexpr float kStageSeconds = 240;
/// How often a finger strikes a barrage: well above the taps it demands.
constexpr double kBarrageTapSeconds = 0.1;
constexpr double kFrame = engine::HeadlessHost::kFrameSeconds;
/// A hold ends by itself once held to its end, so the finger stays a moment longer: lifted in the
/// frame before, the hold would break.
constexpr double kHoldOverrunSeconds = 2 * kFrame;

/// A finger's move on a lane at a moment of the song, in seconds.
struct LaneMove {
  double time;
  NotesLaneType lane;
  bool press;
};

/// What a player who reads the chart does: each note tapped on its lane at its moment, a hold
/// pressed through to its end, both lanes at once for a double note, the top lane struck over and
/// over through a barrage. A tap lifts again in the next frame.
std::vector<LaneMove> MovesFor(const std::vector<Shared<const NotesData>>& notes) {
  std::vector<LaneMove> moves;
  const auto tap = [&](double time, NotesLaneType lane) {
    moves.push_back({time, lane, true});
    moves.push_back({time, lane, false});
  };
  double barrageStart = 0;
  for (const Shared<const NotesData>& note : notes) {
    switch (note->notesType) {
      case NotesType::BeginLongTap:
      case NotesType::LongTapNotesStart:
        moves.push_back({note->time, note->lane, true});
        break;
      case NotesType::EndLongTap:
      case NotesType::LongTapNotesEnd:
        moves.push_back({note->time + kHoldOverrunSeconds, note->lane, false});
        break;
      case NotesType::MultiTap:
      case NotesType::MultiTapNotes:
        tap(note->time, NotesLaneType::Top);
        tap(note->time, NotesLaneType::Bottom);
        break;
      case NotesType::BeginBarrage:
      case NotesType::BarrageNotesStart:
        barrageStart = note->time;
        break;
      case NotesType::EndBarrage:
      case NotesType::BarrageNotesEnd:
        for (double time = barrageStart; time < note->time; time += kBarrageTapSeconds)
          tap(time, NotesLaneType::Top);
        break;
      // A hold's combo points count by themselves; the boss comes and goes without a tap.
      case NotesType::ComboUp:
      case NotesType::ComboUpNotes:
      case NotesType::BossEntering:
      case NotesType::BossExiting:
        break;
      default:
        tap(note->time, note->lane);
        break;
    }
  }
  std::ranges::stable_sort(moves, {}, &LaneMove::time);
  return moves;
}

class OpenTestJourneyTest : public GameTest {
 protected:
  static Ref<Main> Game() {
    const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
    return scene ? scene->GetComponent<Main>() : nullptr;
  }

  void DeclineTheGamesTerms() {
    ReachTitle(SampleAccount::New());
    driver.Tap("GameStart");
    driver.Tap("Modal_TermsOfService/No");
    driver.Tap(ByText(LocalizeManager::Get("TITLE_MODAL_DISAGREE_BUTTON")));
    driver.WaitUntil([this] { return driver.IsTappable("Title/Buttons/Start"); },
                     "the open test's title");
  }

  void ChooseAndPlay(const char* difficulty, const char* tapAreas) {
    for (int page = 0; page < 3; ++page) driver.Tap("Next");
    driver.Tap(difficulty);
    driver.Tap(tapAreas);
    driver.Tap("Buttons/Start");
    driver.WaitUntil([] { return Game() && Game()->currentState() == Main::State::GameMain; },
                     "the stage");
  }

  /// Where the song is as the player hears it, in seconds; the lead-in's clock before it starts.
  static double SongPosition(const Main& game) {
    if (game.bgmPlayInfo().status() != engine::CuePlayback::Status::Playing)
      return game.elapsedTime();
    return static_cast<double>(game.bgmPlayInfo().GetTime()) / 1000;
  }

  /// Fingers on the two tap areas, each move made in the frame the song reaches its moment, one
  /// move a frame, as a hand would. A finger that lands takes the lowest number free, as a phone
  /// numbers them: a lone finger is always the first.
  void PlayByTaps() {
    const Ref<Main> game = Game();
    const std::vector<LaneMove> moves =
        MovesFor(game->notesManager()->musicalScoreData().notesDataList);
    const Vec2 areas[] = {driver.Locate("TopBottom/Top"), driver.Locate("TopBottom/Bottom")};
    constexpr int kLifted = -1;
    int fingerOn[] = {kLifted, kLifted};
    auto next = moves.begin();
    for (int frame = 0; frame < kStageSeconds / kFrame; ++frame) {
      if (game->currentState() != Main::State::GameMain) break;
      if (next == moves.end() || next->time > SongPosition(*game) + kFrame) {
        driver.Frames(1);
        continue;
      }
      const int lane = next->lane == NotesLaneType::Top ? 0 : 1;
      int& finger = fingerOn[lane];
      if (next->press && finger == kLifted) {
        finger = fingerOn[1 - lane] == 0 ? 1 : 0;
        driver.Press(areas[lane], finger);
      } else if (!next->press && finger != kLifted) {
        driver.Release(std::exchange(finger, kLifted));
      }
      ++next;
    }
    EXPECT_EQ(next, moves.end()) << "the song ended before the player's last move";
  }

  void AnswerTheQuestionnaire(const std::string& answer) {
    driver.Tap("Questionnaire");
    driver.Tap(ByText(answer));
    while (!driver.IsTappable("SendRow/Send")) driver.Drag("PageScroll", {0, 400});
    driver.Tap("SendRow/Send");
  }
};

TEST_F(OpenTestJourneyTest, ADeclinedGamePlaysTheOpenTestToItsQuestionnaireUntilTheTestEnds) {
  driver.timeLimit = kStageSeconds;
  DeclineTheGamesTerms();
  driver.Tap("Title/Buttons/Start");
  driver.Tap("Modal_TermsOfService(Clone)/Card/Ok");
  ChooseAndPlay("Difficulty3", "TapType2");
  EXPECT_EQ(Game()->LoadedMusicScore()->name, "20220518_HARD中ボス");
  EXPECT_EQ(TAVRO::RhythmGame::RhythmGameOption::option().tapSettingForOpenTest, 1)
      << "the tap areas chosen";
  PlayByTaps();
  driver.WaitUntil([] { return static_cast<bool>(Game()->ShownResult()); }, "the result");
  ASSERT_FALSE(Game()->notesManager()->autoPerformance());
  const std::map<TimingType, int>& judged = Game()->beatResults();
  const int notes = Game()->LoadedMusicScore()->GetMaxCombo();
  EXPECT_GE(judged.at(TimingType::Perfect), notes * 9 / 10) << "the notes struck on time";
  EXPECT_EQ(judged.at(TimingType::Miss), 0);
  // The result's rows count in five digits.
  driver.WaitFor(ByText(fmt::format("{:05}", judged.at(TimingType::Perfect))));
  driver.Tap("OK");
  driver.WaitFor("WindowSelect/Choices/Questionnaire");
  EXPECT_EQ(server.Count("test/postLog"), 1) << "the play's log went to the server";

  AnswerTheQuestionnaire("Just right");
  const Path log = TAVRO::Modal::Modal_WebView_QN::ResultLogPath();
  driver.WaitUntil([&] { return ReadFile(log).has_value(); }, "the answer in the log");
  EXPECT_THAT(*ReadFile(log), HasSubstr("\tdifficulty=right&again=&comment=\tPlayTime:"));
  EXPECT_THAT(*ReadFile(log), HasSubstr("\tDifficulty:HARD\t"));
  driver.Tap("Modal_WebView_QN/Card/Close");
  driver.WaitUntilGone("Modal_WebView_QN/Card/Close");

  // The test period is over: the window's buttons say so and stay where they are.
  server.Fail("test/getStatus", Fault::Status(TAVRO::Network::AppStatus::Maintenance),
              TestServer::kAlways);
  driver.Tap("WindowDifficulty");
  driver.WaitFor(ByText("The open test has ended."));
  driver.Tap(ByText("OK"));
  EXPECT_TRUE(driver.IsVisible("WindowSelect"));
  EXPECT_EQ(server.Count("test/getStatus"), 3) << "the start, the questionnaire and this";
}

}  // namespace
