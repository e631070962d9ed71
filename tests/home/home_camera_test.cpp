/*
 * Checks how the home shares its objects among four cameras and which of them the screen blur
 * covers. The blur sits on the 2D camera, so what a deeper camera draws stays sharp, and objects
 * or the modal camera itself change sides when a list or the launcher opens. The tests drive the
 * home through taps or state changes, give the fade time to run, and then compare cameras, depths
 * and the blur's state.
 */
#include <gmock/gmock.h>

#include "core/app/app_scene_base.h"
#include "core/ui/blur/camera_blur_effect.h"
#include "home/launcher/launcher.h"
#include "home/scene/scene_home.h"
#include "tests/home/home_test.h"
#include "tests/support/shape_look.h"

namespace HomeCameraTest {

namespace {

using TAVRO::Launcher::Launcher;
using TAVRO::SceneHome::SceneHome;
using TAVRO::SceneHome::UI::HomeUI;

/// The camera that draws the canvas of the object named `name`.
Ref<Camera> DrawnBy(std::string_view name) {
  // A missing object fails the test here and yields null, and so does an object without a canvas
  // above it, though without a failure of its own.
  const Ref<GameObject> object = GameObject::Find(name);
  EXPECT_TRUE(object) << name;
  if (!object) return nullptr;
  const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>();
  return canvas ? canvas->drawingCamera() : nullptr;
}

Ref<CameraBlurEffect> ScreenBlur() {
  return SceneHome::Camera2d()->GetComponent<CameraBlurEffect>();
}

// Counts only a blur at nearly full strength: halfway through a fade, at 0.5, this is false, which
// is why the tests let some time pass before asking.
bool Blurred() {
  const Ref<CameraBlurEffect> blur = ScreenBlur();
  return blur->enabled() && blur->strength > 0.99f;
}

class HomeCameraTest : public ShapedTest<HomeTest> {
 protected:
  HomeCameraTest() : ShapedTest("home") {}

  void SetUp() override {
    ShapedTest::SetUp();
    ReachHome();
    WaitForSilence();
  }

  void WaitForTheBlurToGo() {
    // Waits for the effect to be switched off, not merely weakened, so this is stricter than
    // Blurred() being false.
    driver.WaitUntil([] { return !ScreenBlur()->enabled(); }, "the blur to go");
  }
};

TEST_P(HomeCameraTest, TheRoomTheCharacterTheScreenAndWhatStaysSharpHaveTheirOwnCameras) {
  const Ref<Camera> background = SceneHome::CameraBG();
  const Ref<Camera> chara = SceneHome::CameraChara();
  const Ref<Camera> screen = SceneHome::Camera2d();
  const Ref<Camera> sharp = SceneHome::CameraModal();
  ASSERT_TRUE(background && chara && screen && sharp);
  // A camera of lower depth draws first, so these three comparisons fix the order from the room at
  // the back to the sharp layer in front.
  EXPECT_LT(background->depth, chara->depth);
  EXPECT_LT(chara->depth, screen->depth);
  EXPECT_LT(screen->depth, sharp->depth);

  const std::pair<const char*, Ref<Camera>> drawers[] = {
      {"Room", background},  {"HomeChara", chara},    {"SwipeArea", chara}, {"HomePage", screen},
      {"StatusBar", screen}, {"PhoneFrame", screen},  {"AppPage", sharp},   {"DockApps", sharp},
      {"HomeHeader", sharp}, {"PageControls", sharp}, {"CallRoot", sharp},
  };
  for (const auto& [name, camera] : drawers) EXPECT_EQ(DrawnBy(name), camera) << name;
  EXPECT_FALSE(ScreenBlur()->enabled()) << "the home page is sharp";
  EXPECT_FALSE(SceneHome::Instance()->EnableBlur()) << "no dialog is open";
}

TEST_P(HomeCameraTest, TheAppListBlursTheRoomAndTheCharacterButNotTheIcons) {
  ShowAppList();
  driver.Seconds(0.3f);
  EXPECT_TRUE(Blurred());
  EXPECT_GT(DrawnBy("Icon_Phone")->depth, SceneHome::Camera2d()->depth)
      << "the icons are drawn after the blur";
  Look("app_list_blur");

  driver.Tap("PageLeft");
  WaitForTheBlurToGo();
  EXPECT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page2);
}

TEST_P(HomeCameraTest, TheDockListBlursTheWidgetsWithTheHome) {
  driver.Tap("DockToggle");
  driver.WaitFor("DockList/DockListApps/Icon_Phone");
  driver.Seconds(0.5f);
  EXPECT_TRUE(Blurred());
  EXPECT_EQ(DrawnBy("WidgetToggle"), SceneHome::Camera2d()) << "under the blur, behind the list";
  driver.Tap("DockToggle");
  WaitForTheBlurToGo();
  EXPECT_EQ(DrawnBy("WidgetToggle"), SceneHome::CameraModal());
}

TEST_P(HomeCameraTest, TurningStraightOnKeepsTheBlurThatTheNextPageWants) {
  ShowAppList();
  // Back to the home and at once on to the list again: the fade out is cut short.
  HomeUI::ChangeCurrentState(HomeUI::State::Page2);
  // Lets the fade out begin before the next change interrupts it; with both changes in one frame
  // there would be no fade to cut short.
  driver.Frames();
  HomeUI::ChangeCurrentState(HomeUI::State::Page3);
  driver.Seconds(1);
  EXPECT_TRUE(Blurred());
}

TEST_P(HomeCameraTest, TheLauncherSlidesInOverTheBlurredApp) {
  WriteCardsApp();
  ShowAppList();
  driver.Tap("AppPage/Icon_Card");
  driver.WaitFor("CardsTitle");
  driver.WaitFor("Launcher/LauncherButton");
  // The app list's own blur has to end first, or the check after the bar opens could pass on what
  // was left of it.
  WaitForTheBlurToGo();
  const Ref<Camera> sharp = SceneHome::CameraModal();
  EXPECT_EQ(sharp->depth, 40);

  driver.Tap("Launcher/LauncherButton");
  driver.WaitUntil([] { return Launcher::IsOpenLauncher(); }, "the bar");
  driver.Seconds(0.5f);
  EXPECT_TRUE(Blurred());
  EXPECT_EQ(DrawnBy("CardsTitle"), SceneHome::Camera2d());
  EXPECT_TRUE(SceneHome::Instance()->EnableBlur()) << "the bar's shade is a dialog";
  EXPECT_LT(sharp->depth, SceneHome::Camera2d()->depth) << "below the blur while the bar is open";
  Look("launcher_over_blur");

  driver.Tap("Launcher/CloseButton");
  driver.WaitUntil([] { return !Launcher::IsOpenLauncher(); }, "the bar to close");
  WaitForTheBlurToGo();
  // The depth lowered for the open bar has to be put back, or the sharp layer would stay under the
  // blur.
  EXPECT_EQ(sharp->depth, 40);
}

// 16:9 in English and 4:3 in Japanese.
INSTANTIATE_TEST_SUITE_P(Shapes, HomeCameraTest,
                         testing::Values(kScreenShapes[0], kScreenShapes[1]), ShapeName);

}  // namespace

}  // namespace HomeCameraTest
