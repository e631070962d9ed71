// Meshes as the drawing takes them: moved by a skin's bones or by shaped positions, refused when
// they would read past their lists, and blended farthest first when transparent.
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Hands drawing the pose a skinned renderer would.
class PosedRenderer : public MeshRenderer {
 public:
  // A test fills the list it needs. With positions left empty, the mesh's own are drawn.
  MeshPose pose() const override { return {bones, positions, {}, revision}; }

  std::vector<Mat4> bones;
  std::vector<Vec3> positions;
  // Raised whenever a test rewrites positions, so that drawing can tell the new list from the
  // last.
  uint64_t revision = 0;
};

class MeshPoseTest : public EngineTest {
 protected:
  void SetUp() override {
    camera_ = GameObject::Create("Camera3D")->AddComponent<Camera>();
    camera_->orthographic = false;
    camera_->clearFlags = CameraClearFlags::SolidColor;
    // The camera looks along +Z: a plane at z 0 is 5 away and one at z 1 is 6 away, so the larger
    // z is the farther.
    camera_->transform()->SetPosition({0, 0, -5});
  }

  // Tests that set a pose ask for PosedRenderer, the others take the default. The material is
  // unlit, so the pixel read back is the colour given here.
  template <class T = MeshRenderer>
  static Ref<T> Plane(const std::string& name, Vec3 at, Color color) {
    const Ref<T> renderer = GameObject::Create(name)->AddComponent<T>();
    renderer->mesh = MeshData::Quad();
    const Ref<Material> material = New<Material>(Shader::Unlit);
    material->color = color;
    renderer->SetMaterial(material);
    renderer->transform()->SetPosition(at);
    return renderer;
  }

  Color ColorAt(Vec3 world) {
    host.RunFrame();
    const Bitmap screen = Renderer::Capture();
    const Vec3 pixel = camera_->WorldToScreenPoint(world);
    // Screen points count y from the bottom and picture rows from the top: in a picture 100 high,
    // y 10 is row 89.
    return screen.GetPixel(int(pixel.x), screen.height - 1 - int(pixel.y));
  }

  Ref<Camera> camera_;
};

TEST_F(MeshPoseTest, ABoneMovesASkinnedMeshWhereverItsObjectIs) {
  const Ref<PosedRenderer> skinned = Plane<PosedRenderer>("Skinned", {-1.5f, 0, 0}, Color::White());
  MeshData& mesh = *skinned->mesh;
  mesh.bindPoses = {Mat4(1)};
  // All four vertices follow bone 0 with full weight, and the identity bind pose changes nothing
  // before the bone moves them.
  mesh.boneIndices.assign(4, glm::u16vec4(0));
  mesh.boneWeights.assign(4, Vec4(1, 0, 0, 0));
  // The bone's matrix is already in world space. If the object's own x of -1.5 were added, the
  // quad would land at x 0 and the first check would see black.
  skinned->bones = {glm::translate(Mat4(1), Vec3(1.5f, 0.5f, 0))};
  EXPECT_EQ(ColorAt({1.5f, 0.5f, 0}), Color::White());
  EXPECT_EQ(ColorAt({-1.5f, 0, 0}), Color::Black());
}

TEST_F(MeshPoseTest, ShapedPositionsTakeThePlaceOfTheMeshsOwnUntilTheyChange) {
  const Ref<PosedRenderer> shaped = Plane<PosedRenderer>("Shaped", {0, 0, 0}, Color::White());
  for (const float lift : {1.2f, -1.2f}) {
    // Each round starts from the mesh's own positions, so the lifts do not add up. Positions kept
    // from the first round would show white at 1.2 instead of -1.2 and fail both checks of the
    // second.
    shaped->positions = shaped->mesh->positions;
    for (Vec3& position : shaped->positions) position.y += lift;
    ++shaped->revision;
    EXPECT_EQ(ColorAt({0, lift, 0}), Color::White()) << lift;
    EXPECT_EQ(ColorAt({0, -lift, 0}), Color::Black()) << lift;
  }
}

TEST_F(MeshPoseTest, AMeshThatWouldReadPastItsListsIsReportedAndNotDrawn) {
  const Ref<PosedRenderer> shaped = Plane<PosedRenderer>("Short", {0, 0, 0}, Color::White());
  // One position for a mesh of 4 vertices.
  shaped->positions = {Vec3(0)};
  EXPECT_EQ(ColorAt({0, 0, 0}), Color::Black());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Short has a pose that does not fit its mesh")));
  shaped->positions.clear();
  shaped->mesh->indices[4] = 9;
  // The indices were edited in place, so the mesh has to be marked for drawing to take notice.
  shaped->mesh->MarkChanged();
  EXPECT_EQ(ColorAt({0, 0, 0}), Color::Black());
  // Drawn a second time so that a report made every frame would leave two errors and fail the
  // check.
  EXPECT_EQ(ColorAt({0, 0, 0}), Color::Black());
  // Once for the mesh as it stands, not once a frame.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("index 9 is past the 4 vertices")));
}

TEST_F(MeshPoseTest, TransparentPlanesBlendFarthestFirstWhicheverCameFirst) {
  // Red over black gives 0.5 red; blue over that halves it to 0.25 and adds 0.5 blue. The wrong
  // order would give 0.5 red and 0.25 blue.
  const Color red = Color{1, 0, 0, 0.5f}, blue = Color{0, 0, 1, 0.5f};
  // Blue over red over black.
  const Color expected{0.25f, 0, 0.5f, 1};
  for (const bool nearFirst : {false, true}) {
    std::vector<Ref<MeshRenderer>> planes;
    if (nearFirst) planes.push_back(Plane("Near", {0, 0, 0}, blue));
    planes.push_back(Plane("Far", {0, 0, 1}, red));
    if (!nearFirst) planes.push_back(Plane("Near", {0, 0, 0}, blue));
    const Color seen = ColorAt({0, 0, 0});
    EXPECT_NEAR(seen.r, expected.r, 2.0f / 255) << nearFirst;
    EXPECT_NEAR(seen.b, expected.b, 2.0f / 255) << nearFirst;
    // Removed at once, or the next round's planes would blend with these.
    for (const Ref<MeshRenderer>& plane : planes) DestroyImmediate(plane->gameObject());
  }
}

}  // namespace
