#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/audio/cue_source.h"
#include "engine/bundle/archive.h"
#include "engine/host/window_host.h"
#include "engine/step/frame.h"
#include "tests/engine/audio/wav_file.h"
#include "tests/support/engine_test.h"

namespace {

using engine::AudioClock;
using engine::CuePlayback;
using engine::CueSheet;
using engine::CueSource;
using Status = CuePlayback::Status;

constexpr int kToneRate = 8000;
constexpr int64_t kSongMilliseconds = 180'000;

/// A mono WAV of a soft tone at a low rate, which the sheet makes the mixer's own: small files
/// for long cues.
std::string ToneWav(double seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * kToneRate));
  for (size_t n = 0; n < samples.size(); ++n) {
    samples[n] = static_cast<int16_t>(3000 * std::sin(static_cast<double>(n) * 0.3));
  }
  return WavFile(samples, 1, kToneRate);
}

/// Registers the sheet "Song" from a file below `folder`: cue 0 "Theme" of three minutes, which
/// also answers to the sheet's name, and cue 1 "Tick" of two seconds. It loads on a worker.
void RegisterSong(const Path& folder) {
  WriteFile(folder / "CRI/Song.acb",
            engine::Archive::Build(
                {{"0 Theme", ToneWav(kSongMilliseconds / 1000.0)}, {"1 Tick", ToneWav(2)}}));
  Resources::AddFolder(folder);
  CueSheet::Register("Song", "CRI/Song.acb");
}

/// Plays the song to its end, checking that its position never goes back, and gives the music
/// time at which it ended, in milliseconds: no earlier than the last position read before it was
/// removed, and no later than one frame after it.
std::pair<int64_t, int64_t> PlayToTheEnd(Host& host, const Ref<CueSource>& source) {
  const CuePlayback song = source->Play("Song");
  int64_t last = song.GetTime();
  while (song.status() != Status::Removed) {
    host.RunFrame();
    const int64_t now = song.GetTime();
    if (now < 0) break;
    EXPECT_GE(now, last) << "the position went back";
    last = now;
  }
  return {last, last + std::lround(Time::unscaledDeltaTime() * 1000)};
}

class CueClockTest : public EngineTest {
 protected:
  CueClockTest() {
    RegisterSong(dataDir() / "sounds");
    source = GameObject::Create("Music", Stage())->AddComponent<CueSource>();
    source->cueSheet = "Song";
  }

  Ref<CueSource> source;
};

TEST_F(CueClockTest, ACueWaitsInPrepForItsSheetAndPlaysFromItsOffset) {
  EXPECT_EQ(CuePlayback().status(), Status::Removed) << "a handle never started";
  EXPECT_EQ(CuePlayback().GetTime(), -1);
  source->startTime = 500;
  const CuePlayback tick = source->Play(1);
  EXPECT_EQ(tick.status(), Status::Prep) << "the sheet is still loading";
  EXPECT_EQ(tick.GetTime(), 500);
  driver.WaitUntil([&] { return tick.status() != Status::Prep; }, "the sheet");
  EXPECT_EQ(tick.status(), Status::Playing);
  EXPECT_EQ(tick.GetLength(), 2000) << "the end of a file at another rate is kept";
  driver.Seconds(1);
  EXPECT_NEAR(tick.GetTime(), 1500, 20);

  // By name as by number; a cue the sheet lacks is removed at once.
  const CuePlayback byName = source->Play("Tick");
  EXPECT_EQ(byName.status(), Status::Prep) << "heard from the end of the frame";
  EXPECT_NE(byName.id(), tick.id());
  host.RunFrame();
  EXPECT_EQ(byName.status(), Status::Playing);
  EXPECT_EQ(byName.GetLength(), tick.GetLength());
  EXPECT_EQ(source->Play("Missing").status(), Status::Removed);
  const CuePlayback bySheetName = source->Play("Song");
  host.RunFrame();
  EXPECT_EQ(bySheetName.GetLength(), kSongMilliseconds) << "the sheet's name gives cue 0";
  bySheetName.Stop();
  EXPECT_EQ(source->Play(7).GetTime(), -1);

  driver.WaitUntil([&] { return tick.status() == Status::Removed; }, "the end of the cue");
  EXPECT_EQ(tick.GetTime(), -1);
}

TEST_F(CueClockTest, ACuePausedAsItStartsIsNotHeardUntilLetGo) {
  driver.WaitUntil([] { return !CueSheet::Find("Song")->IsLoading(); }, "the sheet");
  source->startTime = 250;
  const CuePlayback tick = source->Play("Tick");
  tick.SetPaused(true);
  std::vector<float> heard(2048);
  source->GetOutputData(heard, 0);
  driver.Seconds(0.5f);
  EXPECT_EQ(tick.status(), Status::Playing) << "a paused cue counts as playing";
  EXPECT_EQ(tick.GetTime(), 250);
  source->GetOutputData(heard, 0);
  EXPECT_THAT(heard, testing::Each(0.0f));

  tick.SetPaused(false);
  driver.Seconds(0.5f);
  EXPECT_NEAR(tick.GetTime(), 750, 20);
  source->GetOutputData(heard, 0);
  EXPECT_GT(*std::ranges::max_element(heard), 0.05f);
  tick.Stop();
  EXPECT_EQ(tick.status(), Status::Removed);
}

