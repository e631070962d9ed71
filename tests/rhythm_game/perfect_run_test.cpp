// A player who strikes every note of a song at its moment, at the frame rates phones run a play
// at: every judgement must be Perfect, whatever the rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/step/frame.h"
#include "rhythm_game/notes/notes_manager.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::NotesData;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::TimingType;
using NotesType = TAVRO::RhythmGame::MusicScoreSO::NotesType;

/// Footlights: single notes on both lanes, a hold with its combo point, double taps and presents.
constexpr int kFootlightsStage = 1104;
/// Longer than the song at any rate.
constexpr int kMostSongSeconds = 150;

/// A finger's move at a moment of the song: F stands for the top lane, J for the bottom one.
struct FingerMove {
  float time;
  Key key;
  bool press;
};

Key KeyOf(NotesLaneType lane) { return lane == NotesLaneType::Top ? Key::F : Key::J; }

/// What a player who hits everything does for the chart's notes. A tap lasts one frame.
std::vector<FingerMove> PerfectMoves(const std::vector<Shared<const NotesData>>& notes,
                                     float frame) {
  std::vector<FingerMove> moves;
  const auto tap = [&](float time, Key key) {
    moves.push_back({time, key, true});
    moves.push_back({time + frame, key, false});
  };
  for (const Shared<const NotesData>& note : notes) {
    const Key key = KeyOf(note->lane);
    switch (note->notesType) {
      case NotesType::BeginLongTap:
      case NotesType::LongTapNotesStart:
        moves.push_back({note->time, key, true});
        break;
      case NotesType::EndLongTap:
      case NotesType::LongTapNotesEnd:
        moves.push_back({note->time, key, false});
        break;
      case NotesType::ComboUp:
      case NotesType::ComboUpNotes:
        break;  // counted by the hold it lies in
      case NotesType::MultiTap:
      case NotesType::MultiTapNotes:
        tap(note->time, Key::F);
        tap(note->time, Key::J);
        break;
      default:
        tap(note->time, key);
        break;
    }
  }
  std::ranges::stable_sort(moves, {}, &FingerMove::time);
  return moves;
}

class PerfectRunTest : public RhythmGameTest, public testing::WithParamInterface<int> {
 protected:
  /// Where the song is as the player hears it, in seconds; the lead-in's clock before it starts.
  static double SongPosition(const Main& game) {
    if (game.bgmPlayInfo().status() != engine::CuePlayback::Status::Playing)
      return game.elapsedTime();
    return static_cast<double>(game.bgmPlayInfo().GetTime()) / 1000;
  }

  /// Frames of `frame` seconds until the song is over. Before each frame the player makes the
  /// moves whose moments fall within it, as a finger would between two frames.
  void PlayThrough(float frame) {
    const Ref<Main> game = Game();
    const std::vector<FingerMove> moves =
        PerfectMoves(game->notesManager()->musicalScoreData().notesDataList, frame);
    auto next = moves.begin();
    const int frames = static_cast<int>(kMostSongSeconds / frame);
    for (int i = 0; i < frames && game->currentState() == Main::State::GameMain; ++i) {
      const double now = SongPosition(*game);
      for (; next != moves.end() && next->time <= now + frame; ++next) {
        if (next->press) {
          InputFeed::HoldKey(next->key);
        } else {
          InputFeed::ReleaseKey(next->key);
        }
      }
      engine::RunFrame(frame);
    }
    EXPECT_EQ(next, moves.end()) << "the song ended before the player's last move";
  }
};

TEST_P(PerfectRunTest, EveryNoteStruckAtItsMomentIsJudgedPerfect) {
  LaunchFromTheQuest(kFootlightsStage);
  const float frame = 1.0f / static_cast<float>(GetParam());
  PlayThrough(frame);
  const Ref<Main> game = Game();
  ASSERT_NE(game->currentState(), Main::State::GameMain) << "the song played to its end";
  const std::map<TimingType, int>& judged = game->beatResults();
  for (const TimingType timing :
       {TimingType::Great, TimingType::Nice, TimingType::Bad, TimingType::Miss}) {
    EXPECT_EQ(judged.at(timing), 0) << ToInt(timing);
  }
  EXPECT_EQ(judged.at(TimingType::Perfect), game->LoadedMusicScore()->GetMaxCombo());
  EXPECT_EQ(game->arrivalComboCount(), game->LoadedMusicScore()->GetMaxCombo());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, PerfectRunTest, testing::Values(60, 30));

}  // namespace
