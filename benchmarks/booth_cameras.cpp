#include <benchmark/benchmark.h>

#include "benchmarks/allocation_counter.h"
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

/// Two figures of about 20,000 triangles each stand where four booth cameras look.
constexpr int kFigures = 2;
constexpr int kCellsPerSide = 100;
constexpr int kBooths = 4;
constexpr int kBoothSettleFrames = 10;
constexpr Rect kQuarters[kBooths] = {
    {0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}};

/// A sheet of `cells` by `cells` squares, two triangles each, rolled into a tube.
Ref<MeshData> Tube(int cells) {
  Ref<MeshData> mesh = New<MeshData>();
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const float turn = 2 * glm::pi<float>() * column / cells;
      mesh->positions.emplace_back(0.4f * std::cos(turn), 1.6f * row / cells,
                                   0.4f * std::sin(turn));
      mesh->uvs.emplace_back(float(column) / cells, float(row) / cells);
    }
  }
  const auto at = [&](int row, int column) { return uint32_t(row * (cells + 1) + column); };
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      mesh->indices.insert(mesh->indices.end(),
                           {at(row, column), at(row, column + 1), at(row + 1, column + 1),
                            at(row, column), at(row + 1, column + 1), at(row + 1, column)});
    }
  }
  mesh->RecalculateNormals();
  return mesh;
}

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
    renderer->mesh = Tube(kCellsPerSide);
    renderer->SetMaterial(material);
    figure->transform()->SetPosition({i * 1.2f - 0.6f, 0, 0});
    stage.figures.push_back(figure->transform());
  }
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetLocalEulerAngles({45, 20, 0});
  for (int i = 0; i < kBooths; ++i) {
    const Ref<Camera> camera =
        GameObject::Create(fmt::format("Booth{}", i))->AddComponent<Camera>();
    camera->orthographic = false;
    camera->rect = kQuarters[i];
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->targetTexture = stage.booths.get();
    camera->transform()->SetPosition({(i % 2 ? 1.5f : -1.5f), 1.2f, i < 2 ? -4.0f : 4.0f});
    camera->transform()->LookAt({0, 0.8f, 0});
  }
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
  const double allocations = static_cast<double>(AllocationCount() - before);
  state.counters["allocations"] =
      benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  if (allocations > 0) state.SkipWithError("a running frame allocated memory");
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
