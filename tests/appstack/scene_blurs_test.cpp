// A scene's 2D and 3D blurs side by side: each fades by its own clips and keeps its own state.
#include <gmock/gmock.h>

#include "core/ui/blur/camera_blur_effect.h"
#include "core/ui/blur/modal_blur.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace {

class SceneBlursTest : public EngineTest {
 protected:
  // Both blurs start disabled at strength 0, and each panel names its own pair of clips. A fade
  // asked for with the other blur's clips therefore finds nothing to play.
  SceneBlursTest() {
    ShowXml(R"(<Panel name="Cameras">
        <Panel name="BlurCamera3D" clips="Effect_Blur_In:Camera_Blur2_In Effect_Blur_Out:Camera_Blur2_Out">
          <Camera depth="-2" layers="0"/><CameraBlurEffect strength="0" enabled="false"/>
        </Panel>
        <Panel name="BlurCamera2D" clips="Effect_Blur_In:Camera_Blur_In Effect_Blur_Out:Camera_Blur_Out">
          <Camera depth="-1" layers="5"/><CameraBlurEffect strength="0" enabled="false"/>
        </Panel>
      </Panel>)");
    blur2D = Find<CameraBlurEffect>("BlurCamera2D");
    blur3D = Find<CameraBlurEffect>("BlurCamera3D");
  }

  // Holds the counter by reference, so the counter must outlive any fade that was given the
  // action.
  Action<> Count(int& counter) {
    return {kNoOwner, [&counter] { ++counter; }};
  }

  Ref<CameraBlurEffect> blur2D;
  Ref<CameraBlurEffect> blur3D;
};

TEST_F(SceneBlursTest, EachBlurFadesByItsOwnClipsAndRunsItsActionOnceTheFadeHasPlayed) {
  int in = 0, out = 0;
  // A refused fade drops its action: of the three fades in asked for here only one is accepted,
  // and the count ends at 1.
  EXPECT_FALSE(blur3D->FadeIn(kBlur2DClips, Count(in))) << "the 3D blur has no 2D clips";
  ASSERT_TRUE(blur3D->FadeIn(kBlur3DClips, Count(in)));
  EXPECT_TRUE(blur3D->enabled());
  EXPECT_FALSE(blur2D->enabled());
  EXPECT_FALSE(blur3D->FadeOut(kBlur3DClips, Count(out))) << "while the fade in plays";
  EXPECT_EQ(in, 0);
  // Long enough for the clip to end; the action runs only then, not when the fade is accepted.
  driver.Seconds(0.3f);
  EXPECT_EQ(in, 1);
  EXPECT_EQ(blur3D->strength, 1);
  EXPECT_FALSE(blur3D->FadeIn(kBlur3DClips, Count(in))) << "it is on already";

  ASSERT_TRUE(blur3D->FadeOut(kBlur3DClips, Count(out)));
  // One frame into the fade out the blur must still be enabled, or the picture would turn sharp at
  // once instead of fading.
  driver.Frames();
  EXPECT_TRUE(blur3D->enabled()) << "until its out clip has played";
  driver.Seconds(0.3f);
  EXPECT_EQ(out, 1);
  EXPECT_FALSE(blur3D->enabled());
  EXPECT_EQ(in, 1);
}

TEST_F(SceneBlursTest, AWindowFindsThe2DBlurOfItsOwnSceneAndDialogsLeaveARemovedBlurAlone) {
  // This name contains "2D" as well, so a search that ignored the scene could return the wrong
  // blur. Each scene must give its own.
  const Ref<GameObject> elsewhere = GameObject::Create("BlurCamera2D_Persistent");
  elsewhere->AddComponent<CameraBlurEffect>();
  Scenes::MakePersistent(elsewhere);
  const Ref<Scene> scene = blur2D->gameObject()->scene();
  EXPECT_EQ(CameraBlurEffect::FindInScene(*scene, "2D"), blur2D);
  EXPECT_EQ(CameraBlurEffect::FindInScene(*scene, "3D"), blur3D);
  EXPECT_FALSE(CameraBlurEffect::FindInScene(*scene, "Blur4D"));
  EXPECT_EQ(CameraBlurEffect::FindInScene(*Scenes::Persistent(), "2D")->gameObject(), elsewhere);

  // Off the instance list, the 3D blur is no longer one that a dialog switches on, while the 2D
  // blur still is.
  blur3D->RemoveInstanceList();
  const Ref<GameObject> dialog = ShowXml(
      R"(<Panel name="Dialog" size="600 300" color="@white"><Canvas/><ModalBlur/></Panel>)");
  EXPECT_TRUE(blur2D->enabled());
  EXPECT_FALSE(blur3D->enabled()) << "the screen that owns it fades it";
  EXPECT_THAT(CameraBlurEffect::Instances(), testing::Not(testing::Contains(blur3D)));
  Destroy(dialog);
  Destroy(elsewhere);
  // The 2D blur goes off only after its fade out, so the check waits for that to play once the
  // dialog is gone.
  driver.Seconds(0.5f);
  EXPECT_FALSE(blur2D->enabled());
}

}  // namespace
