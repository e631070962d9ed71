// The equaliser bars of a background: which band table a row uses and how a bar follows its band.
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "vestaire/ui/bg/spectrum_back_ground.h"

namespace SpectrumTest {
namespace {

using Spectrum = TAVRO::SceneVestaire::UI::BG::SpectrumBackGround;
using Band = Spectrum::BandType;

std::set<Band> ChosenFor(int bars,
                         const Spectrum::BandTables& tables = Spectrum::DefaultBandTables()) {
  std::set<Band> chosen;
  for (uint32_t seed = 0; seed < 64; ++seed) {
    engine::Random::Seed(seed);
    chosen.insert(Spectrum::ChooseBandType(bars, tables));
  }
  return chosen;
}

TEST(SpectrumBackGroundTest, ARowTakesTheTableOfItsLengthElseOneOfTheNearest) {
  const struct {
    int bars;
    std::set<Band> tables;
  } cases[] = {
      {26, {Band::TwentySixBand}},
      {4, {Band::FourBand}},  // the first table of four, never the visual one
      {33, {Band::ThirtyThreeBand}},
      {18, {Band::TenBand, Band::TwentySixBand}},                    // both eight away
      {6, {Band::FourBand, Band::FourBandVisual, Band::EightBand}},  // all two away
  };
  for (const auto& [bars, tables] : cases) EXPECT_EQ(ChosenFor(bars), tables) << bars << " bars";
  // A template's own tables decide: here only the third has five bands.
  Spectrum::BandTables own = Spectrum::DefaultBandTables();
  own[2] = {100, 200, 400, 800, 1600};
  EXPECT_EQ(ChosenFor(5, own), std::set<Band>{Band::EightBand});
}

TEST(SpectrumBackGroundTest, BarsMapToSlotsByTruncation) {
  EXPECT_EQ(Spectrum::SlotOf(13, 26, 26), 12) << "13 / 26 x 25 = 12.5";
  EXPECT_EQ(Spectrum::SlotOf(0, 26, 26), 0);
  EXPECT_EQ(Spectrum::SlotOf(25, 26, 26), 24);
  EXPECT_EQ(Spectrum::SlotOf(17, 18, 10), 8) << "more bars than slots share them";
}

TEST(SpectrumBackGroundTest, FrequenciesIndexTheSpectrumOfTheOutputRate) {
  EXPECT_EQ(Spectrum::FrequencyToSpectrumIndex(0), 0);
  EXPECT_EQ(Spectrum::FrequencyToSpectrumIndex(1000), 185) << "1000 / 44100 x 8192";
  EXPECT_EQ(Spectrum::FrequencyToSpectrumIndex(30000), Spectrum::spectrumSize - 1);
}

TEST(SpectrumBackGroundTest, ABarMovesAnEighthOfTheWayInAFrameAtSixtyFrames) {
  const float level = Spectrum::Ease(1, 0, 8, 1.0f / 60);
  EXPECT_NEAR(level, 0.125f, 0.003f);
  EXPECT_FLOAT_EQ(Spectrum::Ease(0.5f, 0.5f, 8, 1.0f / 60), 0.5f) << "at the peak it stays";
}

}  // namespace
}  // namespace SpectrumTest
