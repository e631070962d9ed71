// A mesh's material: its texture swapped at run time, its colour, and the lights that reach it.
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_test.h"

namespace {

// Draws a single plane and reads the pixel at the centre of the screen after each change to its
// texture, colour, shader or light. The textures are of one colour throughout, so it does not
// matter which point of them the pixel samples. The camera stands at z -3 facing the plane at the
// origin, which therefore covers the centre. Sampling runs a frame before capturing, so a test
// just sets a value and samples again.
Ref<Texture> Plain(Color color) {
  Bitmap picture(2, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) picture.SetPixel(x, y, color);
  }
  return New<Texture>(std::move(picture));
}

class MeshMaterialTest : public EngineTest {
 protected:
  void SetUp() override {
    camera_ = GameObject::Create("Camera3D")->AddComponent<Camera>();
    camera_->orthographic = false;
    camera_->clearFlags = CameraClearFlags::SolidColor;
    camera_->transform()->SetPosition({0, 0, -3});
    plane_ = GameObject::Create("Plane")->AddComponent<MeshRenderer>();
    plane_->mesh = MeshData::Quad(Vec2(2));
    material_ = New<Material>(Shader::Unlit);
    plane_->SetMaterial(material_);
  }

  Color Centre() {
    host.RunFrame();
    const Bitmap screen = Renderer::Capture();
    return screen.GetPixel(screen.width / 2, screen.height / 2);
  }

  Ref<Camera> camera_;
  Ref<MeshRenderer> plane_;
  Ref<Material> material_;
};

TEST_F(MeshMaterialTest, ASwappedTextureShowsAtOnceTintedByTheColour) {
  material_->mainTexture = Plain(Color::FromBytes(200, 40, 40));
  EXPECT_EQ(Centre(), Color::FromBytes(200, 40, 40));
  material_->mainTexture = Plain(Color::FromBytes(40, 60, 220));
  EXPECT_EQ(Centre(), Color::FromBytes(40, 60, 220));
  material_->color = Color::FromBytes(255, 255, 255, 128);
  const Color faded = Centre();
  // Alpha 128 leaves about half of the blue over the black background: 220 * 128 / 255 is about
  // 110.
  EXPECT_NEAR(faded.b, 220 / 255.0f * 128 / 255, 2.0f / 255);
}

TEST_F(MeshMaterialTest, APointLightBrightensALitPlaneMostNearIt) {
  material_->shader = Shader::Lit;
  const Color ambient = Centre();
  // No light exists yet, so the lit plane shows the ambient level alone.
  EXPECT_NEAR(ambient.r, Light::kAmbient, 2.0f / 255);
  const Ref<Light> lamp = GameObject::Create("Lamp")->AddComponent<Light>();
  lamp->type = LightType::Point;
  lamp->range = 3;
  lamp->color = Color::FromBytes(255, 200, 100);
  // Between the camera and the plane, 1 away from it and well within the range of 3.
  lamp->transform()->SetPosition({0, 0, -1});
  const Color lit = Centre();
  EXPECT_GT(lit.r, ambient.r + 0.3f);
  EXPECT_GT(lit.r, lit.b);
  // Beyond its range it adds nothing.
  lamp->transform()->SetPosition({0, 0, -4});
  // The lamp is now 4 away with a range of 3, and the ambient colour must return exactly, not
  // nearly.
  EXPECT_EQ(Centre(), ambient);
  lamp->SetEnabled(false);
  EXPECT_EQ(Centre(), ambient);
}

}  // namespace
