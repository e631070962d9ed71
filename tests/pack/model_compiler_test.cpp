/*
 * Compiles small XML models and checks the mesh data: bind poses, bone indices, blend shape
 * offsets and sphere normals. A table of faulty models then checks that each is refused with a
 * fitting message and a place in the source. Every test goes through one helper that wraps its
 * nodes and mesh in a complete model.
 */
#include <gmock/gmock.h>

#include "tools/pack/steps/model_source.h"

namespace {

using pack::CompileModelSource;
using pack::SourceError;
using ::testing::HasSubstr;

engine::ModelData Compile(const std::string& nodes, const std::string& mesh) {
  return CompileModelSource("<Model>\n<Material name=\"Skin\" color=\"#F8DCCF\"/>\n" + nodes +
                                "\n<Node name=\"Body\">" + mesh + "</Node>\n</Model>",
                            {"t.model"});
}

TEST(ModelCompilerTest, PartsFollowTheirBonesFromTheRestPoseAndShapesMoveTheirParts) {
  // Head is placed relative to Hips, so it rests at 1 + 0.5 = 1.5 up, the point its bind pose must
  // take back to the origin.
  const engine::ModelData model =
      Compile(R"(<Node name="Hips" position="0 1 0"><Node name="Head" position="0 0.5 0"/></Node>)",
              R"(<Mesh name="m" bones="Hips Head"><Box size="1 1 1" material="Skin"/>
         <Quad part="Mouth" size="0.2 0.1" at="0 1.4 -0.5" material="Skin" bone="Head"/>
         <Shape name="open"><Move part="Mouth" by="0 -0.1 0" scale="2 1 1"/></Shape></Mesh>)");
  const engine::MeshData& mesh = *model.meshes.at(0).data;
  ASSERT_EQ(mesh.bindPoses.size(), 2u);
  // At rest every bone's pose undoes its place, so that the mesh stands where it was written.
  EXPECT_EQ(mesh.bindPoses[1] * engine::Vec4(0, 1.5f, 0, 1), engine::Vec4(0, 0, 0, 1));
  // Vertices follow the order of the parts: the first belongs to the box, which names no bone and
  // gets index 0, Hips; the last belongs to the quad, bound to Head at index 1.
  EXPECT_EQ(mesh.boneIndices.front().x, 0);
  EXPECT_EQ(mesh.boneIndices.back().x, 1);
  const auto& delta = mesh.blendShapes.at(0).deltaPositions;
  EXPECT_EQ(delta.front(), engine::Vec3(0)) << "the box is not in the shape";
  EXPECT_NEAR(delta.back().y, -0.1f, 1e-6f);
  // The quad is 0.2 wide, so its corners lie 0.1 from its middle; doubled, they lie 0.2 away and
  // each moves by 0.1. The sign depends on the side the last corner is on, hence the absolute
  // value.
  EXPECT_NEAR(std::abs(delta.back().x), 0.1f, 1e-6f) << "the mouth is twice as wide";
}

// A sized sphere reaches its half sizes along each axis, and its normals stay at right angles to
// its surface: at 45 degrees round a flat one they lean towards its thin axis.
TEST(ModelCompilerTest, ASizedSphereIsAnEllipsoidLitAlongItsOwnSurface) {
  const engine::ModelData model = Compile(
      "", R"(<Mesh name="m"><Sphere size="0.2 1 0.2" segments="8" material="Skin"/></Mesh>)");
  const engine::MeshData& mesh = *model.meshes.at(0).data;
  engine::Vec3 most(0);
  for (const engine::Vec3& p : mesh.positions) most = glm::max(most, glm::abs(p));
  EXPECT_NEAR(most.x, 0.1f, 1e-5f);
  EXPECT_NEAR(most.y, 0.5f, 1e-5f);
  for (size_t v = 0; v < mesh.positions.size(); ++v) {
    // The divisors below are the squared half sizes, 0.1 and 0.5. At 45 degrees the point (0.071,
    // 0.354, 0) gives about (7.1, 1.4, 0), which leans strongly towards the thin x axis.
    const engine::Vec3 p = mesh.positions[v], n = mesh.normals[v];
    // The gradient of the ellipsoid's equation is the surface's normal.
    const engine::Vec3 gradient = p / engine::Vec3(0.01f, 0.25f, 0.01f);
    // A gradient of almost no length has no direction to normalize.
    if (glm::length(gradient) < 1e-4f) continue;
    // A normal pointing inwards would give -1 here.
    EXPECT_NEAR(glm::dot(n, glm::normalize(gradient)), 1, 1e-4f) << v;
  }
}

TEST(ModelCompilerTest, RefusesWhatTheGameCouldNotDrawWithTheLine) {
  std::string manyBones, names;
  // The bound is inclusive to make one bone too many. The expected message spells out 65 and 64,
  // so it has to change along with kMostBones.
  for (int i = 0; i <= engine::kMostBones; ++i) {
    manyBones += fmt::format("<Node name=\"B{}\"/>", i);
    names += fmt::format(" B{}", i);
  }
  const struct {
    std::string nodes, mesh, message;
  } cases[] = {
      {manyBones, "<Mesh name=\"m\" bones=\"" + names + "\"><Box material=\"Skin\"/></Mesh>",
       "65 bones are more than the 64"},
      {"", R"(<Mesh name="m" bones="Hips"><Box material="Skin"/></Mesh>)", "there is no bone Hips"},
      {"", R"(<Mesh name="m"><Box material="Paint"/></Mesh>)", "there is no material Paint"},
      {"", R"(<Mesh name="m"><Cone material="Skin"/></Mesh>)", "<Cone> is not a part"},
      {"", R"(<Mesh name="m"><Sphere size="1 0 1" material="Skin"/></Mesh>)",
       "a size is above 0 each way"},
      {"",
       R"(<Mesh name="m"><Box material="Skin"/><Shape name="s"><Move part="Lip"/></Shape></Mesh>)",
       "there is no part Lip"},
  };
  for (const auto& c : cases) {
    try {
      Compile(c.nodes, c.mesh);
      ADD_FAILURE() << c.message;
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message));
      EXPECT_EQ(error.where.file, "t.model");
      // Only a line past the opening tag is asked for, not the exact one.
      EXPECT_GT(error.where.line, 1) << c.message;
    }
  }
}

}  // namespace
