#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/bundle/archive.h"
#include "tests/engine/audio/wav_file.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Archive;
using engine::AudioClip;
using engine::Playback;
using engine::Samples;

/// A stereo WAV file in the mixer's own format, whose samples all differ, so that a frame out of
/// place shows.
std::string PatternedWav(double seconds) {
  const auto frames = static_cast<uint32_t>(seconds * Samples::kRate);
  std::vector<int16_t> samples(frames * Samples::kChannels);
  for (uint32_t sample = 0; sample < samples.size(); ++sample) {
    samples[sample] = static_cast<int16_t>(sample * 7919 + 1);
  }
  return WavFile(samples);
}

/// What a playback adds to silence over `frames`, asked for in uneven pieces as a device does,
/// with the main thread's decoding ahead between some of them.
std::vector<float> MixInPieces(Playback& playback, size_t frames) {
  constexpr size_t kPieces[] = {512, 735, 97, 4096, 1};
  std::vector<float> mix(frames * Samples::kChannels, 0.0f);
  for (size_t done = 0, piece = 0; done < frames; ++piece) {
    if (piece % 3 == 0) playback.DecodeAhead();
    const size_t count = std::min(kPieces[piece % std::size(kPieces)], frames - done);
    playback.Advance(count, mix.data() + done * Samples::kChannels);
    done += count;
  }
  return mix;
}

class StreamedSoundTest : public EngineTest {
 protected:
  /// Written to a file, as the game's own sounds are.
  engine::Path Write(const std::string& name, const std::string& bytes) {
    const engine::Path file = dataDir() / name;
    engine::WriteFile(file, bytes);
    return file;
  }

  static Ref<AudioClip> Decoded(const std::string& wav) {
    return New<AudioClip>(Samples::Decode(wav));
  }
};

TEST_F(StreamedSoundTest, OnlyLongSoundsPlayFromTheirFiles) {
  struct Case {
    double seconds;
    bool streamed;
  };
  for (const Case& test : {Case{1, false}, Case{AudioClip::kStreamedAbove - 0.5, false},
                           Case{AudioClip::kStreamedAbove + 0.5, true}}) {
    const std::string wav = PatternedWav(test.seconds);
    const Ref<AudioClip> clip = AudioClip::Load(engine::SoundFileAt(Write("sound.wav", wav)))();
    EXPECT_EQ(clip->isStreamed(), test.streamed) << test.seconds;
    EXPECT_NEAR(clip->length(), test.seconds, 0.001) << test.seconds;
  }
}

// A screen names sounds it may never play: a short one is read when first played, not as it loads.
TEST_F(StreamedSoundTest, AShortSoundIsReadFromItsFileWhenFirstPlayed) {
  const std::string wav = PatternedWav(1.5);
  const engine::Path file = Write("call.wav", wav);
  const Ref<AudioClip> clip = AudioClip::Load(engine::SoundFileAt(file))();
  const Ref<AudioClip> decoded = Decoded(wav);
  ASSERT_FALSE(clip->isStreamed());
  EXPECT_FALSE(clip->sound()->isRead());
  EXPECT_EQ(clip->sound()->frames(), decoded->sound()->frames()) << "known from the header";

  const auto frames = static_cast<size_t>((decoded->length() + 0.5) * Samples::kRate);
  EXPECT_EQ(MixInPieces(*clip->Start(0.25), frames), MixInPieces(*decoded->Start(0.25), frames));
  EXPECT_TRUE(clip->sound()->isRead());
  // Read once: the file may go afterwards.
  std::filesystem::remove(file);
  EXPECT_EQ(MixInPieces(*clip->Start(0), frames), MixInPieces(*decoded->Start(0), frames));
}

// The length was given out at load, so a file cut before its first play keeps it, silent past the
// cut.
TEST_F(StreamedSoundTest, AShortSoundCutBeforeItsFirstPlayKeepsItsLength) {
  const std::string wav = PatternedWav(1);
  const engine::Path file = Write("cut.wav", wav);
  const Ref<AudioClip> clip = AudioClip::Load(engine::SoundFileAt(file))();
  engine::WriteFile(file, wav.substr(0, wav.size() / 2));
  const auto heard = clip->Start(0);
  const auto frames = static_cast<size_t>(2 * Samples::kRate);
  const std::vector<float> mix = MixInPieces(*heard, frames);
  EXPECT_TRUE(heard->ended);
  EXPECT_NEAR(heard->seconds(), 1, 0.001);
  EXPECT_EQ(clip->sound()->samples()->frames(), clip->sound()->frames());
  EXPECT_NE(mix[100], 0);
  EXPECT_EQ(mix[static_cast<size_t>(0.75 * Samples::kRate) * Samples::kChannels], 0);
}

