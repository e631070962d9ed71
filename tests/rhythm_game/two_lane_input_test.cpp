// Both lanes held together: with two keys on a desktop, and with two fingers.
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

}  // namespace
