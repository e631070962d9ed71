#include "rhythm_game/main/play_clock.h"

#include <gtest/gtest.h>

namespace {

using TAVRO::RhythmGame::PlayClockStep;
using Status = engine::CuePlayback::Status;

constexpr float kFrame = 1.0f / 60;

TEST(PlayClockTest, TheLeadInRunsOnFrameTimeAndLandsOnZeroAsTheMusicStarts) {
  float clock = -0.25f;
  float before = clock;
  for (int frame = 0; frame < 20; ++frame) {
    const PlayClockStep step = PlayClockStep::Next(Status::Removed, false, clock, kFrame, -1);
    before = clock;
    clock += step.advance;
    if (step.startMusic) break;
    ASSERT_FLOAT_EQ(step.advance, kFrame);
    ASSERT_LT(clock, 0);
  }
  EXPECT_EQ(clock, 0.0f) << "exactly";
  EXPECT_LT(before, 0);
  EXPECT_GE(before + kFrame, 0) << "the frame that would cross 0 starts the music";
}

TEST(PlayClockTest, TheClockFollowsTheMusicAndNeverRunsBack) {
  EXPECT_NEAR(PlayClockStep::Next(Status::Playing, true, 1.0f, kFrame, 1020).advance, 0.02f, 1e-6f);
  EXPECT_EQ(PlayClockStep::Next(Status::Playing, true, 1.0f, kFrame, 990).advance, 0)
      << "a position that jumps back holds the clock";
  EXPECT_EQ(PlayClockStep::Next(Status::Prep, true, 1.0f, kFrame, 1020).advance, 0)
      << "the music still preparing holds it";
}

TEST(PlayClockTest, OnlyMusicThatStartedEndsThePlay) {
  EXPECT_TRUE(PlayClockStep::Next(Status::Removed, true, 80.0f, kFrame, -1).musicEnded);
  const PlayClockStep leadIn = PlayClockStep::Next(Status::Removed, false, -1.0f, kFrame, -1);
  EXPECT_FALSE(leadIn.musicEnded);
  EXPECT_FALSE(leadIn.startMusic);
}

}  // namespace
