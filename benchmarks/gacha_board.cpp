// The gacha reveal's frames: its board alone, and as a ten-draw from the home shows it.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_scenes.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/assets/resources.h"
#include "engine/driver/stage.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/step/frame.h"
#include "gacha/direction/direction_data.h"
#include "gacha/direction/direction_text.h"
#include "gacha/direction/text_generator.h"
#include "gacha/entry.h"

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
BENCHMARK(RevealBoardFrameOutsideGl)->Apply(AsFrames);

}  // namespace
}  // namespace engine

namespace {

/// The sample's coin gacha, whose ten-draw a veteran's coins pay for many times over.
constexpr std::string_view kRevealCoinGacha = "201";
/// Lets the board's letters light before it is measured, as the player watches them.
constexpr int kRevealLightingFrames = 120;

}  // namespace

KeepBusy InGachaReveal(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  game.driver.Tap("Icon_Gacha");
  game.WaitUntil(
      [] {
        return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha) &&
               !TAVRO::SceneHome::App::AppSceneManager::IsLoading() &&
               TAVRO::SceneGacha::SceneGacha::Call_NextSequence();
      },
      "the gacha's top");
  game.driver.WaitFor(std::string(kRevealCoinGacha));
  game.driver.Tap(std::string(kRevealCoinGacha));
  game.driver.Tap("Ten");
  game.driver.Tap("Layout1/Currency");
  game.driver.WaitFor("Board");
  game.Frames(kRevealLightingFrames);
  return {};
}

namespace {

/// The board of a real ten-draw, over the gacha's own screen, while it waits for the tap.
void GachaRevealFrameOutsideGl(benchmark::State& state) {
  GameSession game;
  MeasureFramesOutsideGl(state, InGachaReveal(game));
}
BENCHMARK(GachaRevealFrameOutsideGl)->Apply(AsFrames);

}  // namespace
