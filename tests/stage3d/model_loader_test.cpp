// Models read from glTF binary files: what is written comes back, other tools can read it, a copy
// of a model is a template copy like any other, and a broken file is refused with its name and
// what is wrong.
#include "engine/model/model_loader.h"

#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include "engine/model/skinned_mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "tests/support/engine_test.h"

namespace {

using ::testing::HasSubstr;

/// A root with a bone "Hips" and a skinned quad of two primitives and one blend shape.
ModelData SkinnedQuad() {
  // The model is built anew on each call, so a test can spoil one without harming the next.
  ModelData model;
  const Ref<MeshData> quad = MeshData::Quad();
  quad->name = "Body_head";
  // Two triangles of three indices each, starting at index 0 and index 3, over one shared vertex
  // list.
  quad->primitives = {{0, 3, 0}, {3, 3, 1}};
  // These indices count into the skin's bone list, not into the nodes. The weights in use must sum
  // to 1, here 0.75 + 0.25.
  quad->boneIndices.assign(4, glm::u16vec4(0, 1, 0, 0));
  quad->boneWeights.assign(4, Vec4(0.75f, 0.25f, 0, 0));
  quad->bindPoses = {Mat4(1), glm::translate(Mat4(1), Vec3(0, -1, 0))};
  quad->blendShapes.push_back({.name = "face_blendShape.bl_laugh",
                               .deltaPositions = {{0, 0.5f, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}});
  // The first primitive takes material 1 and the second material 0. Crossing them shows up a
  // reader that ignores the mapping and goes by order.
  model.meshes.push_back({quad, {1, 0}});
  const Ref<Material> rose = New<Material>(Shader::Unlit);
  rose->color = {0.9f, 0.4f, 0.5f, 1};
  const Ref<Material> veil = New<Material>(Shader::Lit);
  veil->color = {0.6f, 0.7f, 1, 0.5f};
  veil->transparent = true;
  model.materials = {rose, veil};
  // Runs parallel to the materials: entry 1 belongs to the veil.
  model.pictures = {"", ""};
  // A parent is an index into this same list: Spine's parent 1 is Hips, and the parent 0 of Hips
  // is Root. Body hangs beside the bones, not under them.
  model.nodes = {{.name = "Root"},
                 {.name = "Hips", .parent = 0, .position = {0, 1, 0}},
                 {.name = "Spine", .parent = 1, .rotation = glm::angleAxis(0.5f, Vec3(0, 0, 1))},
                 {.name = "Body", .parent = 0, .scale = {2, 2, 2}, .mesh = 0, .skin = 0}};
  // Bones are node indices, in the order of the mesh's bindPoses: bone 0 is node 1, Hips, and bone
  // 1 is node 2, Spine.
  model.skins = {{.bones = {1, 2}}};
  return model;
}

class ModelLoaderTest : public EngineTest {};

// Other tools refuse a position list without its bounds, a morph target's as much as the mesh's.
TEST_F(ModelLoaderTest, EveryPositionListCarriesItsBounds) {
  const std::string glb = WriteGltf(SkinnedQuad());
  tinygltf::Model gltf;
  std::string error, warning;
  // Parsed by a separate library instead of ReadGltf, so a mistake shared by our writer and reader
  // cannot cancel itself out.
  ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(
      &gltf, &error, &warning, reinterpret_cast<const unsigned char*>(glb.data()),
      unsigned(glb.size())))
      << error;
  // The bounds are compared exactly, which works because values such as 0.5 and 1 have no rounding
  // in binary.
  const auto expectBounds = [&](int index, std::vector<double> low, std::vector<double> high) {
    const tinygltf::Accessor& accessor = gltf.accessors.at(size_t(index));
    EXPECT_EQ(accessor.minValues, low) << "accessor " << index;
    EXPECT_EQ(accessor.maxValues, high) << "accessor " << index;
  };
  const tinygltf::Primitive& primitive = gltf.meshes.at(0).primitives.at(0);
  expectBounds(primitive.attributes.at("POSITION"), {-0.5, -0.5, 0}, {0.5, 0.5, 0});
  ASSERT_EQ(primitive.targets.size(), 1u);
  // The bounds are those of the offsets, not of the moved vertices. The 1 in x comes from the
  // third vertex and the 0.5 in y from the first, so each axis needs its own maximum; the unmoved
  // vertices put the low corner at 0.
  expectBounds(primitive.targets[0].at("POSITION"), {0, 0, 0}, {1, 0.5, 0});
}

TEST_F(ModelLoaderTest, WhatIsWrittenReadsBack) {
  const ModelData written = SkinnedQuad();
  const ModelData read = ReadGltf(WriteGltf(written), "Models/Quad.glb");
  // Asserted because the loop below indexes both lists by this one count.
  ASSERT_EQ(read.nodes.size(), written.nodes.size());
  for (size_t i = 0; i < read.nodes.size(); ++i) {
    const ModelData::Node &a = read.nodes[i], &b = written.nodes[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.parent, b.parent) << a.name;
    EXPECT_EQ(a.position, b.position) << a.name;
    // The dot product of two equal unit quaternions is 1, so this leaves room for rounding. The
    // negated quaternion would give -1 and fail, although it is the same rotation.
    EXPECT_NEAR(glm::dot(a.rotation, b.rotation), 1, 1e-6f) << a.name;
    EXPECT_EQ(a.scale, b.scale) << a.name;
    EXPECT_EQ(a.mesh, b.mesh) << a.name;
  }
  ASSERT_EQ(read.meshes.size(), 1u);
  const MeshData &mesh = *read.meshes[0].data, &original = *written.meshes[0].data;
  EXPECT_EQ(mesh.name, "Body_head");
  // The two primitives share one vertex list, as written.
  EXPECT_EQ(mesh.positions, original.positions);
  EXPECT_EQ(mesh.uvs, original.uvs);
  EXPECT_EQ(mesh.normals, original.normals);
  EXPECT_EQ(mesh.indices, original.indices);
  EXPECT_EQ(mesh.boneWeights, original.boneWeights);
  EXPECT_EQ(mesh.boneIndices, original.boneIndices);
  EXPECT_EQ(mesh.bindPoses, original.bindPoses);
  ASSERT_EQ(mesh.primitives.size(), 2u);
  // The crossed material order has to survive the trip.
  EXPECT_EQ(read.meshes[0].materials, (std::vector<int>{1, 0}));
  ASSERT_EQ(mesh.blendShapes.size(), 1u);
  EXPECT_EQ(mesh.blendShapes[0].name, "face_blendShape.bl_laugh");
  EXPECT_EQ(mesh.blendShapes[0].deltaPositions, original.blendShapes[0].deltaPositions);
  EXPECT_EQ(read.skins[0].bones, (std::vector<int>{1, 2}));
  ASSERT_EQ(read.materials.size(), 2u);
  EXPECT_EQ(read.materials[0]->shader, Shader::Unlit);
  EXPECT_EQ(read.materials[1]->shader, Shader::Lit);
  EXPECT_TRUE(read.materials[1]->transparent);
  // An alpha of 0.5 is exact in binary, so it can be compared directly.
  EXPECT_EQ(read.materials[1]->color.a, 0.5f);
}

TEST_F(ModelLoaderTest, ACopyIsNamedAsCopiesAreAndItsBonesAreItsOwn) {
  const Ref<GameObject> model = BuildModel(ReadGltf(WriteGltf(SkinnedQuad()), "Quad.glb"), "Quad");
  const Ref<GameObject> copy = Instantiate(model);
  EXPECT_EQ(copy->name, "Quad(Clone)");
  const Ref<SkinnedMeshRenderer> body =
      copy->transform()->Find("Root/Body")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(body);
  ASSERT_EQ(body->bones.size(), 2u);
  // Compared with the transforms found under the copy: a bone still pointing into the template
  // would have the right name but be another object.
  EXPECT_EQ(body->bones[0], copy->transform()->Find("Root/Hips"));
  EXPECT_EQ(body->bones[1], copy->transform()->Find("Root/Hips/Spine"));
  EXPECT_EQ(body->transform()->localScale, Vec3(2));
  EXPECT_EQ(body->materials.size(), 2u);
  EXPECT_EQ(body->GetBlendShapeIndex("face_blendShape.bl_laugh"), 0);
  DestroyImmediate(copy);
  DestroyImmediate(model);
}

TEST_F(ModelLoaderTest, ABrokenModelIsRefusedWithItsNameAndWhatIsWrong) {
  // Each case spoils one thing in an otherwise valid model. The what text labels a failure, and
  // message is the part the error has to contain.
  struct Case {
    const char* what;
    std::function<void(ModelData&)> breakIt;
    const char* message;
  };
  // The numbers in the messages follow from the edits: bone 5 is set on vertex 1 where the skin
  // has 2 bones, and vertex 3 is left with weights 0.5 + 0.25 = 0.75.
  const std::vector<Case> cases = {
      {"index past the end", [](ModelData& m) { m.meshes[0].data->indices[2] = 7; },
       "index 7 is past the 4 vertices"},
      {"bone past the end", [](ModelData& m) { m.meshes[0].data->boneIndices[1].y = 5; },
       "vertex 1 follows bone 5 of 2"},
      {"weights not summing to 1", [](ModelData& m) { m.meshes[0].data->boneWeights[3].x = 0.5f; },
       "the bone weights of vertex 3 do not sum to 1"},
      {"shape of another vertex count",
       [](ModelData& m) { m.meshes[0].data->blendShapes[0].deltaPositions.pop_back(); },
       "blend shape face_blendShape.bl_laugh: POSITION has 3 entries for 4 vertices"},
      {"missing picture", [](ModelData& m) { m.pictures[1] = "Models/NoSuchSkin.png"; },
       "the picture \"Models/NoSuchSkin.png\" is missing"},
      {"bone of no node", [](ModelData& m) { m.skins[0].bones[1] = 9; }, "bone 9 is past the 4"},
  };
  for (const Case& c : cases) {
    ModelData model = SkinnedQuad();
    c.breakIt(model);
    try {
      // The writer has to let the damage through for the reader to find. Only ReadGltf is given
      // the file's name, so the name in the message shows that the refusal came from reading.
      ReadGltf(WriteGltf(model), "Models/Broken.glb");
      // Reached only when nothing was thrown; it records the failure and the loop goes on to the
      // next case. An exception of another type is not caught here and ends the test.
      ADD_FAILURE() << c.what << " was read";
    } catch (const FileError& error) {
      EXPECT_THAT(error.what(), HasSubstr("Models/Broken.glb: ")) << c.what;
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
    }
  }
  const std::string whole = WriteGltf(SkinnedQuad());
  // Cut at nothing at all, at 11 bytes, which is one short of the 12-byte header of a binary glTF
  // file, at the middle, and one byte before the end. Even that last cut must be refused, not read
  // as a nearly whole model.
  for (const size_t length : {size_t(0), size_t(11), whole.size() / 2, whole.size() - 1}) {
    EXPECT_THROW(ReadGltf(whole.substr(0, length), "Models/Cut.glb"), FileError) << length;
  }
}

}  // namespace
