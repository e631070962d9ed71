// The 3D stage: depth between meshes, a veil blended over them, canvases over all, booth cameras
// sharing one pooled texture, camera stacks, lights and the post chain on a perspective camera.
#include "core/ui/render/sepia_urp.h"
#include "debug/stage3d/stage_3d_test.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_effect.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/raw_image.h"
#include "tests/support/builtin_texts.h"
#include "tests/support/engine_test.h"

namespace {

/// An eight-bit channel's step, with one more for rounding on either side.
constexpr float kChannelSlack = 2.0f / 255;

bool IsRose(Color color) { return color.r > color.b + 0.15f; }
bool IsCornflower(Color color) { return color.b > color.r + 0.15f; }

void ExpectNear(Color actual, Color expected, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, kChannelSlack) << where;
  EXPECT_NEAR(actual.g, expected.g, kChannelSlack) << where;
  EXPECT_NEAR(actual.b, expected.b, kChannelSlack) << where;
}

/// `point` counts from the picture's lower left corner.
Color PixelOf(const Bitmap& picture, Vec2 point) {
  return picture.GetPixel(static_cast<int>(point.x),
                          picture.height - 1 - static_cast<int>(point.y));
}

class Stage3DSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    ResolveBuiltInTexts();
    Scenes::Load("Stage3DTest");
    driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("Stage3DTest")); },
                     "the 3D stage");
    driver.Frames(2);
  }

  void TearDown() override {
    RenderTexturePool::DropFree();
    EngineTest::TearDown();
  }

  static Ref<Stage3DTest> Stage() { return Find<Stage3DTest>("Stage3DTest"); }
  static Ref<Transform> Part(std::string_view name) { return GameObject::Find(name)->transform(); }

  /// The screen's colour where the stage camera shows a point of a part, in the part's units.
  static Color ColorOf(const Bitmap& screen, std::string_view part, Vec3 local) {
    return PixelOf(screen,
                   Stage()->stageCamera->WorldToScreenPoint(Part(part)->TransformPoint(local)));
  }

  /// The lower middle of the near box's front, under no veil.
  static Color NearFront(const Bitmap& screen) {
    return ColorOf(screen, "NearBox", {0, -0.4f, -0.6f});
  }
  /// The near box's upper right, in front of the far box and under the veil.
  static Color Overlap(const Bitmap& screen) {
    return ColorOf(screen, "NearBox", {0.45f, 0.45f, -0.6f});
  }
  /// Where the far box's front shows past the near one.
  static Color FarFront(const Bitmap& screen) {
    return ColorOf(screen, "FarBox", {0.6f, 0, -0.8f});
  }

  /// Found while active, so that it can be shown again.
  void SetActive(std::string_view part, bool active) {
    const Ref<GameObject> object =
        parts_.try_emplace(std::string(part), GameObject::Find(part)).first->second;
    object->SetActive(active);
    driver.Frames(1);
  }

 private:
  std::map<std::string, Ref<GameObject>> parts_;
};

TEST_F(Stage3DSceneTest, TheNearerBoxHidesTheFartherWhicheverCameFirst) {
  SetActive("Veil", false);
  // Enabled again, a box draws after the other.
  for (const std::string_view last : {"FarBox", "NearBox"}) {
    SetActive(last, false);
    SetActive(last, true);
    const Bitmap screen = Renderer::Capture();
    EXPECT_TRUE(IsRose(Overlap(screen))) << last << " last";
    EXPECT_TRUE(IsCornflower(FarFront(screen))) << last << " last";
  }
  SetActive("Veil", true);
  Shot("stage3d");
}

