// A model file as a download or a modelling tool would hand it over: tinygltf's own checks and
// ours on top of them, every index, count and offset checked again before anything is read. The
// model is then built as loading it builds it, and each of its meshes posed as a frame draws it:
// bones where they stand, every blend shape full on, and the box the camera culls by.
#include <vector>

#include "engine/model/model_loader.h"
#include "engine/model/skinned_mesh_renderer.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr float kFullShape = 100;

void Pose(const engine::Ref<engine::MeshRenderer>& renderer) {
  if (const auto skinned = renderer.As<engine::SkinnedMeshRenderer>()) {
    for (int shape = 0; shape < skinned->blendShapeCount(); ++shape)
      skinned->SetBlendShapeWeight(shape, kFullShape);
  }
  renderer->pose();
  renderer->WorldBounds();
}

void Read(std::string_view input) {
  const engine::Ref<engine::GameObject> model =
      engine::BuildModel(engine::ReadGltf(input, "fuzzed.glb"), "fuzzed");
  for (const auto& renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true))
    Pose(renderer);
  engine::DestroyImmediate(model);
}

}  // namespace

FUZZ_TARGET("model", Read)
