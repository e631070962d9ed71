#include <gmock/gmock.h>

#include "engine/audio/ffmpeg_sound_source.h"
#include "engine/audio/wave_source.h"
#include "tests/engine/audio/wav_file.h"
#include "tests/support/engine_test.h"

namespace {

using engine::FfmpegSoundSource;
using engine::ReadSoundFrom;
using engine::Samples;
using engine::SoundDecoder;
using namespace std::literals;

constexpr size_t kMagicBytes = 4;

/// Stereo frames whose samples all differ.
std::vector<int16_t> Patterned(size_t frames) {
  std::vector<int16_t> samples(frames * Samples::kChannels);
  for (size_t n = 0; n < samples.size(); ++n) samples[n] = static_cast<int16_t>(n * 613 + 5);
  return samples;
}

std::vector<int16_t> DecodeAll(SoundDecoder::Source& source) {
  std::vector<int16_t> samples;
  while (source.DecodeMore(samples)) {
  }
  return samples;
}

struct SoundFileCase {
  const char* what;
  std::string file;
  bool readAsItStands;
};

// The mixer's own WAV is read with no decoder, as FFmpeg would decode it; any other goes to
// FFmpeg after the header that was read to tell.
TEST(SoundFileTest, TheMixersOwnWavIsReadAsItStandsAndDecodesAsFFmpegDecodesIt) {
  const std::vector<int16_t> samples = Patterned(30'000);
  std::string cut = WavFile(samples);
  cut.resize(cut.size() - 3);
  const std::vector<SoundFileCase> cases = {
      {"plain", WavFile(samples), true},
      {"with a chunk first", WavFile(samples, 2, Samples::kRate, "JUNK\4\0\0\0abcd"sv), true},
      {"cut in a frame", cut, true},
      {"claiming more than it holds", WavFile(samples, 2, Samples::kRate, "", 1'000'000), true},
      {"mono", WavFile(samples, 1), false},
      {"at another rate", WavFile(samples, 2, 22050), false},
      {"claiming no length", WavFile(samples, 2, Samples::kRate, "", 0xFFFFFFFF), false},
  };
  for (const SoundFileCase& test : cases) {
    SCOPED_TRACE(test.what);
    const std::unique_ptr<engine::SoundBytes> bytes = ReadSoundFrom(test.file);
    EXPECT_EQ(engine::ReadSoundFileStart(*bytes).plainWave, test.readAsItStands);
    SoundDecoder decoder(ReadSoundFrom(test.file));
    // As the decoder was given it before: the magic that tells the container, and the rest.
    const std::string_view file = test.file;
    FfmpegSoundSource ffmpeg(ReadSoundFrom(file.substr(kMagicBytes)),
                             std::string(file.substr(0, kMagicBytes)));
    // FFmpeg's length of plain samples goes by where its reading stands, a few bytes either way.
    EXPECT_NEAR(decoder.length(), ffmpeg.length(), 1e-3);
    std::vector<int16_t> decoded;
    while (decoder.DecodeMore(decoded)) {
    }
    EXPECT_EQ(decoded, DecodeAll(ffmpeg));
    EXPECT_GT(decoded.size(), samples.size() / 2);
  }
}

TEST(SoundFileTest, WhatIsNoSoundIsRefused) {
  for (const std::string_view file : {""sv, "RIFF"sv, "RIFF\4\0\0\0WAVEfmt "sv, "no sound"sv}) {
    EXPECT_THROW(SoundDecoder(ReadSoundFrom(file)), std::runtime_error) << file;
  }
}

TEST(SoundFileTest, AMissingMediaLibraryIsNamed) {
  EXPECT_THAT([] { engine::ffmpeg::OpenLibrary("libtavro-absent.so.1"); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  ::testing::AllOf(::testing::HasSubstr("libtavro-absent.so.1"),
                                   ::testing::HasSubstr("scripts/packages.txt"))));
}

}  // namespace
