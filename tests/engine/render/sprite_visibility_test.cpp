// Whether a camera sees a sprite comes from its view volume, not from the sprite's colour: an
// invisible probe tells whether its place is on screen.
#include "engine/render/camera.h"
#include "engine/ui/graphics/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace {

constexpr int kProbeLayer = 3;

class SpriteVisibilityTest : public EngineTest {
 protected:
  SpriteVisibilityTest() {
    eye = GameObject::Create("Eye")->AddComponent<Camera>();
    // The mask has one bit for each layer: layer 3 is 1 << 3, or 8.
    eye->cullingMask = 1 << kProbeLayer;
    const Ref<GameObject> object = GameObject::Create("Probe");
    object->layer = kProbeLayer;
    probe = object->AddComponent<SpriteRenderer>();
    probe->sprite = New<Sprite>(New<Texture>(Bitmap(100, 100)));  // One unit square.
    probe->color = Color::Clear();
  }

  bool SeenAt(Vec3 position) {
    probe->transform()->SetPosition(position);
    return probe->isVisible();
  }

  Ref<Camera> eye;
  Ref<SpriteRenderer> probe;
};

TEST_F(SpriteVisibilityTest, AnInvisibleSpriteIsSeenWhereverItIsInTheViewOfACameraOfItsLayer) {
  eye->transform()->SetPosition({0, 0, -10});
  EXPECT_TRUE(SeenAt({0, 0, 0})) << "however transparent";
  // The unit square spans 8.7 to 9.7 here, so the view's edge cuts through it; at 20 it spans 19.5
  // to 20.5, wholly outside.
  EXPECT_TRUE(SeenAt({9.2f, 0, 0})) << "half of it inside the right edge";
  EXPECT_FALSE(SeenAt({20, 0, 0}));
  probe->drawMode = SpriteDrawMode::Sliced;
  // Thirty units wide around 20, it reaches from 5 to 35 and so back into the view.
  probe->size = {30, 1};
  EXPECT_TRUE(SeenAt({20, 0, 0})) << "a sliced one by its own size";
  probe->drawMode = SpriteDrawMode::Simple;
  // Seen again with the plain sprite, so that the two refusals below can come only from the mask
  // and from the disabled camera.
  EXPECT_TRUE(SeenAt({0, 0, 0}));
  eye->cullingMask = 1 << (kProbeLayer + 1);
  EXPECT_FALSE(SeenAt({0, 0, 0})) << "the camera does not see its layer";
  eye->cullingMask = 1 << kProbeLayer;
  eye->SetEnabled(false);
  EXPECT_FALSE(SeenAt({0, 0, 0}));
}

TEST_F(SpriteVisibilityTest, APerspectiveCameraSeesOnlyBetweenItsNearAndFarPlanes) {
  // The eye is not moved in this test, so the probe's z is its distance: 49 lies before the far
  // plane at 50, 0.5 before the near plane at 1, and -5 behind the eye.
  eye->orthographic = false;
  eye->nearClipPlane = 1;
  eye->farClipPlane = 50;
  const struct {
    float distance;
    bool seen;
  } cases[] = {{10, true}, {49, true}, {60, false}, {0.5f, false}, {-5, false}};
  for (const auto& [distance, seen] : cases) {
    EXPECT_EQ(SeenAt({0, 0, distance}), seen) << distance;
  }
}

}  // namespace