TEST_F(Stage3DSceneTest, TheVeilBlendsOverBothBoxesAndTheCanvasOverAll) {
  const Bitmap veiled = Renderer::Capture();
  SetActive("Veil", false);
  const Bitmap bare = Renderer::Capture();
  constexpr float kVeil = 0x70 / 255.0f;
  for (const auto& [where, sample] : {std::pair("near box", &Overlap), {"far box", &FarFront}}) {
    const Color under = sample(bare);
    ExpectNear(sample(veiled), under * (1 - kVeil) + Color::White() * kVeil, where);
  }
  // The caption stands over the far box's top.
  const Ref<Transform> caption = Part("DepthCaption");
  const Vec2 centre = View::Of(nullptr).ToPixel(caption->TransformPoint(Vec3(0)));
  // Below its text, over the far box.
  const Color seen = PixelOf(bare, centre + Vec2(200, -30));
  EXPECT_GT(std::min({seen.r, seen.g, seen.b}), 0.98f);
}

TEST_F(Stage3DSceneTest, FourCamerasFillTheQuartersOfOneTextureThatFourPicturesShow) {
  const Ref<RenderTexture> texture = Stage()->boothTexture();
  EXPECT_EQ(RenderTexturePool::UsersOf(*texture), 4);
  const Bitmap booths = Renderer::ReadPixels(*texture);
  const Bitmap screen = Renderer::Capture();
  for (int i = 0; i < 4; ++i) {
    const Camera& camera = *Stage()->boothCameras[i];
    const Rect quarter = Stage3DTest::kQuarters[i];
    EXPECT_EQ(camera.rect, quarter);
    EXPECT_EQ(Stage()->boothImages[i]->uvRect, quarter);
    // Near the top of each quarter only the camera's own sky shows.
    const Vec2 sky(0.1f, 0.95f);
    const Color own = PixelOf(booths, (quarter.min() + sky * quarter.size()) * texture->size());
    ExpectNear(own, camera.backgroundColor, fmt::format("booth {}", i + 1));
    const auto corners = Stage()->boothImages[i]->transform()->GetWorldCorners();
    const View overlay = View::Of(nullptr);
    const Vec2 low = overlay.ToPixel(corners[0]), high = overlay.ToPixel(corners[2]);
    ExpectNear(PixelOf(screen, low + sky * (high - low)), own, fmt::format("picture {}", i + 1));
  }
}

TEST_F(Stage3DSceneTest, AnOverlayDrawsOnlyWhileItIsInTheStack) {
  const auto marker = [] { return ColorOf(Renderer::Capture(), "Marker", Vec3(0, 0, -0.25f)); };
  const auto isGold = [](Color color) { return color.r > 0.8f && color.b < 0.5f; };
  EXPECT_TRUE(isGold(marker()));
  driver.Tap("OverlayButton");
  EXPECT_FALSE(isGold(marker()));
  driver.Tap("OverlayButton");
  EXPECT_TRUE(isGold(marker()));

  // A camera with a texture of its own never draws on the screen, stacked or not.
  driver.Seconds(1);  // For the button to settle.
  const Bitmap before = Renderer::Capture();
  const Ref<Camera> booth = Stage()->boothCameras[0];
  booth->renderType = CameraRenderType::Overlay;
  Stage()->stageCamera->AddToStack(booth);
  driver.Frames(1);
  EXPECT_TRUE(Renderer::Capture().pixels == before.pixels);

  // A destroyed camera leaves every stack.
  DestroyImmediate(Stage()->overlayCamera->gameObject());
  EXPECT_EQ(Stage()->stageCamera->cameraStack().size(), 1u);
  EXPECT_FALSE(isGold(marker()));
}

TEST_F(Stage3DSceneTest, TheBoothTextureRemadeAtHalfAndFullGivesTheEarlierBack) {
  const Ref<RenderTexture> full = Stage()->boothTexture();
  driver.Tap("ResolutionButton");
  const Ref<RenderTexture> half = Stage()->boothTexture();
  EXPECT_EQ(half->size(), glm::floor(full->size() * 0.5f));
  EXPECT_EQ(RenderTexturePool::FreeCount(), 1);
  driver.Tap("ResolutionButton");
  EXPECT_EQ(Stage()->boothTexture(), full);
  EXPECT_EQ(RenderTexturePool::UsersOf(*full), 4);
  EXPECT_EQ(RenderTexturePool::UsersOf(*half), 0);
  // Four cameras let go of one texture when the scene goes: it returns once.
  Destroy(Stage()->gameObject());
  driver.Frames(1);
  EXPECT_EQ(RenderTexturePool::UsersOf(*full), 0);
  EXPECT_EQ(RenderTexturePool::FreeCount(), 2);
}

