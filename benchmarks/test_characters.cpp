#include <benchmark/benchmark.h>

#include <cmath>

#include "benchmarks/booth_stage.h"
#include "engine/model/gltf_reader.h"
#include "engine/model/model_loader.h"
#include "engine/model/skinned_mesh_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/light.h"
#include "engine/render/render_texture_pool.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

/// A character as heavy as a date's: about 20,000 triangles on 60 bones, with 30 shapes.
constexpr int kHeavyCells = 100;
constexpr int kChains = 5;
constexpr int kBonesPerChain = 12;
constexpr int kBones = kChains * kBonesPerChain;
constexpr int kHeavyShapes = 30;
constexpr float kHeavyHeight = 1.6f;
constexpr float kBoneLength = kHeavyHeight / kBonesPerChain;
constexpr int kHeavyCharacters = 2;
constexpr int kHeavySettleFrames = 10;

/// Five chains of bones rising from the floor around a tube, which each column of the tube
/// follows: two neighbouring bones of its chain by its height. Each shape swells a band of rows.
ModelData HeavyCharacter() {
  ModelData model;
  const Ref<MeshData> mesh = booth_stage::Tube(kHeavyCells, kHeavyHeight);
  mesh->name = "heavy_head";
  const auto at = [&](int row, int column) { return uint32_t(row * (kHeavyCells + 1) + column); };
  for (int row = 0; row <= kHeavyCells; ++row) {
    for (int column = 0; column <= kHeavyCells; ++column) {
      const int chain = column * kChains / (kHeavyCells + 1);
      const float along =
          std::min(mesh->positions[at(row, column)].y / kBoneLength, kBonesPerChain - 1.0f);
      const int low = std::min(static_cast<int>(along), kBonesPerChain - 2);
      const float share = along - low;
      const auto bone = [&](int n) { return static_cast<uint16_t>(chain * kBonesPerChain + n); };
      mesh->boneIndices.emplace_back(bone(low), bone(low + 1), 0, 0);
      mesh->boneWeights.emplace_back(1 - share, share, 0, 0);
    }
  }
  for (int s = 0; s < kHeavyShapes; ++s) {
    MeshData::BlendShape& shape = mesh->blendShapes.emplace_back();
    shape.name = fmt::format("face_blendShape.shape{}", s);
    shape.deltaPositions.resize(mesh->positions.size());
    for (int column = 0; column <= kHeavyCells; ++column) {
      for (int row = s * kHeavyCells / kHeavyShapes; row < (s + 1) * kHeavyCells / kHeavyShapes;
           ++row)
        shape.deltaPositions[at(row, column)] = mesh->normals[at(row, column)] * 0.05f;
    }
  }
  for (int chain = 0; chain < kChains; ++chain) {
    for (int n = 0; n < kBonesPerChain; ++n) {
      const Vec3 start(0.3f * std::cos(chain * 1.2566f), 0, 0.3f * std::sin(chain * 1.2566f));
      const int index = static_cast<int>(model.nodes.size());
      model.nodes.push_back({.name = fmt::format("Bone{}_{}", chain, n),
                             .parent = n == 0 ? -1 : index - 1,
                             .position = n == 0 ? start : Vec3(0, kBoneLength, 0)});
      mesh->bindPoses.push_back(glm::translate(Mat4(1), -(start + Vec3(0, n * kBoneLength, 0))));
    }
  }
  model.nodes.push_back({.name = "heavy_head", .mesh = 0, .skin = 0});
  model.skins.push_back({});
  for (int bone = 0; bone < kBones; ++bone) model.skins[0].bones.push_back(bone);
  const Ref<Material> skin = New<Material>(Shader::Lit);
  skin->color = Color::FromBytes(246, 206, 196);
  model.materials = {skin};
  model.pictures = {""};
  model.meshes.push_back({mesh, {0}});
  return model;
}

const std::string& HeavyCharacterFile() {
  static const std::string bytes = WriteGltf(HeavyCharacter());
  return bytes;
}

/// Budget 50 ms: from the file's bytes to a template the game can copy.
void AHeavyCharacterLoads(benchmark::State& state) {
  const std::string& bytes = HeavyCharacterFile();
  for (auto _ : state) {
    const Ref<GameObject> model = BuildModel(ReadGltf(bytes, "heavy.glb"), "heavy");
    benchmark::DoNotOptimize(model.get());
    DestroyImmediate(model);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  ShutDown();
}
BENCHMARK(AHeavyCharacterLoads)->Unit(benchmark::kMillisecond);

struct Booths {
  std::vector<Ref<SkinnedMeshRenderer>> meshes;
  std::vector<Ref<Transform>> bones;
  TemporaryTexture texture;
};

Booths MakeBooths() {
  Booths booths{.texture = TemporaryTexture(Screen::width() / 2, Screen::height() / 2)};
  const Ref<GameObject> model = BuildModel(ReadGltf(HeavyCharacterFile(), "heavy.glb"), "heavy");
  for (int i = 0; i < kHeavyCharacters; ++i) {
    const Ref<GameObject> character = Instantiate(model);
    character->transform()->SetPosition({i * 1.2f - 0.6f, 0, 0});
    const Ref<SkinnedMeshRenderer> mesh = character->GetComponentInChildren<SkinnedMeshRenderer>();
    booths.meshes.push_back(mesh);
    for (const Ref<Transform>& bone : mesh->bones) booths.bones.push_back(bone);
  }
  booth_stage::AddSunAndBooths(booths.texture.get());
  return booths;
}

/// Every bone sways and every shape changes each frame, as a dancing, talking pair would.
void MoveEverything(Booths& booths, int frame) {
  for (size_t b = 0; b < booths.bones.size(); ++b)
    booths.bones[b]->SetLocalEulerAngles({0, 0, 4 * std::sin(0.05f * frame + b)});
  for (const Ref<SkinnedMeshRenderer>& mesh : booths.meshes) {
    for (int s = 0; s < kHeavyShapes; ++s)
      mesh->SetBlendShapeWeight(s, 50 + 50 * std::sin(0.1f * frame + s));
  }
}

/// Budget 3 ms and no allocation once running: two heavy characters whose bones and shapes all
/// change, seen by four booth cameras sharing one texture; the passes are built as for drawing
/// but not handed to the GL driver.
void TwoHeavyCharactersInFourBoothsOutsideGl(benchmark::State& state) {
  Booths booths = MakeBooths();
  for (int frame = 0; frame < kHeavySettleFrames; ++frame) {
    MoveEverything(booths, frame);
    RunFrame(1.0 / 60);
    Renderer::DrawFrame();
  }
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  builder.Build(*screen, passes);
  int frame = kHeavySettleFrames;
  const int64_t before = AllocationCount();
  for (auto _ : state) {
    MoveEverything(booths, ++frame);
    RunFrame(1.0 / 60);
    builder.Build(*screen, passes);
  }
  booth_stage::CountAllocations(state, before);
  booths = {};
  ShutDown();
}
BENCHMARK(TwoHeavyCharactersInFourBoothsOutsideGl)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
