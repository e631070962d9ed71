/*
 * Opens dialogs over a home scene and checks what their ModalBlur does to the rest: the camera
 * behind is blurred, lower dialogs move to the blurred layer, the quick-launch button hides and
 * comes back, and camera effects run with their clips. Blur and button state are shared by the
 * open dialogs, so the tests close them in different orders and look at that state after each
 * step.
 */
#include <gmock/gmock.h>

#include "core/behaviour/layer.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/camera_blur.h"
#include "core/ui/blur/camera_blur_effect.h"
#include "core/ui/blur/modal_blur.h"
#include "engine/base/files.h"
#include "engine/ui/text/text.h"
#include "home/launcher/launcher.h"
#include "tests/support/engine_test.h"

namespace {

using Common::Modal::ModalBlur;
using OrbisUtil::Layer;
using OrbisUtil::Scene::SceneManager;
using TAVRO::Launcher::Launcher;

/// A home with a picture behind, a camera for the screens and one above it for dialogs.
class BlurTest : public EngineTest {
 protected:
  void SetUp() override {
    ListGameScenes();
    const Path assets = dataDir() / "assets";
    // The screen camera carries the CameraBlurTarget, and its renderPostProcessing is what the
    // tests read to tell whether the blur is on. The dialogs' camera lies above it and has no such
    // target.
    WriteFile(assets / "Scenes/SceneHomeNew.xml", R"(<Scene>
      <Panel name="ScreenCamera"><Camera depth="0" layers="5"/><CameraBlurTarget/></Panel>
      <Panel name="ModalCamera"><Camera depth="1" layers="21"/></Panel>
      <Panel name="Screen"><Canvas/>
        <Panel anchor="fill" color="@sky" gradient="@violet"/>
        <Text style="title" text="Behind the dialogs" color="#1A1530" anchor="top" pos="0 -120" size="1400 160"/>
      </Panel>
      <Include src="Blur/CameraBlur"/>
      <Include src="Launcher/Launcher"/>
    </Scene>)");
    WriteFile(assets / "Dialog.xml", R"(<Panel name="Dialog"><Canvas/><ModalBlur/>
      <Panel anchor="center" size="900 420" color="@white" radius="36">
        <Text id="label" style="body" anchor="fill" alignment="MiddleCenter" text="A dialog"/>
      </Panel></Panel>)");
    Resources::AddFolder(assets);
    SceneManager::LoadAsync(SceneId::SceneHomeNew, false, true);
    driver.WaitUntil([] { return !SceneManager::IsLoading(); }, "the home");
    screenCamera = Find<Camera>("ScreenCamera");
  }

  Ref<GameObject> OpenDialog(const std::string& text, Vec2 offset, bool hidesLauncher = true) {
    const Ref<GameObject> original = Resources::Require<GameObject>("Dialog");
    // The flag is set on the loaded original before it is copied, so the copy has it from its
    // first moment. The original is shared between calls, so the flag has to be written each time
    // or the last dialog's choice would carry over.
    original->GetComponent<ModalBlur>()->isDisableLauncher = hidesLauncher;
    const Ref<GameObject> dialog = Instantiate(original);
    dialog->GetComponentInChildren<Text>()->text = text;
    dialog->transform()->GetChild(0)->anchoredPosition = offset;
    driver.Frames();
    return dialog;
  }

  static int LayerOf(const Ref<GameObject>& dialog) {
    // Read from the label, two levels below the dialog's root, so the check shows that the change
    // of layer reaches the children.
    return dialog->GetComponentInChildren<Text>()->gameObject()->layer;
  }

