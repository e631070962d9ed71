// A visit at each window shape and in each language it is looked at in: the greeting in the
// speech window, the actions on offer, a touch's reaction, the gift shop, the quit question, a
// sweet given and the box it brings, the present and the closing line. Every text stays inside
// its box, and the English game shows no Japanese.
#include <gmock/gmock.h>

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "engine/ui/graphics/raycast.h"
#include "tests/support/shape_look.h"
#include "tests/touch/touch_test.h"

namespace TouchShapeTest {
namespace {

using TAVRO::Localize::LocalizeManager;

constexpr int kHoneyDrops = 21;  // What a sweet is answered with.

class TouchShapeTest : public ShapedTest<TouchTest> {
 protected:
  TouchShapeTest() : ShapedTest("touch_shape") {}

  /// Until the speech window's line is typed out.
  void WaitForLine() {
    driver.WaitFor("MessageBox/EndMark");
    driver.Seconds(0.3f);
  }
  /// Reads the lines up to the next action.
  void ReadToTheNextAction() {
    ReadLines();
    WaitForState(SequenceType::MAIN);
    driver.Seconds(0.5f);
  }
};

TEST_P(TouchShapeTest, TheSpeechWindowTheActionsTheShopAndThePresentReadInEachLanguage) {
  EnterVisit(kDropBy, {{kStarCandy, 1}, {kMoonBun, 0}, {kHoneyDrops, 0}, {kNocta, 300}});
  WaitForLine();
  Look("greeting");
  ReadToTheNextAction();
  Look("actions");

  TapPart("Face");
  WaitForLine();
  Look("reaction");
  ReadToTheNextAction();

  driver.Tap("ShopButton/Shop");
  driver.WaitFor(ByText(LocalizeManager::Get("SKINSHIP_ITEMSHOP_TITLE")));
  Look("shop", 0.6f);
  driver.Back();
  driver.WaitUntilGone(ByText(LocalizeManager::Get("SKINSHIP_ITEMSHOP_TITLE")));

  driver.Back();
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  Look("quit", 0.5f);
  driver.Tap(ByText(LocalizeManager::Get("MODAL_QUIT_NO")));
  driver.WaitUntilGone(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  driver.Seconds(0.7f);

  // A sweet is thanked with a box of its own.
  CarryFirstItemTo(PartOnScreen("Body"));
  WaitForLine();
  Look("treat");
  ReadLines();
  ReadLines();
  driver.WaitFor("PresentBox");
  Look("given_back", 1);
  driver.TapAt({960, 1000});
  WaitForState(SequenceType::MAIN);

  driver.Tap("IgnoreButton/Ignore");
  ReadLines();
  WaitForLine();
  Look("present_line");
  ReadLines();
  driver.WaitFor("PresentBox");
  Look("present", 1);
  driver.TapAt({960, 1000});
  WaitForLine();
  Look("closing");
  ReadLines();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the way home");
}

INSTANTIATE_TEST_SUITE_P(Shapes, TouchShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace TouchShapeTest
