// Holding the lanes: both together, with two keys on a desktop and with two fingers, and a hold
// note held to its end.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "core/ui/button_extention.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/screen_space.h"
#include "rhythm_game/notes/long_tap_notes.h"
#include "rhythm_game/notes/notes_manager.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::Notes::LongTapNotes;

constexpr float kTwoLaneHoldSeconds = 0.5f;
/// Held for half a second at 60 frames a second, each lane hears most of those frames.
constexpr int kTwoLaneHeldFrames = 20;

class TwoLaneInputTest : public RhythmGameTest {
 protected:
  /// Counts the frames in which each lane's area is held.
  void ListenToTheLanes() {
    for (int lane = 0; lane < 2; ++lane) {
      LaneArea(lane)->onLongPressing.AddListener({kNoOwner, [this, lane] { ++heldFrames[lane]; }});
    }
  }
  static Ref<ButtonExtention> LaneArea(int lane) {
    return GameObject::Find(lane == 0 ? "Left" : "Right")->GetComponent<ButtonExtention>();
  }

  int heldFrames[2] = {0, 0};
};

TEST_F(TwoLaneInputTest, TwoKeysAndTwoFingersHoldBothLanesAtOnce) {
  LaunchPractice(4);
  ListenToTheLanes();
  InputFeed::HoldKey(Key::F);
  InputFeed::HoldKey(Key::J);
  driver.Seconds(kTwoLaneHoldSeconds);
  InputFeed::ReleaseKey(Key::F);
  InputFeed::ReleaseKey(Key::J);
  driver.Frames(2);
  EXPECT_GE(heldFrames[0], kTwoLaneHeldFrames);
  EXPECT_GE(heldFrames[1], kTwoLaneHeldFrames);

  heldFrames[0] = heldFrames[1] = 0;
  driver.Press(ScreenRect(*LaneArea(0)->transform()).center(), 0);
  driver.Press(ScreenRect(*LaneArea(1)->transform()).center(), 1);
  driver.Seconds(kTwoLaneHoldSeconds);
  driver.Release(0);
  driver.Release(1);
  EXPECT_GE(heldFrames[0], kTwoLaneHeldFrames);
  EXPECT_GE(heldFrames[1], kTwoLaneHeldFrames);
}

TEST_F(TwoLaneInputTest, AHeldNoteSoundsToItsEnd) {
  // The practice chart's first hold runs on the top lane from 14 to 15 seconds.
  LaunchPractice(4);
  const Ref<TAVRO::RhythmGame::Main> game = Game();
  Ref<LongTapNotes> hold;
  driver.WaitUntil(
      [&] {
        for (const auto& note : game->notesManager()->NotesList()) {
          const Ref<LongTapNotes> found = note->GetComponent<LongTapNotes>();
          if (found && std::abs(found->CurrentNotesData()->time - 14) < 0.01f) hold = found;
        }
        return hold && hold->isMoving() && hold->GetCurrentTiming() == TimingType::Perfect;
      },
      "the hold's start in reach");
  InputFeed::HoldKey(Key::F);
  driver.WaitUntil([&] { return !game->HoldSounds().empty(); }, "the hold's sound");

  // Checked on every frame of the hold, for the note's clock, not the play's, says when it ends.
  std::set<int> runs;
  CuePlayback sound;
  for (int frame = 0; !hold->isEnded(); ++frame) {
    ASSERT_LT(frame, 120) << "the hold ends within a second or so";
    ASSERT_EQ(game->HoldSounds().size(), 1u);
    sound = game->HoldSounds().front();
    ASSERT_EQ(sound.status(), CuePlayback::Status::Playing)
        << "it sounds as long as it is held, at " << game->elapsedTime();
    runs.insert(sound.id());
    driver.Frames(1);
  }
  EXPECT_GE(game->elapsedTime(), 14.98f) << "held to its end, not let go";
  EXPECT_GE(runs.size(), 2u) << "its cue is shorter than the hold, and starts again";
  // The note ends there and its sound with it, though the key is still down.
  EXPECT_TRUE(game->HoldSounds().empty());
  EXPECT_NE(sound.status(), CuePlayback::Status::Playing);
  InputFeed::ReleaseKey(Key::F);
}

}  // namespace
