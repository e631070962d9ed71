// The video app as a new player meets it, at each window shape and in each language it is looked
// at in: the first visit's lesson, the list and its filter, an empty history, the player with its
// controls and subtitles, the subtitle and quality choices, and a video played to its end. Every
// text stays inside its box, and the English game shows no Japanese.
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_contrast.h"
#include "tests/umbracast/umbracast_test.h"

namespace UmbracastTest {
namespace {

using TAVRO::Localize::LocalizeManager;

class VideoShapeTest : public ShapedTest<UmbracastTest> {
 protected:
  VideoShapeTest() : ShapedTest("umbracast_shape") {}

  /// Until the lesson's page shows its picture rather than the hourglass.
  void WaitForLessonPicture() { driver.WaitUntilGone("Modal_Tutorial/Card/PictureFrame/Waiting"); }
  static bool ControlsShown() { return GameObject::Find("Controls") != nullptr; }
  /// A tap in the middle of the picture brings the controls up; once they are up, the middle is
  /// the pause button.
  void ShowControls() {
    if (!ControlsShown()) driver.TapAt(Vec2(GetParam().width / 2.0f, GetParam().height / 2.0f));
    driver.WaitUntil([] { return ControlsShown(); }, "the controls");
    driver.Seconds(0.6f);
  }
  void ChooseOption(int index) {
    driver.Tap(fmt::format("Options/Card/Scroll/Viewport/Content/Option{}", index));
  }
  /// The player's choices leave no more room under the last of them than beside them.
  static void ExpectTheChoicesFillTheirCard(int last) {
    const Ref<Transform> card = GameObject::Find("Options")->transform()->Find("Card");
    const Rect drawn = ScreenRect(*card);
    const Rect row = ScreenRect(*card->Find(fmt::format("Scroll/Viewport/Content/Option{}", last)));
    EXPECT_LE(row.y - drawn.y, row.x - drawn.x) << "the choices' card is taller than they are";
  }
  void OpenFilter() {
    driver.Tap("FilterButton/filterTap");
    driver.WaitFor("FilterWindow/Card/Scroll/Viewport/Content/Category2");
    driver.Seconds(0.6f);
  }
  void Filter(int category) {
    driver.Tap(fmt::format("FilterWindow/Card/Scroll/Viewport/Content/Category{}", category));
    driver.WaitUntilGone("FilterWindow");
    driver.Seconds(0.5f);
  }
};

TEST_P(VideoShapeTest, TheLessonTheListThePlayerItsSubtitlesAndItsEndFitInEachLanguage) {
  OpenVideoApp(/*skipLesson=*/false);
  driver.WaitFor("Modal_Tutorial/Card/Close");
  WaitForLessonPicture();
  Look("lesson", 0.5f);
  driver.Tap("Modal_Tutorial/Card/Right");
  WaitForLessonPicture();
  Look("lesson_second_page", 0.5f);
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  driver.WaitUntil([] { return Cell(kLamps)->IsPreviewPlaying(); }, "the preview");
  Look("list", 1);
  EXPECT_THAT(TextsHardToRead(List()->transform()), testing::IsEmpty());
  EXPECT_TRUE(driver.IsVisible(ByText(MovieDataManager::Get(kLamps)->Master()->title)))
      << "the titles come in the player's language";
  const Rect left = ScreenRect(*Cell(kLamps)->transform());
  const Rect right = ScreenRect(*Cell(kButtons)->transform());
  EXPECT_NEAR(left.x, GetParam().width - (right.x + right.width), GetParam().width / 50.0f)
      << "the two columns stand in the middle";

  OpenFilter();
  Look("filter");
  EXPECT_THAT(TextsHardToRead(GameObject::Find("FilterWindow")->transform()), testing::IsEmpty());
  Filter(MovieDataManager::CategoryId_History);
  Look("empty_history");
  OpenFilter();
  Filter(MovieDataManager::CategoryId_All);

  Watch(kLamps);
  ShowControls();
  Look("controls");
  driver.Tap("Controls/Top/Subtitle");
  driver.WaitFor("Options/Card/Scroll/Viewport/Content/Option1");
  Look("subtitle_choice", 0.5f);
  ExpectTheChoicesFillTheirCard(2);
  if (GetParam().language == TAVRO::Network::LanguageId::English) {
    driver.Tap("Options/Card/Close");
    driver.WaitUntilGone("Options");
  } else {
    // A Japanese player begins without subtitles.
    ChooseOption(1);
    driver.WaitUntil([this] { return server.Count("info/startMovie") == 2; }, "the restart");
    WaitUntilPlaying();
  }
  SeekTo(1);
  driver.WaitUntil(
      [] { return !GameObject::Find("Subtitles")->GetComponent<Text>()->text.empty(); },
      "a subtitle");
  Look("subtitles", 0.2f);

  ShowControls();
  driver.Tap("Controls/Top/Quality");
  driver.WaitFor("Options/Card/Scroll/Viewport/Content/Option2");
  Look("quality_choice", 0.5f);
  ExpectTheChoicesFillTheirCard(2);
  driver.Tap("Options/Card/Close");
  driver.WaitUntilGone("Options");

  // The lamps hand over to the buttons, which end with a way to watch them again.
  SeekTo(Duration() - 0.3);
  driver.WaitUntil([] { return Player()->Movie()->Data->movie_id == kButtons; }, "the next movie");
  WaitUntilPlaying();
  SeekTo(Duration() - 0.3);
  driver.WaitUntil([] { return Player()->IsEndMovie() && ControlsShown(); }, "the end");
  Look("end", 0.6f);
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("UMBRACAST_RESTART"))));
  const Rect restart =
      ScreenRect(*GameObject::Find("Controls")->transform()->Find("Centre/Restart"));
  EXPECT_NEAR(restart.center().x, GetParam().width / 2.0f, 2) << "it stands where play stood";
  CloseByBack();
  driver.Seconds(0.5f);
  Look("list_after_watching");
}

INSTANTIATE_TEST_SUITE_P(Shapes, VideoShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace UmbracastTest
