// The jobs app's screens at each window shape and in each language: the lesson, the street, a
// job's details with the member choice, a locked job's terms, a job at work and done, and the
// result of collecting it.
#include "engine/ui/graphics/raycast.h"
#include "tests/jobs/jobs_test.h"
#include "tests/support/shape_look.h"

namespace JobsTest {
namespace {

class JobsShapeTest : public ShapedTest<JobsTest> {
 protected:
  JobsShapeTest() : ShapedTest("jobs_shape") {}

  /// The bubbles' texts that a scroll arrow of the street covers.
  static std::vector<std::string> TextsUnderTheArrows() {
    std::vector<std::string> covered;
    const std::vector<engine::VisibleGraphic> shown = engine::VisibleGraphics();
    for (const engine::VisibleGraphic& arrow : shown) {
      const std::string& name = arrow.graphic->gameObject()->name;
      if (name != "ArrowLeft" && name != "ArrowRight") continue;
      for (const engine::VisibleGraphic& seen : shown) {
        const Ref<Text> text = seen.graphic.As<Text>();
        if (text && text->GetComponentInParent<ShopInfoUI>() && !text->PlainText().empty() &&
            seen.screenRect.Overlaps(arrow.screenRect))
          covered.push_back(name + " over " + text->PlainText());
      }
    }
    return covered;
  }
  /// The lesson's three pages, then the street.
  void ReadTheLesson() {
    driver.WaitFor("Modal_Tutorial");
    Look("lesson", 0.5f);
    for (int page = 0; page < 2; ++page) {
      driver.Tap("Modal_Tutorial/Card/Right");
      driver.Seconds(0.3f);
    }
    Look("lesson_last", 0.3f);
    driver.Tap("Modal_Tutorial/Card/Close");
    driver.WaitUntilGone("Modal_Tutorial");
    WaitForNetwork();
  }
};

TEST_P(JobsShapeTest, TheStreetDetailsTermsAndResultReadWell) {
  ReachHomeForJobs(true);
  TutorialManager::SetTutorialStep(TutorialType::Job, TutorialStep::Start, false);
  ScaleJobTime(0);
  ShowAppList();
  ShowAppPageOf("Icon_Jobs");
  driver.Tap("Icon_Jobs");
  ReadTheLesson();
  Look("street", 0.5f);
  EXPECT_THAT(TextsUnderTheArrows(), testing::IsEmpty());

  MapViewManager::Instance()->MoveScrollByShop(Mark(kRehearsal), false);
  driver.Frames(2);
  driver.Tap(fmt::format("Shop{}/Front/Locked", kRehearsal));
  driver.WaitFor("UnlockTermsByJobsModal/Sheet");
  Look("unlock_terms", 0.4f);
  driver.Back();
  driver.WaitUntilGone("UnlockTermsByJobsModal/Sheet");

  OpenDetails(kLamps);
  Look("details", 0.3f);
  ChooseFor("Place1", kAurend);
  driver.Tap("Place2");
  driver.WaitFor("SelectCharacterModal");
  Look("member_choice", 0.4f);
  driver.Tap(fmt::format("Chara{}", kCorvash));
  driver.WaitUntilGone("SelectCharacterModal");
  Look("details_chosen", 0.3f);
  Start();
  driver.WaitUntil([] { return Bubble(kLamps)->Status() == Status::EndWork; }, "the job's end");
  Look("done", 0.5f);

  TapBubble(kLamps);
  WaitForResultClose();
  Look("result");
  driver.Tap("JobResultModal/Sheet/CloseRoot/Close");
  driver.WaitUntil([] { return !JobResultModal::Instance()->gameObject()->activeInHierarchy(); },
                   "the result to close");
  driver.Seconds(0.5f);
  Look("after_collect");
}

INSTANTIATE_TEST_SUITE_P(Shapes, JobsShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(EnglishShapes, JobsShapeTest,
                         ::testing::ValuesIn(kEnglishAtTheOtherShapes), ShapeName);

}  // namespace
}  // namespace JobsTest