// A song decoded whole would be held, some 15 MiB of it, through the play that hears it.
TEST_F(CueClockTest, ALongCueIsHeardFromItsFileAndOnlyShortOnesAreHeldDecoded) {
  driver.WaitUntil([] { return !CueSheet::Find("Song")->IsLoading(); }, "the sheet");
  EXPECT_FALSE(CueSheet::Find("Song")->FindCue("Theme")->sound);
  EXPECT_TRUE(CueSheet::Find("Song")->FindCue("Tick")->sound);
  source->startTime = 90'000;
  const CuePlayback song = source->Play("Theme");
  driver.WaitUntil([&] { return song.status() == Status::Playing; }, "the song");
  EXPECT_EQ(song.GetLength(), kSongMilliseconds);
  std::vector<float> heard(2048);
  source->GetOutputData(heard, 0);  // What is heard is kept from now on.
  driver.Seconds(1);
  EXPECT_NEAR(song.GetTime(), 91'000, 20);
  source->GetOutputData(heard, 0);
  EXPECT_GT(*std::ranges::max_element(heard), 0.05f);
}

TEST_F(CueClockTest, AThreeMinuteSongEndsInTheHeadlessHostOnItsOwnClock) {
  driver.WaitUntil([] { return !CueSheet::Find("Song")->IsLoading(); }, "the sheet");
  const int64_t startFrame = Time::frameCount();
  const auto [earliest, latest] = PlayToTheEnd(host, source);
  EXPECT_LE(earliest, kSongMilliseconds);
  EXPECT_GE(latest, kSongMilliseconds);
  EXPECT_NEAR(Time::frameCount() - startFrame, kSongMilliseconds * 60 / 1000, 3);
}

// The device takes sound in bursts of 512 frames, at times that wander, on a clock 5 % faster
// than the frames'; a burst may come late, and the position once seems to go back.
TEST_F(CueClockTest, TheClockRunsSmoothlyOverTheBurstsOfAJitteryDevice) {
  AudioClock clock;
  constexpr double kBurst = 512.0 / 44100;
  double deviceTime = 0, heard = 0, shown = 0, worst = 0, largestStep = 0;
  for (int frame = 0; frame < 600; ++frame) {
    host.RunFrame();
    deviceTime += 1.05 / 60 + (frame % 7 == 3 ? 0.004 : -0.0006);
    while (heard + kBurst <= deviceTime) heard += kBurst;
    const double read = clock.Read(frame == 300 ? heard - 0.03 : heard, true);
    EXPECT_GE(read, shown) << "frame " << frame;
    EXPECT_EQ(clock.Read(0, true), read) << "one reading a frame";
    if (frame > 60) worst = std::max(worst, std::abs(read - heard));
    if (frame > 0) largestStep = std::max(largestStep, read - shown);
    shown = read;
  }
  EXPECT_LT(worst, 0.015) << "it follows the device";
  EXPECT_LT(largestStep, 1.5 / 60) << "it never leaps a whole burst";

  host.RunFrame();
  EXPECT_DOUBLE_EQ(clock.Read(heard + 0.5, true), heard + 0.5) << "a stall is caught up at once";
  host.RunFrame();
  EXPECT_DOUBLE_EQ(clock.Read(heard + 0.5, false), heard + 0.5) << "a paused sound stands";
}

TEST(CueClockWindowTest, AThreeMinuteSongEndsAtThreeMinutesWithTheDummyDevice) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP()
      << "The display's own libraries keep memory to the end, which the leak check blames.";
#endif
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display; ./test gives it one.";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Path folder =
      std::filesystem::temp_directory_path() / fmt::format("tavro-song-{}", getpid());
  SetDataDir(folder / "data");
  {
    WindowHost host("Tavro", {480, 270});
    Driver driver(host);
    RegisterSong(folder / "sounds");
    const Ref<CueSource> source = GameObject::Create("Music")->AddComponent<CueSource>();
    source->cueSheet = "Song";
    driver.WaitUntil([] { return !CueSheet::Find("Song")->IsLoading(); }, "the sheet");
    // The device's clock differs from the frames', and the clock follows it within milliseconds.
    const auto [earliest, latest] = PlayToTheEnd(host, source);
    constexpr int64_t kFollowing = 20;
    EXPECT_LE(earliest, kSongMilliseconds + kFollowing);
    EXPECT_GE(latest, kSongMilliseconds - kFollowing);
    ShutDown();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
