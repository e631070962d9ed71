// Holding the lanes: both together, with two keys on a desktop and with two fingers, and a hold
// note held to its end.
#include <gmock/gmock.h>

#include "core/ui/button_extention.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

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
  driver.WaitUntil([&] { return game->elapsedTime() >= 13.98f; }, "the hold's start");
  InputFeed::HoldKey(Key::F);
  driver.WaitUntil([&] { return game->elapsedTime() >= 14.5f; }, "the hold's middle");
  ASSERT_EQ(game->HoldSounds().size(), 1u);
  EXPECT_EQ(game->HoldSounds().front().status(), CuePlayback::Status::Playing);
  driver.WaitUntil([&] { return game->elapsedTime() >= 14.9f; }, "the hold's last moments");
  ASSERT_EQ(game->HoldSounds().size(), 1u);
  const CuePlayback sound = game->HoldSounds().front();
  EXPECT_EQ(sound.status(), CuePlayback::Status::Playing)
      << "it sounds as long as it is held, though its cue is shorter";
  // Held to its end, the note ends there and its sound with it. The note's clock may reach the
  // end a rounding later than the play's, so the frame after it counts.
  driver.WaitUntil([&] { return game->elapsedTime() > 15.0f; }, "the hold's end");
  EXPECT_TRUE(game->HoldSounds().empty());
  InputFeed::ReleaseKey(Key::F);
  EXPECT_NE(sound.status(), CuePlayback::Status::Playing);
}

}  // namespace
