#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "engine/assets/resources.h"
#include "engine/driver/stage.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/step/frame.h"
#include "gacha/direction/direction_data.h"
#include "gacha/direction/direction_text.h"
#include "gacha/direction/text_generator.h"

namespace engine {
namespace {

constexpr int kBoardSettleFrames = 10;
/// Ten letters of a ten-draw, three of them repeats that light copies beside the board's own.
constexpr std::string_view kBoardText = "a1greed2ab";

/// The budget is 2 ms. The board with ten lit letters and their copies, their select clips playing,
/// the passes built as for drawing but not handed to the GL driver.
void RevealBoardFrameOutsideGl(benchmark::State& state) {
  using TAVRO::Gacha::Direction::DirectionData;
  const Ref<GameObject> board =
      Instantiate(Resources::Require<GameObject>("Gacha/Board"), CreateStage());
  const Ref<TAVRO::Gacha::Direction::VillaTexts> letters =
      board->GetComponentInChildren<TAVRO::Gacha::Direction::VillaTexts>();
  const auto repeated =
      TAVRO::Gacha::Direction::TextGenerator::GetDuplicateIndex(std::string(kBoardText));
  for (size_t i = 0; i < kBoardText.size(); ++i) {
    letters->PlayTextSelect(kBoardText[i], DirectionData::RareEffectType::SR,
                            std::ranges::find(repeated, static_cast<int>(i)) != repeated.end());
  }
  for (int frame = 0; frame < kBoardSettleFrames; ++frame) RunFrame(1.0 / 60);
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  FrameSamples samples;
  samples.Measure(state, [&] {
    RunFrame(1.0 / 60);
    builder.Build(*screen, passes);
  });
  ShutDown();
}
BENCHMARK(RevealBoardFrameOutsideGl)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
