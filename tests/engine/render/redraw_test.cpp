// The renderer draws again only the part of the screen that changed, and not at all for a change
// too small to see; what it shows must be what a whole new picture would.
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/pass.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_passes.h"

namespace {

class RedrawTest : public EngineTest {
 protected:
  void SetUp() override {
    ShowXml(R"(<Panel anchor="fill" color="@paper">
        <Panel name="Card" pos="-200 40" size="300 200" color="@rose"/>
        <Panel name="Badge" pos="-60 100" size="80 80" color="@ink/0.5" radius="40"/>
        <Text name="Caption" style="body" pos="300 -200" size="500 80" text="A still caption"/>
        <Panel name="Far" pos="800 420" size="60 60" color="@ink"/>
      </Panel>)");
    Renderer::DrawFrame();
  }

  static Ref<Transform> Part(std::string_view name) { return GameObject::Find(name)->transform(); }

  /// The screen as the renderer brought it up to date, and as it looks drawn from nothing.
  static std::pair<Bitmap, Bitmap> UpdatedAndFresh() {
    Bitmap updated = Renderer::Capture();
    Renderer::ReleaseDevice();
    return {std::move(updated), Renderer::Capture()};
  }
};

TEST_F(RedrawTest, APartlyChangedScreenLooksAsIfDrawnAnew) {
  struct Change {
    std::string what;
    void (*make)();
  };
  const std::vector<Change> changes = {
      {"a panel moved over another",
       [] { Part("Card")->anchoredPosition += Vec2(37.5f, -12.25f); }},
      {"a colour",
       [] { Part("Badge")->GetComponent<Image>()->color = Color(0.2f, 0.6f, 0.9f, 0.8f); }},
      {"a rounded panel moved", [] { Part("Badge")->anchoredPosition += Vec2(-20.5f, 33); }},
      {"two changes far apart",
       [] {
         Part("Card")->anchoredPosition += Vec2(-9, 4);
         Part("Far")->GetComponent<Image>()->color = Color(0.3f, 0.8f, 0.4f, 1);
       }},
      {"a panel moved off the screen", [] { Part("Card")->anchoredPosition = Vec2(-5000, 0); }},
      // Only the rows of the glyph page that gained them go to the device.
      {"a caption in letters not shown before",
       [] { Part("Caption")->GetComponent<Text>()->text = "Quixotic jazz, vexing WYZ"; }},
  };
  for (const Change& change : changes) {
    change.make();
    host.RunFrame();
    const auto [updated, fresh] = UpdatedAndFresh();
    EXPECT_TRUE(updated.pixels == fresh.pixels) << change.what;
  }
}

// Each area is drawn with every batch that reaches into it: scattered changes over one busy batch
// would give the driver that batch once for each, and it keeps them all until the frame is drawn.
TEST_F(RedrawTest, ChangesScatteredOverOneBusyBatchAreDrawnWholeAndLookTheSame) {
  ShowXml(R"(<Panel name="Busy" anchor="fill">
      <Text name="Row" pos="0 -420" size="1900 120" fontSize="40" text="Each of these many letters lies in one batch that spans the whole width of the screen"/>
      <Panel name="Left" pos="-800 -420" size="40 40" color="@rose"/>
      <Panel name="Middle" pos="0 -420" size="40 40" color="@rose"/>
      <Panel name="Right" pos="800 -420" size="40 40" color="@rose"/>
    </Panel>)");
  host.RunFrame();
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses frame;
  builder.Build(*screen, frame);
  const std::span<const Pass> passes = frame.toScreen();
  // The row's letters, the busiest batch of the screen.
  std::optional<Rect> bounds;
  int most = 0;
  for (const Pass& pass : passes) {
    for (const Batch& batch : pass.batches) {
      if (batch.vertexCount > most) {
        most = batch.vertexCount;
        bounds = PixelBoundsOf(pass, batch);
      }
    }
  }
  ASSERT_TRUE(bounds);
  const auto at = [&](float share) {
    return Rect{bounds->x + share * bounds->width, bounds->center().y, 4, 4};
  };
  EXPECT_TRUE(DrawsLessWithin(passes, std::vector{at(0.1f)})) << "one area";
  EXPECT_FALSE(DrawsLessWithin(passes, std::vector{at(0.1f), at(0.5f), at(0.9f)}))
      << "three areas under the row";

  for (const char* name : {"Left", "Middle", "Right"}) Part(name)->anchoredPosition += Vec2(3, -2);
  host.RunFrame();
  const auto [updated, fresh] = UpdatedAndFresh();
  EXPECT_TRUE(updated.pixels == fresh.pixels);
}

// The paper fills the screen, so the camera's colour under it is not cleared; once the paper
// leaves part of the screen, the colour shows there again.
TEST_F(RedrawTest, AColourUnderAFullScreenPictureIsClearedOnlyWhereItShows) {
  const auto cleared = [] {
    return SumOverScreenPasses(
        [](const Pass& pass) { return size_t(pass.background.has_value()); });
  };
  EXPECT_EQ(cleared(), 0u);
  const Ref<Transform> paper = Part("Card")->parent();
  const Color colour = GameObject::Find("StageCamera")->GetComponent<Camera>()->backgroundColor;
  for (const float shift : {200.f, 0.f}) {
    paper->anchoredPosition.x = shift;
    host.RunFrame();
    EXPECT_EQ(cleared(), shift > 0 ? 1u : 0u) << shift;
    const auto [updated, fresh] = UpdatedAndFresh();
    EXPECT_TRUE(updated.pixels == fresh.pixels) << shift;
    EXPECT_EQ(updated.GetPixel(2, Screen::height() / 2) == colour, shift > 0) << shift;
  }
}

TEST_F(RedrawTest, AChangeInATextureShowsWhereTheTextureIsShown) {
  constexpr int kOwnLayer = 30;
  const Ref<Camera> camera = GameObject::Create("TextureCamera")->AddComponent<Camera>();
  camera->cullingMask = 1 << kOwnLayer;
  camera->targetTexture = New<RenderTexture>(512, 256);
  const Ref<GameObject> world = GameObject::Create("World");
  world->layer = kOwnLayer;
  world->AddComponent<Canvas>()->worldCamera = camera;
  const Ref<Transform> mover = GameObject::Create("Mover", world->transform())->transform();
  mover->gameObject()->layer = kOwnLayer;
  mover->gameObject()->AddComponent<Image>()->color = Color(0.9f, 0.3f, 0.2f, 1);
  mover->SetSize(Vec2(120, 90));
  mover->anchoredPosition = Vec2(-300, 150);
  // Shown smaller and off centre, so that a texel does not stand for a pixel of the screen.
  const Ref<RawImage> shown = GameObject::Create("Shown", Stage())->AddComponent<RawImage>();
  shown->texture = camera->targetTexture;
  shown->transform()->SetSize(Vec2(700, 350));
  shown->transform()->anchoredPosition = Vec2(250, -120);
  host.RunFrame();
  Renderer::DrawFrame();

  for (const Vec2 step : {Vec2(80, -40), Vec2(0, -170), Vec2(500, 0)}) {
    mover->anchoredPosition += step;
    host.RunFrame();
    const auto [updated, fresh] = UpdatedAndFresh();
    EXPECT_TRUE(updated.pixels == fresh.pixels) << step.x << " " << step.y;
  }
}

TEST_F(RedrawTest, AShiftTooSmallToSeeIsNotDrawnUntilItAddsUp) {
  const Ref<Transform> card = Part("Card");
  const auto shift = [&](float pixels) {
    card->anchoredPosition.x += pixels;  // The test screen is as wide as the canvas.
    host.RunFrame();
    return Renderer::DrawFrame();
  };
  EXPECT_FALSE(shift(0.1f));
  EXPECT_FALSE(shift(0.1f));
  EXPECT_TRUE(shift(0.1f));
  EXPECT_FALSE(shift(0));
  // A picture taken is exact all the same.
  shift(0.1f);
  const auto [updated, fresh] = UpdatedAndFresh();
  EXPECT_TRUE(updated.pixels == fresh.pixels);
}

}  // namespace
