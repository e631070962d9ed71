// A mesh that would make the device read past one of its lists is refused with a message that says
// which list, before anything is drawn.
#include "engine/render/mesh_data.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace {

using ::testing::HasSubstr;

// Spoils a fresh copy of one valid skinned mesh in a single way per case and expects `Validate` to
// throw `std::invalid_argument` with a telling piece of text. The unspoiled mesh is validated
// first, so a throw in a case comes from its own spoiling. A generated box is checked apart for
// its counts, bounds and normals.
class MeshDataTest : public EngineTest {};

/// One triangle following two bones.
Ref<MeshData> SkinnedTriangle() {
  Ref<MeshData> mesh = New<MeshData>();
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->indices = {0, 1, 2};
  // Two bind poses make 0 and 1 the bones a vertex may follow, so the case that writes 2 is the
  // first index out of range.
  mesh->bindPoses = {Mat4(1), Mat4(1)};
  mesh->boneIndices = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}};
  mesh->boneWeights = {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}};
  mesh->blendShapes = {{"smile", {{0, 0, 0}, {0, 0, 0}, {0, 0.1f, 0}}, {}}};
  return mesh;
}

TEST_F(MeshDataTest, ABrokenMeshNamesWhatIsWrong) {
  struct Case {
    std::string fault;
    void (*spoil)(MeshData&);
    std::string message;
  };
  const std::vector<Case> cases = {
      {"an index past the end", [](MeshData& m) { m.indices[2] = 3; }, "index 3 is past"},
      {"a partial triangle", [](MeshData& m) { m.indices.push_back(0); }, "triangles"},
      {"too few normals",
       [](MeshData& m) {
         m.normals = {{0, 0, -1}};
       },
       "normals has 1"},
      {"weights that do not sum to 1", [](MeshData& m) { m.boneWeights[1].y = 0.4f; },
       "weights of vertex 1"},
      {"a bone past the skin", [](MeshData& m) { m.boneIndices[1].y = 2; }, "follows bone 2 of 2"},
      {"a shape of another vertex count",
       [](MeshData& m) { m.blendShapes[0].deltaPositions.pop_back(); }, "blend shape smile"},
      {"a primitive past the indices",
       [](MeshData& m) { m.primitives = {{.firstIndex = 3, .indexCount = 3}}; }, "primitive"},
      {"too many bones", [](MeshData& m) { m.bindPoses.resize(kMostBones + 1); }, "more than the"},
  };
  EXPECT_NO_THROW(SkinnedTriangle()->Validate());
  for (const Case& c : cases) {
    // Made anew for each case, since `spoil` changes the mesh in place and an earlier fault would
    // hide the next one.
    const Ref<MeshData> mesh = SkinnedTriangle();
    c.spoil(*mesh);
    try {
      mesh->Validate();
      // Reached when nothing was thrown; the failure is recorded without leaving the loop, so the
      // later cases still run.
      ADD_FAILURE() << c.fault << " passed";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.fault;
    }
  }
}

TEST_F(MeshDataTest, ABoxHasOutwardNormalsThatRecalculatingKeeps) {
  const Ref<MeshData> box = MeshData::Box(Vec3(2, 1, 4));
  box->Validate();
  // Six faces of four corners give 24 vertices, unshared so that each face keeps its own normal;
  // two triangles a face give 6 * 2 * 3 = 36 indices.
  EXPECT_EQ(box->vertexCount(), 24);
  EXPECT_EQ(box->indices.size(), 36u);
  EXPECT_EQ(box->Bounds(), std::pair(Vec3(-1, -0.5f, -2), Vec3(1, 0.5f, 2)));
  const std::vector<Vec3> made = box->normals;
  for (int i = 0; i < box->vertexCount(); ++i) {
    // Each face's normal points away from the centre.
    EXPECT_GT(glm::dot(made[i], box->positions[i]), 0) << i;
  }
  box->RecalculateNormals();
  EXPECT_EQ(box->normals, made);
}

}  // namespace
