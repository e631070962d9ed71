/*
 * Checks how PlayClockStep::Next turns one frame into a step of the play's clock. The single tests
 * pass it chosen states and add or inspect the advance it returns. The song test closes the loop:
 * a simulated device feeds an AudioClock, its reading goes into Next, and each step moves both a
 * local clock and the notes manager, which have to stay equal. The music has to be started by a
 * step's startMusic before the simulated device begins to run.
 */
#include "rhythm_game/main/play_clock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clock.h"
#include "engine/step/frame.h"
#include "tests/rhythm_game/notes_field.h"

namespace {

using TAVRO::RhythmGame::PlayClockStep;
using Status = engine::CuePlayback::Status;

constexpr float kFrame = 1.0f / 60;

TEST(PlayClockTest, TheLeadInRunsOnFrameTimeAndLandsOnZeroAsTheMusicStarts) {
  float clock = -0.25f;
  float before = clock;
  // A quarter second of lead-in is about 15 frames, so 20 are enough and still bound the loop.
  for (int frame = 0; frame < 20; ++frame) {
    const PlayClockStep step = PlayClockStep::Next(Status::Removed, false, clock, kFrame, -1);
    before = clock;
    clock += step.advance;
    // Leaves only after the advance is added, so the clock holds the landing value and `before`
    // the last negative one. The landing step may be shorter than a frame, so it skips the checks
    // below.
    if (step.startMusic) break;
    ASSERT_FLOAT_EQ(step.advance, kFrame);
    ASSERT_LT(clock, 0);
  }
  EXPECT_EQ(clock, 0.0f) << "exactly";
  EXPECT_LT(before, 0);
  EXPECT_GE(before + kFrame, 0) << "the frame that would cross 0 starts the music";
}

TEST(PlayClockTest, TheClockFollowsTheMusicAndNeverRunsBack) {
  // 1020 ms is 1.02 s against a clock of 1.0, a step of 0.02 and not the frame's 0.0167.
  EXPECT_NEAR(PlayClockStep::Next(Status::Playing, true, 1.0f, kFrame, 1020).advance, 0.02f, 1e-6f);
  const PlayClockStep back = PlayClockStep::Next(Status::Playing, true, 1.0f, kFrame, 990);
  EXPECT_EQ(back.advance, 0) << "a position that jumps back holds the clock";
  EXPECT_TRUE(back.runs) << "by a step of 0, which the notes still take";
  const PlayClockStep preparing = PlayClockStep::Next(Status::Prep, true, 1.0f, kFrame, 1020);
  EXPECT_EQ(preparing.advance, 0);
  EXPECT_FALSE(preparing.runs) << "the music still preparing holds it";
}

TEST(PlayClockTest, OnlyMusicThatStartedEndsThePlay) {
  EXPECT_TRUE(PlayClockStep::Next(Status::Removed, true, 80.0f, kFrame, -1).musicEnded);
  // The same Removed status as above, but with the music not yet started, means waiting. At -1 s
  // the clock is also many frames short of 0, so nothing starts.
  const PlayClockStep leadIn = PlayClockStep::Next(Status::Removed, false, -1.0f, kFrame, -1);
  EXPECT_FALSE(leadIn.musicEnded);
  EXPECT_FALSE(leadIn.startMusic);
}

/// A three-minute song on a device that takes sound in bursts of 512 frames at wandering times,
/// its clock 0.3 % fast of the frames', read as the game reads a playing cue: through the audio
/// clock that smooths the bursts, in whole milliseconds.
class PlayClockSongTest : public rhythm_test::NotesFieldTest,
                          public testing::WithParamInterface<int> {};

constexpr double kSongSeconds = 180;
constexpr double kBurstSeconds = 512.0 / 48000;
constexpr double kDeviceRate = 1.003;
/// How far the notes' clock may be from the music's position at any frame: the whole
/// milliseconds it is read in lag the position by less than one.
constexpr double kMostClockError = 0.001;

TEST_P(PlayClockSongTest, TheNotesClockKeepsWithinAMillisecondOfTheMusicOverAWholeSong) {
  Load({{500, rhythm_test::NotesType::SizeSNotesMoveStraight}});
  ASSERT_LT(manager->timer(), 0) << "its first note's travel starts the clock before the music";
  const double frame = 1.0 / GetParam();
  engine::AudioClock smoothing;
  double deviceSeconds = 0, heard = 0, worst = 0;
  // Both clocks begin at the same value and take the same float steps, which is why they can be
  // compared for exact equality below.
  float playClock = manager->timer();
  bool played = false;
  for (int i = 0; !played || deviceSeconds < kSongSeconds; ++i) {
    engine::RunFrame(frame);
    if (played) {
      // Six frames in seven lose 0.6 ms and the seventh gains 4 ms, a net 0.4 ms ahead every seven
      // frames.
      deviceSeconds += frame * kDeviceRate + (i % 7 == 3 ? 0.004 : -0.0006);
      while (heard + kBurstSeconds <= deviceSeconds) heard += kBurstSeconds;
    }
    const double reading = smoothing.Read(heard, played);
    // The cast drops the fraction: a reading of 1.2349 s goes in as 1234. Before the start there
    // is no position, and -1 stands for that.
    const PlayClockStep step = PlayClockStep::Next(
        played ? Status::Playing : Status::Removed, played, playClock, static_cast<float>(frame),
        played ? static_cast<int64_t>(reading * 1000) : -1);
    if (step.advance > 0 || step.startMusic) {
      playClock += step.advance;
      manager->UpdateTime(step.advance);
    }
    if (played) {
      ASSERT_EQ(manager->timer(), playClock) << "the notes keep the play's own clock";
      worst = std::max(worst, std::abs(manager->timer() - reading));
    }
    // Set last, so the device starts to run in the frame after the one that asked for the music.
    played |= step.startMusic;
  }
  RecordProperty("worst_clock_error_us", static_cast<int>(worst * 1e6));
  EXPECT_LT(worst, kMostClockError);
}

// The parameter is the frame rate. At 30 a frame takes in three or four bursts, at 60 one or two.
INSTANTIATE_TEST_SUITE_P(FramesASecond, PlayClockSongTest, testing::Values(60, 30));

}  // namespace
