// The re-run app's screens in the window shapes and languages whose lines run longest.
#include "tests/support/screen_shape.h"
#include "tests/wanderling/wanderling_test.h"

namespace WanderlingTest {
namespace {

class WanderlingScreenTest : public WanderlingTest,
                             public ::testing::WithParamInterface<ScreenShape> {
 protected:
  void TearDown() override {
    ScreenShape::Reset();
    WanderlingTest::TearDown();
  }
  /// Turns the pages by one arrow until the event shows, as the row may hide its tab.
  void TurnTo(int eventId, const char* arrow) {
    while (Screen()->selectEventId() != eventId) {
      driver.Tap(arrow);
      driver.Frames(2);
    }
    WaitForDetail(eventId);
  }
  /// Every caption of the list screen and its panels keeps to one line.
  static void ExpectOneLineCaptions() {
    for (const Ref<Text>& label : GameObject::Find("Screen")->GetComponentsInChildren<Text>()) {
      if (label->gameObject()->activeInHierarchy() && !label->text.empty())
        EXPECT_LE(label->layout().lines.size(), 1u) << label->name() << ": " << label->text;
    }
  }
};

TEST_P(WanderlingScreenTest, TheListThePanelsAndTheStartDialogFitTheShape) {
  const ScreenShape& shape = GetParam();
  shape.Apply();
  OpenApp();
  WaitForDetail(kRoseTea);
  Shot("wanderling_list_" + shape.Name());
  ExpectOneLineCaptions();
  // A running re-run, then from the row's end the box-gacha event and one never run again.
  TurnTo(kMasquerade, "Screen/Right");
  ExpectOneLineCaptions();
  TurnTo(kBazaar, "Screen/Left");
  ExpectOneLineCaptions();
  Shot("wanderling_panel_" + shape.Name());
  TurnTo(kPicnic, "Screen/Left");
  ExpectOneLineCaptions();
  driver.Tap(PanelPath() + "/Buttons/Layout1/Open");
  driver.WaitFor("ConfirmModal/Card/Pay/Ticket/Button");
  driver.Seconds(0.6f);
  Shot("wanderling_dialog_" + shape.Name());
}

INSTANTIATE_TEST_SUITE_P(Shapes, WanderlingScreenTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);

}  // namespace
}  // namespace WanderlingTest
