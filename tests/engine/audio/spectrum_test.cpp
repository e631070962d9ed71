#include "engine/audio/spectrum.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sample_tap.h"
#include "tests/support/engine_test.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::FFTWindow;
using engine::Samples;
using engine::SampleTap;
using engine::Spectrum;

/// Interleaved frames whose left channel is `left` and right `right`, each one sample a channel.
std::vector<int16_t> Frames(std::initializer_list<std::pair<int16_t, int16_t>> frames) {
  std::vector<int16_t> samples;
  for (const auto& [left, right] : frames) samples.insert(samples.end(), {left, right});
  return samples;
}

std::vector<float> Read(const SampleTap& tap, uint64_t until, int channel, size_t count) {
  std::vector<float> samples(count);
  tap.Read(until, channel, samples);
  return samples;
}

TEST(SampleTap, AddsWhatSoundsAtOnceAndKeepsSilenceBetween) {
  SampleTap tap;
  constexpr float kUnit = 1 / Samples::kFullScale;
  tap.Add(10, Frames({{100, 1}, {200, 2}}));
  tap.Add(11, Frames({{5, 0}}));  // A second sound, of the same moment.
  tap.Add(14, Frames({{300, 3}}));
  EXPECT_THAT(Read(tap, 15, 0, 6),
              testing::Pointwise(testing::FloatEq(), std::vector<float>{0, 100 * kUnit, 205 * kUnit,
                                                                        0, 0, 300 * kUnit}));
  EXPECT_THAT(Read(tap, 12, 1, 3),
              testing::Pointwise(testing::FloatEq(), std::vector<float>{0, kUnit, 2 * kUnit}));
  // Past what was added, and what has been overwritten since, are silence.
  EXPECT_EQ(Read(tap, 17, 0, 2), (std::vector<float>{0, 0}));
  tap.Add(14 + SampleTap::kFrames, Frames({{7, 7}}));
  EXPECT_EQ(Read(tap, 15, 0, 1), std::vector<float>{0});
  EXPECT_THROW(Read(tap, 15, 0, SampleTap::kFrames + 1), std::out_of_range);
}

class SpectrumTest : public EngineTest {
 protected:
  /// A second of two sines: `leftHz` on the left channel, `rightHz` on the right.
  static Ref<AudioClip> Tones(double leftHz, double rightHz, double amplitude) {
    auto samples = std::make_shared<Samples>();
    for (int n = 0; n < Samples::kRate; ++n) {
      for (const double hz : {leftHz, rightHz}) {
        const double phase = 2 * std::numbers::pi * hz * n / Samples::kRate;
        samples->data.push_back(static_cast<int16_t>(amplitude * 32767 * std::sin(phase)));
      }
    }
    return New<AudioClip>(std::move(samples));
  }

  static size_t BinOf(double hz, size_t bins) {
    return static_cast<size_t>(std::lround(hz / Samples::kRate * 2 * bins));
  }
};

TEST_F(SpectrumTest, TheMusicsLeftChannelPeaksAtItsToneWhateverItsVolume) {
  const Ref<AudioSource> music = GameObject::Create("Music", Stage())->AddComponent<AudioSource>();
  const Ref<AudioClip> tones = Tones(1000, 5000, 0.5);
  music->clip = tones;
  music->volume = 0.1f;
  music->Play();
  std::vector<float> bins(Spectrum::kMaxBins);
  music->GetSpectrumData(bins, 0, FFTWindow::BlackmanHarris);
  EXPECT_EQ(*std::ranges::max_element(bins), 0) << "nothing is kept before the first reading";
  for (int frame = 0; frame < 30; ++frame) host.RunFrame();

  music->GetSpectrumData(bins, 0, FFTWindow::BlackmanHarris);
  const size_t peak = static_cast<size_t>(std::ranges::max_element(bins) - bins.begin());
  EXPECT_NEAR(peak, BinOf(1000, bins.size()), 1);
  // Half the amplitude times the window's mean weight, less what leaks to the next bin.
  EXPECT_NEAR(bins[peak], 0.5 * 0.5 * 0.35875, 0.03);
  EXPECT_LT(bins[BinOf(5000, bins.size())], 1e-4) << "the right channel is not read";
  EXPECT_LT(bins[peak + 20], 1e-4);

  // Without a window the tone, which falls between two bins, leaks far.
  music->GetSpectrumData(bins, 0, FFTWindow::Rectangular);
  EXPECT_GT(bins[peak + 20], 1e-3);
  std::vector<float> small(128);
  music->GetSpectrumData(small, 0, FFTWindow::BlackmanHarris);
  EXPECT_NEAR(std::ranges::max_element(small) - small.begin(), BinOf(1000, small.size()), 1);
  std::vector<float> uneven(100);
  EXPECT_THROW(music->GetSpectrumData(uneven, 0, FFTWindow::Hanning), std::invalid_argument);
  Destroy(tones);
}

}  // namespace
