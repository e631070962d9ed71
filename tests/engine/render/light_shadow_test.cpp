// A directional light's shadow on a lit plane: dark under a box, only where the plane receives it,
// and with an edge that a soft shadow grades.
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_test.h"

namespace {

/// The plane faces the camera at z 0, the box stands out of it towards the camera, and the light
/// comes from the camera's side at 45 degrees, so that the box's shadow falls to its right, from x
/// 0 to 2, and the camera sees the part of it beyond the box's own outline, from x 1.
class LightShadowTest : public EngineTest {
 protected:
  void SetUp() override {
    camera_ = GameObject::Create("Camera3D")->AddComponent<Camera>();
    camera_->orthographic = false;
    camera_->clearFlags = CameraClearFlags::SolidColor;
    camera_->transform()->SetPosition({0, 0, -3});
    plane_ = Lit("Plane", MeshData::Quad(Vec2(6)), Color::White());
    Lit("Box", MeshData::Box(), Color::FromBytes(200, 40, 40))
        ->transform()
        ->SetPosition({0, 0, -1});
    sun_ = GameObject::Create("Sun")->AddComponent<Light>();
    sun_->intensity = 0.5f;
    sun_->transform()->SetRotation(glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)));
    // A coarse map, so that a soft edge spans several pixels.
    QualitySettings::SetQualityLevel(0);
  }

  void TearDown() override {
    QualitySettings::SetQualityLevel(QualitySettings::kLevels - 1);
    EngineTest::TearDown();
  }

  static Ref<MeshRenderer> Lit(const std::string& name, Ref<MeshData> mesh, Color color) {
    const Ref<MeshRenderer> renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    const Ref<Material> material = New<Material>(Shader::Lit);
    material->color = color;
    renderer->SetMaterial(material);
    return renderer;
  }

  /// The red of the plane along y 0 at each x, as the screen shows it.
  std::vector<float> PlaneAt(std::initializer_list<float> xs) {
    host.RunFrame();
    const Bitmap screen = Renderer::Capture();
    std::vector<float> reds;
    for (const float x : xs) {
      const Vec3 pixel = camera_->WorldToScreenPoint({x, 0, 0});
      reds.push_back(screen.GetPixel(int(pixel.x), screen.height - 1 - int(pixel.y)).r);
    }
    return reds;
  }

  /// How many pixels along y 0 from x 1.6 to 2.4, across the shadow's right edge, are neither as
  /// dark as the shadow nor as bright as the light.
  int GradedPixelsAcrossTheEdge() {
    host.RunFrame();
    const Bitmap screen = Renderer::Capture();
    const Vec3 from = camera_->WorldToScreenPoint({1.6f, 0, 0});
    const Vec3 to = camera_->WorldToScreenPoint({2.4f, 0, 0});
    const int y = screen.height - 1 - int(from.y);
    const float dark = screen.GetPixel(int(from.x), y).r;
    const float bright = screen.GetPixel(int(to.x), y).r;
    int graded = 0;
    for (int x = int(from.x); x <= int(to.x); ++x) {
      const float red = screen.GetPixel(x, y).r;
      if (red > dark + 2.0f / 255 && red < bright - 2.0f / 255) ++graded;
    }
    return graded;
  }

  Ref<Camera> camera_;
  Ref<MeshRenderer> plane_;
  Ref<Light> sun_;
};

TEST_F(LightShadowTest, TheBoxDarkensThePlaneBehindItOnlyWhileTheLightCastsAndThePlaneReceives) {
  constexpr float kUnder = 1.5f, kBeside = -1.5f;
  const std::vector<float> none = PlaneAt({kUnder, kBeside});
  EXPECT_NEAR(none[0], none[1], 1.0f / 255) << "no light casts shadows until told";
  EXPECT_GT(none[1], Light::kAmbient + 0.2f) << "the light reaches the plane";

  for (const LightShadows kind : {LightShadows::Hard, LightShadows::Soft}) {
    sun_->shadows = kind;
    const std::vector<float> shadowed = PlaneAt({kUnder, kBeside});
    EXPECT_NEAR(shadowed[0], Light::kAmbient, 2.0f / 255) << "only the ambient light is left";
    EXPECT_NEAR(shadowed[1], none[1], 1.0f / 255) << "beside the box the plane is as lit as before";
  }

  plane_->receiveShadows = false;
  const std::vector<float> unreceived = PlaneAt({kUnder, kBeside});
  EXPECT_NEAR(unreceived[0], unreceived[1], 1.0f / 255) << "a plane that receives none";
  plane_->receiveShadows = true;
  sun_->shadows = LightShadows::None;
  EXPECT_EQ(PlaneAt({kUnder, kBeside}), none) << "the shadow goes with the light's setting";
}

TEST_F(LightShadowTest, ASoftShadowGradesTheEdgeThatAHardOneCutsSharp) {
  sun_->shadows = LightShadows::Hard;
  EXPECT_EQ(GradedPixelsAcrossTheEdge(), 0);
  Shot("light_shadow_hard");
  sun_->shadows = LightShadows::Soft;
  EXPECT_GE(GradedPixelsAcrossTheEdge(), 3);
  Shot("light_shadow_soft");
}

}  // namespace
