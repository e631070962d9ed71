// A story at each window shape and in each language it is looked at in: a page typed out, the
// folded-out menu, the backlog and the closing wipe. Every text stays inside its box, and the
// English game shows no Japanese.
#include "tests/scenario/story_test.h"
#include "tests/support/shape_look.h"

namespace StoryShapeTest {
namespace {

class StoryShapeTest : public ShapedTest<StoryTest> {
 protected:
  StoryShapeTest() : ShapedTest("story_shape") {}
};

TEST_P(StoryShapeTest, APageTheMenuAndTheBacklogFitInEachLanguage) {
  const auto setting = Play("main_01_01");
  WaitForPageEnd();
  driver.Seconds(0.5f);
  Look("page");
  driver.Tap("MenuToggle");
  driver.WaitUntil([&] { return driver.IsTappable("Menu/ToggleMenu/Fold/Buttons/Share"); },
                   "the menu");
  driver.Seconds(0.4f);
  Look("menu");
  driver.Tap("Menu/ToggleMenu/Fold/Buttons/Log");
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("BacklogRow")); }, "the log");
  driver.Seconds(1);
  Look("backlog");
  driver.Tap("Backlog/Sheet/Close");
  driver.WaitUntil([&] { return !setting->IsPause(); }, "the backlog to close");
  TapMenu("Skip");
  // The closing wipe slides in over the window and the menu.
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("BgSwitch")); }, "the wipe");
  driver.Seconds(0.1f);
  Look("closing");
  WaitForEnd(setting);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoryShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace StoryShapeTest
