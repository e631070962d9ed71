#include <benchmark/benchmark.h>

#include "benchmarks/booth_stage.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture_pool.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

using booth_stage::Tube;

/// Two figures of about 20,000 triangles each stand where four booth cameras look.
constexpr int kFigures = 2;
constexpr int kCellsPerSide = 100;
constexpr int kBoothSettleFrames = 10;

struct BoothStage {
  std::vector<Ref<Transform>> figures;
  TemporaryTexture booths;
};

BoothStage MakeBoothStage() {
  BoothStage stage{.booths = TemporaryTexture(Screen::width() / 2, Screen::height() / 2)};
  const Ref<Material> material = New<Material>(Shader::Lit);
  material->color = Color::FromBytes(232, 112, 126);
  for (int i = 0; i < kFigures; ++i) {
    const Ref<GameObject> figure = GameObject::Create(fmt::format("Figure{}", i));
    const Ref<MeshRenderer> renderer = figure->AddComponent<MeshRenderer>();
    renderer->mesh = Tube(kCellsPerSide, 1.6f);
    renderer->SetMaterial(material);
    figure->transform()->SetPosition({i * 1.2f - 0.6f, 0, 0});
    stage.figures.push_back(figure->transform());
  }
  booth_stage::AddSunAndBooths(stage.booths.get());
  return stage;
}

void DrawBoothFrame() {
  RunFrame(1.0 / 60);
  Renderer::DrawFrame();
}

/// The budget is 3 ms and no allocation once running. The figures turn every frame, so every
/// booth's pass changes; the passes are built as for drawing, but not handed to the GL driver.
void FourBoothCamerasOfTwoTurningFiguresOutsideGl(benchmark::State& state) {
  BoothStage stage = MakeBoothStage();
  for (int frame = 0; frame < kBoothSettleFrames; ++frame) DrawBoothFrame();
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  float turn = 0;
  builder.Build(*screen, passes);
  const int64_t before = AllocationCount();
  for (auto _ : state) {
    turn += 1;
    for (const Ref<Transform>& figure : stage.figures) figure->SetLocalEulerAngles({0, turn, 0});
    RunFrame(1.0 / 60);
    builder.Build(*screen, passes);
  }
  booth_stage::CountAllocations(state, before);
  stage = {};
  ShutDown();
}
BENCHMARK(FourBoothCamerasOfTwoTurningFiguresOutsideGl)->Unit(benchmark::kMicrosecond);

/// The same, drawn: this includes the GL driver, which on a machine without a graphics card draws
/// in software.
void FourBoothCamerasOfTwoTurningFigures(benchmark::State& state) {
  BoothStage stage = MakeBoothStage();
  for (int frame = 0; frame < kBoothSettleFrames; ++frame) DrawBoothFrame();
  float turn = 0;
  for (auto _ : state) {
    turn += 1;
    for (const Ref<Transform>& figure : stage.figures) figure->SetLocalEulerAngles({0, turn, 0});
    DrawBoothFrame();
  }
  stage = {};
  ShutDown();
}
BENCHMARK(FourBoothCamerasOfTwoTurningFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
