// A dialog's captured-screen backdrop: nothing until the capture is done, then a soft copy of the
// screen behind; its picture goes with the dialog.
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "engine/ui/graphics/canvas_group.h"
#include "tests/support/engine_test.h"
#include "ui_common/modal/ui_effect_captured_image.h"

namespace {

using TAVRO::Modal::UIEffectCapturedImage;

/// Pictures in memory, those of the resources included.
size_t TextureCount() {
  // The tests compare this with a count taken earlier, because the absolute number depends on what
  // else is loaded.
  return std::ranges::count(Object::LiveObjects(), std::string("engine.Texture"));
}

class CapturedBackdropTest : public EngineTest {
 protected:
  CapturedBackdropTest() {
    ShowXml(R"(<Panel name="Screen" anchor="fill" color="@sky" gradient="@violet">
        <Text style="title" text="The screen behind" color="#1A1530" anchor="top" pos="0 -160"
              size="1400 160" alignment="MiddleCenter"/>
      </Panel>)");
  }

  /// As an event's dialog opens: invisible until its backdrop holds the screen.
  Ref<GameObject> OpenDialog() {
    // Capture only asks for the picture, which arrives when a frame is run. The action is set
    // before the request, and it alone raises the group's alpha from 0, so the dialog cannot
    // appear in its own backdrop.
    const Ref<GameObject> dialog = ShowXml(R"(<Panel name="Dialog" anchor="fill">
        <CanvasGroup alpha="0"/>
        <UIEffectCapturedImage name="Backdrop" anchor="fill" color="#D8D4E4"/>
        <Panel anchor="center" size="900 420" color="@white" radius="36">
          <Text style="body" anchor="fill" alignment="MiddleCenter" text="Over a still screen"/>
        </Panel>
      </Panel>)");
    backdrop = dialog->GetComponentInChildren<UIEffectCapturedImage>();
    const Ref<CanvasGroup> group = dialog->GetComponent<CanvasGroup>();
    backdrop->SetActionDidCaptureTex({kNoOwner, [this, group] {
                                        ++captured;
                                        group->alpha = 1;
                                      }});
    backdrop->Capture();
    return dialog;
  }

  Ref<UIEffectCapturedImage> backdrop;
  // Counts finished captures, not requests.
  int captured = 0;
};

TEST_F(CapturedBackdropTest, TheDialogShowsNothingUntilItsCaptureIsDoneAndClosingFreesThePicture) {
  // Both references are taken before the dialog exists: the pixels to show that it stays
  // invisible, the texture count to show that its picture is freed.
  const Bitmap before = Renderer::Capture();
  const size_t textures = TextureCount();
  const Ref<GameObject> dialog = OpenDialog();
  EXPECT_FALSE(backdrop->isCaptured());
  EXPECT_TRUE(Renderer::Capture().pixels == before.pixels) << "nothing of the dialog yet";

  driver.Frames();
  EXPECT_EQ(captured, 1);
  ASSERT_TRUE(backdrop->isCaptured());
  EXPECT_EQ(backdrop->texture->size(), Vec2(480, 270)) << "a quarter of the screen's sides";
  EXPECT_EQ(TextureCount(), textures + 1);
  driver.Frames();
  Shot("dialog_over_captured_screen");
  const Bitmap shown = Renderer::Capture();
  // The white panel is 420 high and centred in 1080, so it covers rows 330 to 750. Row 720 is
  // inside it, below the centred text.
  EXPECT_GT(shown.GetPixel(960, 720).g, 0.9f) << "the dialog on top";
  // This corner lies outside the panel, so only the backdrop covers it. Its blue should be the
  // screen's blue times 228/255, and the tolerance leaves room for the softened copy.
  const Color corner = before.GetPixel(40, 1040) * Color(0xD8 / 255.f, 0xD4 / 255.f, 0xE4 / 255.f);
  EXPECT_NEAR(shown.GetPixel(40, 1040).b, corner.b, 0.03f) << "the tinted copy of the screen";

  backdrop->ReleaseCaptureTex();
  EXPECT_FALSE(backdrop->isCaptured());
  driver.Frames();
  EXPECT_EQ(TextureCount(), textures);

  // A released backdrop can capture again, and the action runs a second time.
  backdrop->Capture();
  driver.Frames();
  EXPECT_EQ(captured, 2);
  Destroy(dialog);
  driver.Frames();
  EXPECT_EQ(TextureCount(), textures) << "a dialog that goes takes its picture";
}

TEST_F(CapturedBackdropTest, OfTwoCapturesInOneFrameOnlyTheLastTakesThePicture) {
  OpenDialog();
  // OpenDialog has already asked for a capture in this frame. Three frames leave time for both
  // requests to finish, yet the action must run once.
  backdrop->Capture();
  driver.Frames(3);
  EXPECT_EQ(captured, 1);
}

}  // namespace
