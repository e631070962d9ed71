// The test character as a date finds its parts: its bones and face meshes by name, every facial
// shape by name, and weights that move the face by exactly their share of each shape. On the first
// battle stage he stands on its floor, before its backdrop.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/model/model_search.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "tests/support/engine_test.h"

namespace {

constexpr const char* kCharacter = "Models/Chara/ch000_0003";

/// Every distinct name of a date's facial table.
std::vector<std::string> FacialNames() {
  std::vector<std::string> names = {"bl_eye_close"};
  for (const char* feeling : {"laugh", "fun", "excite", "sad", "anger", "surprise", "fear"}) {
    names.push_back(fmt::format("bl_{}", feeling));
    names.push_back(fmt::format("bl_m_{}", feeling));
    names.push_back(fmt::format("bl_e_{}", feeling));
  }
  for (const char* name : {"bl_embarrass", "bl_m_special", "bl_e_special"}) names.push_back(name);
  for (std::string& name : names) name = "face_blendShape." + name;
  return names;
}

class TestCharacterTest : public EngineTest {
 protected:
  void SetUp() override {
    character_ = Instantiate(Resources::Require<GameObject>(kCharacter));
    face_ = FindLastSkinnedMesh(character_->transform(), "_head");
  }

  Ref<GameObject> character_;
  Ref<SkinnedMeshRenderer> face_;
};

TEST_F(TestCharacterTest, ADateFindsItsBonesMeshesAndEveryFacialShape) {
  EXPECT_EQ(character_->name, "ch000_0003(Clone)");
  const Ref<Transform> hips = FindLastNamed(character_->transform(), "Hips");
  ASSERT_TRUE(hips);
  EXPECT_EQ(hips->parent()->gameObject()->name, "Armature");
  EXPECT_FALSE(FindLastNamed(character_->transform(), "Hip"));
  ASSERT_TRUE(face_);
  EXPECT_EQ(face_->gameObject()->name, "ch000_head");
  const Ref<SkinnedMeshRenderer> eyes = FindLastSkinnedMesh(character_->transform(), "_eye_ball");
  ASSERT_TRUE(eyes);
  EXPECT_GE(eyes->blendShapeCount(), 1);

  const std::vector<std::string> names = FacialNames();
  ASSERT_EQ(names.size(), 25u);
  std::set<int> indexes;
  for (const std::string& name : names) {
    const int index = face_->GetBlendShapeIndex(name);
    EXPECT_GE(index, 0) << name;
    indexes.insert(index);
  }
  EXPECT_EQ(indexes.size(), names.size());
  EXPECT_EQ(face_->GetBlendShapeIndex("face_blendShape.bl_unknown"), -1);
  EXPECT_EQ(face_->GetBlendShapeIndex(""), -1);
}

TEST_F(TestCharacterTest, AWeightMovesTheFaceByItsShareOfTheShape) {
  const int laugh = face_->GetBlendShapeIndex("face_blendShape.bl_laugh");
  const MeshData& mesh = *face_->mesh;
  const MeshData::BlendShape& shape = mesh.blendShapes[laugh];
  ASSERT_TRUE(std::ranges::any_of(shape.deltaPositions, [](Vec3 d) { return d != Vec3(0); }));
  for (const float weight : {100.0f, 50.0f, 0.0f}) {
    face_->SetBlendShapeWeight(laugh, weight);
    EXPECT_EQ(face_->GetBlendShapeWeight(laugh), weight);
    const MeshPose pose = face_->pose();
    if (weight == 0) {
      EXPECT_TRUE(pose.positions.empty()) << "an unshaped face draws the mesh as it is";
      continue;
    }
    ASSERT_EQ(pose.positions.size(), mesh.positions.size());
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
      ASSERT_EQ(pose.positions[v], mesh.positions[v] + shape.deltaPositions[v] * (weight / 100))
          << "vertex " << v << " at weight " << weight;
    }
  }
  // An index that names no shape, as -1 for a name not found, changes nothing.
  face_->SetBlendShapeWeight(-1, 100);
  face_->SetBlendShapeWeight(face_->blendShapeCount(), 100);
  EXPECT_EQ(face_->GetBlendShapeWeight(-1), 0);
  EXPECT_TRUE(face_->pose().positions.empty());
}

/// The lowest point of a skinned mesh as its bones hold it now, in the world.
float LowestPoint(const SkinnedMeshRenderer& renderer) {
  const MeshData& mesh = *renderer.mesh;
  const MeshPose pose = renderer.pose();
  float lowest = INFINITY;
  for (size_t v = 0; v < mesh.positions.size(); ++v) {
    const Vec4 at(pose.positions.empty() ? mesh.positions[v] : pose.positions[v], 1);
    Vec3 world(0);
    for (int i = 0; i < 4; ++i)
      world += mesh.boneWeights[v][i] * Vec3(pose.bones[mesh.boneIndices[v][i]] * at);
    lowest = std::min(lowest, world.y);
  }
  return lowest;
}

TEST_F(TestCharacterTest, TheCharacterStandsOnItsStage) {
  const Ref<GameObject> stage =
      Instantiate(Resources::Require<GameObject>("Battle/Stage/test_stage0001"));
  const Ref<Camera> camera = GameObject::Create("Camera3D")->AddComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 40;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->transform()->SetPosition({0, 1.6f, -6});
  const Ref<Light> sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->transform()->SetLocalEulerAngles({30, 20, 0});
  face_->SetBlendShapeWeight(face_->GetBlendShapeIndex("face_blendShape.bl_laugh"), 100);

  // His soles rest on the floor, whose top is at the stage's own height (its trim stands a little
  // above it at the front edge): not sunk into it, not floating over it.
  const float floorTop = stage->transform()->position().y;
  const Ref<SkinnedMeshRenderer> body = FindLastSkinnedMesh(character_->transform(), "_body");
  ASSERT_TRUE(body);
  host.RunFrame();
  EXPECT_NEAR(LowestPoint(*body), floorTop, 0.02f);

  // He is drawn before the backdrop: where his hips and head are, the stage alone looks otherwise.
  const Bitmap withHim = Renderer::Capture();
  Shot("test_character_on_stage");
  character_->SetActive(false);
  host.RunFrame();
  const Bitmap stageAlone = Renderer::Capture();
  for (const char* part : {"Hips", "Head"}) {
    const Vec3 at =
        camera->WorldToScreenPoint(FindLastNamed(character_->transform(), part)->position());
    const int x = static_cast<int>(at.x);
    const int y = withHim.height - 1 - static_cast<int>(at.y);
    EXPECT_NE(withHim.GetPixel(x, y), stageAlone.GetPixel(x, y))
        << "the stage shows at his " << part;
  }
}

}  // namespace