  Ref<Camera> screenCamera;
};

TEST_F(BlurTest, OnlyTheTopDialogIsSharpAndTheBlurEndsWithTheLast) {
  const Ref<GameObject> first = OpenDialog("The first dialog", {-200, 120});
  EXPECT_TRUE(screenCamera->renderPostProcessing);
  const Ref<GameObject> second = OpenDialog("The second dialog", {200, -120});
  EXPECT_EQ(LayerOf(first), ToInt(Layer::UI)) << "blurred with the screen";
  EXPECT_EQ(LayerOf(second), ToInt(Layer::Modal));
  EXPECT_EQ(ModalBlur::Counter(), 2);
  driver.Seconds(0.5f);
  Shot("two_stacked_dialogs");

  Destroy(second);
  driver.Frames();
  EXPECT_EQ(LayerOf(first), ToInt(Layer::Modal));
  // Half a second gives a wrongly started fade time to show. The blur must stay on because one
  // dialog is still open.
  driver.Seconds(0.5f);
  EXPECT_TRUE(screenCamera->renderPostProcessing);

  // This dialog is closed by call and hidden, not destroyed as the second was. The counter drops
  // to 0 at once, but the camera keeps its effect until the fade is over.
  first->GetComponent<ModalBlur>()->Close();
  first->SetActive(false);
  EXPECT_EQ(ModalBlur::Counter(), 0);
  EXPECT_TRUE(screenCamera->renderPostProcessing) << "while the blur fades out";
  driver.WaitUntil([&] { return !screenCamera->renderPostProcessing; }, "the blur to end");
  Destroy(first);
}

// Two dialogs over an app that shows the quick-launch button; the lower one hides the button or
// keeps it, and one of them closes first.
TEST_F(BlurTest, EachDialogPutsTheLauncherButtonBackAsItFoundIt) {
  struct Case {
    const char* name;
    bool lowerHides;
    bool lowerClosesFirst;
    bool shownBetween;  // after the first close
  };
  for (const Case& test : {Case{"the lower closes under the upper", true, true, false},
                           Case{"the upper closes over one that keeps it", false, false, true}}) {
    // The button's state is static and outlives a row, so each row sets its own start.
    Launcher::SetEnable(true);
    Ref<GameObject> lower = OpenDialog("lower", {}, test.lowerHides);
    EXPECT_EQ(Launcher::Enable(), !test.lowerHides) << test.name;
    Ref<GameObject> upper = OpenDialog("upper", {});
    EXPECT_FALSE(Launcher::Enable()) << test.name;
    // After the swap `upper` names the dialog to close first. In the first row that is the lower
    // one, and the button stays hidden because the other still hides it. In the second the real
    // upper closes, and the button returns since the lower one never hid it.
    if (test.lowerClosesFirst) std::swap(lower, upper);
    Destroy(upper);
    driver.Frames();
    EXPECT_EQ(Launcher::Enable(), test.shownBetween) << test.name;
    Destroy(lower);
    driver.Frames();
    EXPECT_TRUE(Launcher::Enable()) << test.name;
  }
}

TEST_F(BlurTest, ADialogNeedsNoCameraBlurAndEndsTheCameraEffectsAfterTheirClips) {
  // SetUp's home includes this object, so it is removed to show that a dialog works without it.
  Destroy(GameObject::Find("CameraBlur"));
  const Ref<GameObject> effectCamera = GameObject::Create("EffectCamera");
  // The mask has one bit for each layer, so this camera draws the UI layer alone.
  effectCamera->AddComponent<Camera>()->cullingMask = 1 << ToInt(Layer::UI);
  const auto clips = effectCamera->AddComponent<Animation>();
  clips->AddClip(AnimationClip::Find("Effect_Blur_In"), "Camera_Blur_In");
  clips->AddClip(AnimationClip::Find("Effect_Blur_Out"), "Camera_Blur_Out");
  const Ref<CameraBlurEffect> effect = effectCamera->AddComponent<CameraBlurEffect>();
  // Switched off first, so that finding it on later can only be the dialog's doing.
  effect->SetEnabled(false);

  const Ref<GameObject> dialog = OpenDialog("alone", {});
  EXPECT_TRUE(effect->enabled());
  Destroy(dialog);
  driver.Frames();
  EXPECT_TRUE(effect->enabled()) << "until Camera_Blur_Out has played";
  driver.WaitUntil([&] { return !effect->enabled(); }, "the effect to end");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
