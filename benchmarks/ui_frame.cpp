#include <benchmark/benchmark.h>

#include "benchmarks/allocation_counter.h"
#include "engine/assets/resources.h"
#include "engine/driver/stage.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/step/frame.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

// Each card is a panel with eight badges and a caption: ten objects, one of them a text.
constexpr int kCards = 200;
constexpr int kColumns = 20;
constexpr int kBadges = 8;
constexpr int kSettleFrames = 10;

std::string CardGrid() {
  std::string xml = "<Panel anchor=\"fill\">\n";
  for (int card = 0; card < kCards; ++card) {
    xml += fmt::format(
        R"(<Panel name="Card{}" anchor="bottom-left" pivot="0 0" pos="{} {}" size="88 100" )"
        R"(color="@paper" radius="12">)",
        card, 8 + card % kColumns * 95, 8 + card / kColumns * 107);
    for (int badge = 0; badge < kBadges; ++badge) {
      xml += fmt::format(R"(<Panel pos="{} 24" size="8 8" color="@rose"/>)", badge * 10 - 35);
    }
    xml += fmt::format(
        R"(<Text style="small" text="カード {}" anchor="fill-bottom" size="0 30"/></Panel>)", card);
  }
  return xml + "</Panel>";
}

Ref<GameObject> ShowCardGrid() {
  const Path folder = std::filesystem::temp_directory_path() / "tavro-bench-layouts";
  WriteFile(folder / "CardGrid.xml", CardGrid());
  Resources::AddFolder(folder);
  const Ref<GameObject> grid =
      Instantiate(Resources::Require<GameObject>("CardGrid"), CreateStage());
  std::filesystem::remove_all(folder);
  return grid;
}

void Frame() {
  RunFrame(1.0 / 60);
  Renderer::DrawFrame();
}

/// The budget is 1 ms and no allocation. Nothing changes, so nothing reaches the GL driver.
void StillFrameOf2000UiObjects(benchmark::State& state) {
  ShowCardGrid();
  for (int frame = 0; frame < kSettleFrames; ++frame) Frame();
  const int64_t before = AllocationCount();
  for (auto _ : state) Frame();
  const double allocations = static_cast<double>(AllocationCount() - before);
  state.counters["allocations"] =
      benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  if (allocations > 0) state.SkipWithError("a still frame allocated memory");
  ShutDown();
}
BENCHMARK(StillFrameOf2000UiObjects)->Unit(benchmark::kMicrosecond);

/// The budget is 1 ms. One caption changes every frame, and the passes are built as for drawing,
/// but not handed to the GL driver.
void ChangingFrameOf2000UiObjectsOutsideGl(benchmark::State& state) {
  const Ref<Text> caption = ShowCardGrid()->GetComponentInChildren<Text>();
  for (int frame = 0; frame < kSettleFrames; ++frame) Frame();
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  int count = 0;
  for (auto _ : state) {
    caption->text = std::to_string(++count % 100);
    RunFrame(1.0 / 60);
    builder.Build(*screen, passes);
  }
  ShutDown();
}
BENCHMARK(ChangingFrameOf2000UiObjectsOutsideGl)->Unit(benchmark::kMicrosecond);

/// The same, drawn: this includes the GL driver, which on a machine without a graphics card draws
/// in software.
void FrameOf2000UiObjectsWithOneNewText(benchmark::State& state) {
  const Ref<Text> caption = ShowCardGrid()->GetComponentInChildren<Text>();
  for (int frame = 0; frame < kSettleFrames; ++frame) Frame();
  int count = 0;
  for (auto _ : state) {
    caption->text = std::to_string(++count % 100);
    Frame();
  }
  ShutDown();
}
BENCHMARK(FrameOf2000UiObjectsWithOneNewText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
