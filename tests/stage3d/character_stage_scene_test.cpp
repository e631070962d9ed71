// The test character on the first battle stage, driven by taps: the fever lights change the look,
// a motion cross-fades the body, the head turns to the left, and a sung vowel opens the mouth.
#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/cue/sound_source.h"
#include "debug/stage3d/stage_3d_character_test.h"
#include "engine/anim/animator.h"
#include "engine/model/look_at_head.h"
#include "engine/model/model_search.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/scenes.h"
#include "tests/support/builtin_texts.h"
#include "tests/support/engine_test.h"

namespace {

// Loads a stage scene, taps its buttons by their text, and checks the outcome through active
// flags, animator and blend shape state, and captured pixels. The fixture waits until the scene's
// root object can be found, so the controls are there to tap when a test begins. Each test fetches
// the scene component afresh through a static helper. What a check sees depends on the frames or
// seconds run since the last tap, so those amounts are part of each test.
class CharacterStageSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    ResolveBuiltInTexts();
    Scenes::Load("Stage3DCharacterTest");
    driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("Stage3DCharacterTest")); },
                     "the character's stage");
    driver.Frames(2);
  }

  static Ref<Stage3DCharacterTest> Scene() {
    return Find<Stage3DCharacterTest>("Stage3DCharacterTest");
  }
  static bool Shown(std::string_view path) {
    return Scene()->stage->transform()->Find(path)->gameObject()->activeSelf();
  }
};

/// How many pixels differ between two pictures of one size.
int Differing(const Bitmap& a, const Bitmap& b) {
  // Each unequal pair adds true, which counts as 1. The bounds come from a alone, so b must be at
  // least as large.
  int count = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) count += a.GetPixel(x, y) != b.GetPixel(x, y);
  }
  return count;
}

TEST_F(CharacterStageSceneTest, TheFeverLightsTakeTheNormalOnesPlace) {
  Shot("stage3d_character");
  const Bitmap normal = Renderer::Capture();
  driver.Tap(ByText("Fever lights"));
  driver.Frames(1);
  EXPECT_FALSE(Shown("NormalLight"));
  EXPECT_TRUE(Shown("FeverLight"));
  EXPECT_TRUE(Shown("FeverFilter"));
  const Bitmap fever = Renderer::Capture();
  // More than a twentieth of the pixels must differ: in a 1000 by 500 picture, over 25000.
  EXPECT_GT(Differing(normal, fever), normal.width * normal.height / 20) << "the look changes";
  Shot("stage3d_character_fever");
  driver.Tap(ByText("Fever lights"));
  driver.Frames(1);
  EXPECT_TRUE(Shown("NormalLight"));
  EXPECT_FALSE(Shown("FeverFilter"));
}

TEST_F(CharacterStageSceneTest, AMotionFadesInAndTheHeadLooksLeft) {
  const Ref<Animator> body = Scene()->character->GetComponent<Animator>();
  // The body stands in its first state, so the first motion starts there at once.
  driver.Tap(ByText("Next motion"));
  EXPECT_EQ(body->GetCurrentStateInfo().name, "clip1");
  driver.Seconds(0.6f);
  driver.Tap(ByText("Next motion"));
  // Now clip1 is the current state and clip2 only the next one, so this has to be asked before the
  // fade ends.
  EXPECT_TRUE(body->IsInTransition());
  EXPECT_EQ(body->GetNextStateInfo().name, "clip2");

  const Ref<Transform> head = Scene()->character->GetComponent<LookAtHead>()->head;
  const Ref<Camera> camera = GameObject::Find("StageCamera")->GetComponent<Camera>();
  const auto facing = [&] {
    // The face points along the head's own -Z, so this is a point 0.3 in front of it. Subtracting
    // the head's screen x gives a signed offset in pixels that shrinks as the face turns left.
    const Vec3 nose = head->position() + head->rotation() * Vec3(0, 0, -0.3f);
    return camera->WorldToScreenPoint(nose).x - camera->WorldToScreenPoint(head->position()).x;
  };
  // The motion may already turn the head, so the start is measured: from an offset of 3, the
  // turned one must be below -2.
  const float ahead = facing();
  driver.Tap(ByText("Look left"));
  driver.Seconds(1);
  EXPECT_LT(facing(), ahead - 5) << "the head turns to the left of the screen";
  Shot("stage3d_character_look");
}

TEST_F(CharacterStageSceneTest, ASungVowelOpensTheMouthAndSilenceClosesIt) {
  const Ref<SkinnedMeshRenderer> face =
      FindLastSkinnedMesh(Scene()->character->transform(), "_head");
  const int open = face->GetBlendShapeIndex("face_blendShape.lip_a");
  // The voice may have no cue sheet yet, or one still loading, so the tap waits for it.
  driver.WaitUntil([] {
    const Ref<CueSheet> sheet =
        CRISoundManager::GetVoice(Stage3DCharacterTest::kVoiceChannel)->GetCurrentCueSheet();
    return sheet && !sheet->IsLoading();
  });
  driver.Tap(ByText("Sing a vowel"));
  driver.Seconds(0.2f);
  EXPECT_GT(face->GetBlendShapeWeight(open), 50);
  Shot("stage3d_character_sings");
  // Time for the vowel to end and the mouth to fall shut again.
  driver.Seconds(1.5f);
  EXPECT_LT(face->GetBlendShapeWeight(open), 1);
}

TEST_F(CharacterStageSceneTest, AMovingCharacterRedrawsAsIfTheScreenWereDrawnAnew) {
  Renderer::DrawFrame();
  driver.Tap(ByText("Next motion"));
  driver.Tap(ByText("Sing a vowel"));
  for (int check = 0; check < 3; ++check) {
    // Bones turn, the hair swings and the mouth's shapes change while the motion plays.
    driver.Frames(9);
    const Bitmap updated = Renderer::Capture();
    // Dropping the device makes the next capture start from nothing. No frame is run in between,
    // so both pictures show the same moment, and a differing pixel means some change never reached
    // the device's copy.
    Renderer::ReleaseDevice();
    EXPECT_TRUE(updated.pixels == Renderer::Capture().pixels) << "check " << check;
  }
}

}  // namespace
