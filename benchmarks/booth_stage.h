// What the 3D benchmarks share: figures rolled from a sheet, and four booth cameras that draw
// the quarters of one texture, as a video call's booths do.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>

#include "benchmarks/allocation_counter.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/game_object.h"

namespace engine::booth_stage {

constexpr int kBooths = 4;
constexpr Rect kQuarters[kBooths] = {
    {0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}};

/// A sheet of `cells` by `cells` squares, two triangles each, rolled into a tube `height` tall;
/// vertex (row, column) is at row × (cells + 1) + column.
inline Ref<MeshData> Tube(int cells, float height) {
  Ref<MeshData> mesh = New<MeshData>();
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const float turn = 2 * glm::pi<float>() * column / cells;
      mesh->positions.emplace_back(0.4f * std::cos(turn), height * row / cells,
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

/// A sun, and four cameras around the middle of the floor drawing the quarters of `texture`.
inline void AddSunAndBooths(const Ref<RenderTexture>& texture) {
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetLocalEulerAngles({45, 20, 0});
  for (int i = 0; i < kBooths; ++i) {
    const Ref<Camera> camera =
        GameObject::Create(fmt::format("Booth{}", i))->AddComponent<Camera>();
    camera->orthographic = false;
    camera->rect = kQuarters[i];
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->targetTexture = texture;
    camera->transform()->SetPosition({(i % 2 ? 1.5f : -1.5f), 1.2f, i < 2 ? -4.0f : 4.0f});
    camera->transform()->LookAt({0, 0.8f, 0});
  }
}

/// Reports the allocations since `before`, an error when there were any.
inline void CountAllocations(benchmark::State& state, int64_t before) {
  const double allocations = static_cast<double>(AllocationCount() - before);
  state.counters["allocations"] =
      benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  if (allocations > 0) state.SkipWithError("a running frame allocated memory");
}

}  // namespace engine::booth_stage