TEST_F(StreamedSoundTest, ALoopGoesOnWithoutAGapAndItsClockBeginsAgain) {
  const std::string wav = PatternedWav(AudioClip::kStreamedAbove + 1);
  const Ref<AudioClip> streamed = AudioClip::Load(engine::SoundFileAt(Write("loop.wav", wav)))();
  ASSERT_TRUE(streamed->isStreamed());
  const Ref<AudioClip> decoded = Decoded(wav);
  const auto heard = streamed->Start(0);
  const auto expected = decoded->Start(0);
  heard->loop = expected->loop = true;

  // Two and a half runs, so that the seam is crossed twice.
  const auto frames = static_cast<size_t>(decoded->length() * 2.5 * Samples::kRate);
  EXPECT_EQ(MixInPieces(*heard, frames), MixInPieces(*expected, frames));
  EXPECT_FALSE(heard->ended);
  EXPECT_DOUBLE_EQ(heard->seconds(), expected->seconds());
  EXPECT_LT(heard->seconds(), decoded->length());
  EXPECT_FLOAT_EQ(heard->Level(), expected->Level());
}

TEST_F(StreamedSoundTest, PlaysOnceFromWhereItStartsAndThenEnds) {
  const std::string wav = PatternedWav(AudioClip::kStreamedAbove + 1);
  const Ref<AudioClip> streamed = AudioClip::Load(engine::SoundFileAt(Write("once.wav", wav)))();
  const Ref<AudioClip> decoded = Decoded(wav);
  for (const double start : {0.0, 1.5, 100.0}) {
    const auto heard = streamed->Start(start);
    const auto expected = decoded->Start(start);
    const auto frames = static_cast<size_t>((decoded->length() + 1) * Samples::kRate);
    EXPECT_EQ(MixInPieces(*heard, frames), MixInPieces(*expected, frames)) << start;
    EXPECT_TRUE(heard->ended) << start;
    EXPECT_DOUBLE_EQ(heard->seconds(), expected->seconds()) << start;
  }
}

TEST_F(StreamedSoundTest, PlaysFromABundleThatWasLetGo) {
  const std::string wav = PatternedWav(AudioClip::kStreamedAbove + 1);
  const engine::Path file = Write("music", Archive::Build({{"bgm.wav", wav}}));
  std::shared_ptr<Archive> archive = Archive::Open(file);
  const Ref<AudioClip> streamed = AudioClip::Load(engine::SoundFileIn(archive, "bgm.wav"))();
  archive.reset();
  std::filesystem::remove(file);

  const auto heard = streamed->Start(0);
  const auto expected = Decoded(wav)->Start(0);
  heard->loop = expected->loop = true;
  const auto frames = static_cast<size_t>(streamed->length() * 1.5 * Samples::kRate);
  EXPECT_EQ(MixInPieces(*heard, frames), MixInPieces(*expected, frames));
}

TEST_F(StreamedSoundTest, AFileThatGoesMissingEndsTheLoopAndSaysWhy) {
  const std::string wav = PatternedWav(AudioClip::kStreamedAbove + 1);
  const engine::Path file = Write("gone.wav", wav);
  const Ref<AudioClip> streamed = AudioClip::Load(engine::SoundFileAt(file))();
  const auto heard = streamed->Start(0);
  heard->loop = true;
  MixInPieces(*heard, Samples::kRate);
  std::filesystem::remove(file);

  // What was open plays to its end; the next run cannot begin.
  MixInPieces(*heard, static_cast<size_t>(streamed->length() * Samples::kRate));
  EXPECT_TRUE(heard->ended);
  EXPECT_NEAR(heard->seconds(), streamed->length(), 0.001);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("gone.wav")));
}

}  // namespace