TEST_F(Stage3DSceneTest, TheSunSwitchedOffDarkensTheBoxesAndTheSwitchesReadBack) {
  const Color lit = NearFront(Renderer::Capture());
  driver.Tap("SunButton");
  const Color unlit = NearFront(Renderer::Capture());
  EXPECT_LT(unlit.r, lit.r - 0.1f);
  EXPECT_LT(unlit.g, lit.g - 0.05f);
  EXPECT_GT(unlit.r, unlit.b + 0.05f);

  const Ref<Light> sun = Stage()->sun;
  sun->shadows = LightShadows::Soft;
  const Ref<MeshRenderer> box = Find<MeshRenderer>("NearBox");
  box->receiveShadows = false;
  const Ref<LightProbeGroup> probes = sun->gameObject()->AddComponent<LightProbeGroup>();
  probes->SetEnabled(false);
  const Ref<Volume> volume = sun->gameObject()->AddComponent<Volume>();
  volume->SetEnabled(false);
  EXPECT_EQ(sun->shadows, LightShadows::Soft);
  EXPECT_FALSE(box->receiveShadows);
  EXPECT_FALSE(probes->enabled());
  EXPECT_FALSE(volume->enabled());
  for (const auto& [set, read] : {std::pair(3, 3), {7, 5}, {-2, 0}}) {
    QualitySettings::SetQualityLevel(set);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), read) << set;
  }
  EXPECT_EQ(QualitySettings::kNames[2], "Medium");
  for (const auto& [set, read] : {std::pair(0.5f, 0.5f), {0.0f, 0.1f}, {NAN, 0.1f}, {5.0f, 2.0f}}) {
    QualitySettings::SetRenderScale(set);
    EXPECT_EQ(QualitySettings::renderScale(), read) << set;
  }
  QualitySettings::SetRenderScale(1);
}

TEST_F(Stage3DSceneTest, SepiaTonesAPerspectiveCameraOnTheScreenAndInATexture) {
  const Ref<GameObject> volume = GameObject::Create("SepiaVolume");
  volume->AddComponent<Volume>();
  volume->AddComponent<SepiaURP>()->bEnable = true;
  Stage()->stageCamera->renderPostProcessing = true;
  Stage()->boothCameras[0]->renderPostProcessing = true;
  driver.Frames(1);
  const auto isSepia = [](Color color) { return color.r >= color.g && color.g > color.b + 0.05f; };
  EXPECT_TRUE(isSepia(NearFront(Renderer::Capture())));
  // The first booth's sky, pink before, shows in sepia too.
  const Ref<RenderTexture> booths = Stage()->boothTexture();
  EXPECT_TRUE(isSepia(PixelOf(Renderer::ReadPixels(*booths), booths->size() * Vec2(0.1f, 0.95f))));
}

TEST_F(Stage3DSceneTest, AMovedBoxRedrawsAsIfTheScreenWereDrawnAnew) {
  Renderer::DrawFrame();
  for (const Vec3 step : {Vec3(0.3f, 0, 0), Vec3(0, 0.05f, 0.5f), Vec3(-1.5f, 0.2f, -0.4f)}) {
    Part("NearBox")->SetPosition(Part("NearBox")->position() + step);
    driver.Frames(1);
    const Bitmap updated = Renderer::Capture();
    Renderer::ReleaseDevice();
    EXPECT_TRUE(updated.pixels == Renderer::Capture().pixels) << step.x << " " << step.y;
  }
}

}  // namespace
