// The first run's visit at each window shape and in each language it is looked at in: every page
// of the swipe, item and counter lessons over the visit, and the visit they leave. Every text
// stays inside its box, and the English game shows no Japanese.
#include <initializer_list>

#include "engine/ui/graphics/screen_space.h"
#include "tests/support/shape_look.h"
#include "tests/touch/touch_tutorial_test.h"
#include "title/tutorial/tutorial_arrow.h"

namespace TouchLessonShapeTest {
namespace {

using TAVRO::Localize::LocalizeManager;

class TouchLessonShapeTest : public ShapedTest<TouchTutorialTest> {
 protected:
  TouchLessonShapeTest() : ShapedTest("touch_lesson_shape") {}

  /// Looks at each page of a lesson, then taps it on.
  void LookAtTheLesson(const std::string& what, std::initializer_list<const char*> pages) {
    int page = 0;
    for (const char* key : pages) {
      driver.WaitFor(ByText(LocalizeManager::Get(key)));
      Look(fmt::format("{}_{}", what, page++), 0.5f);
      driver.TapAt({1800, 60});
    }
    driver.Seconds(0.5f);  // The lesson's overlay lets go.
  }
  /// The first lesson's arrow points up at the head to stroke: its tip stands at the head's
  /// centre, but for its hint's pull.
  static void ExpectTheArrowAtTheHeadsCentre() {
    constexpr float kHintPull = 30;
    const Ref<GameObject> arrow = GameObject::Find("Arrow_Tutorial");
    ASSERT_TRUE(arrow) << "no arrow";
    const Rect body = engine::ScreenRect(*arrow->transform()->Find("Body"));
    const Rect head = engine::ScreenRect(*arrow->GetComponent<TAVRO::Tutorial::Arrow>()->Target());
    EXPECT_NEAR(body.y + body.height, head.center().y, kHintPull) << "the tip is off the head";
  }
  /// Until the reaction's line is typed out, then past it.
  void ReadTheReaction() {
    driver.WaitFor("MessageBox/EndMark");
    ReadLines();
  }
};

TEST_P(TouchLessonShapeTest, EveryPageOfTheFirstVisitsLessonsReadsInEachLanguage) {
  OpenTutorialVisit(1);
  ReadLines();
  LookAtTheLesson("swipe", {"TUTORIAL_MESSAGE_23_18_0_0", "TUTORIAL_MESSAGE_23_18_0_1",
                            "TUTORIAL_MESSAGE_23_18_0_2"});
  Look("swipe_arrow", 0.3f);
  ExpectTheArrowAtTheHeadsCentre();
  RubPart("Top");
  ReadTheReaction();
  LookAtTheLesson("item", {"TUTORIAL_MESSAGE_23_18_1_0", "TUTORIAL_MESSAGE_23_18_1_1",
                           "TUTORIAL_MESSAGE_23_18_1_2", "TUTORIAL_MESSAGE_23_18_1_3"});
  CarryFirstItemTo(PartOnScreen("Body"));
  ReadTheReaction();
  LookAtTheLesson("counter", {"TUTORIAL_MESSAGE_23_18_6", "TUTORIAL_MESSAGE_23_18_2_1",
                              "TUTORIAL_MESSAGE_23_18_2_2", "TUTORIAL_MESSAGE_23_18_2_3",
                              "TUTORIAL_MESSAGE_23_18_2_4"});
  WaitForState(SequenceType::MAIN);
  Look("last_action", 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TouchLessonShapeTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);

}  // namespace
}  // namespace TouchLessonShapeTest
