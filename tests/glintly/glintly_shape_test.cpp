// The short-video app at each window shape and in each language it is looked at in: the feed, a
// video's own window with its timeline, the comment list, the word choice before and after two
// words, the posted comment, the effect choice, an account's profile, a tag's videos, the search
// tab, the own profile and the shop tab. Every text stays inside its box, and the English game
// shows no Japanese.
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/glintly/glintly_test.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_contrast.h"

namespace GlintlyShapeTest {
namespace {

// sample/glintly/master/master_flickreel_comment.tsv
constexpr int kLovely = 1, kTonight = 7;

class GlintlyShapeTest : public ShapedTest<GlintlyTest> {
 protected:
  GlintlyShapeTest() : ShapedTest("glintly_shape") {}

  void ShowTab(const char* tab, const char* what) {
    driver.Tap(tab);
    Look(what, 0.6f);
  }
};

TEST_P(GlintlyShapeTest, TheFeedAVideoItsCommentsAndTheTabsFitInEachLanguage) {
  OpenApp();
  Look("feed", 1);
  OpenShownVideo();
  driver.WaitUntil([] { return WindowPage()->CurrentMsec() > 2500; }, "the timeline's first lines");
  Look("video");
  const Ref<Text> subtitle = WindowPage()->transform()->Find("Subtitle")->GetComponent<Text>();
  EXPECT_EQ(HasCjkText(subtitle->text), GetParam().language == TAVRO::Network::LanguageId::Japanese)
      << "the subtitles speak the player's language: " << subtitle->text;

  driver.Tap("MovieWindow/Page/Overlay/Side/OpenComments");
  driver.WaitFor("CommentList/Sheet/Count");
  Look("comment_list", 0.6f);
  driver.Drag("CommentList/Sheet/Swipe", Vec2(0, -400));
  driver.Seconds(0.6f);

  driver.Tap("MovieWindow/Page/Overlay/Side/PostComment");
  driver.WaitFor("CommentPost/Sheet/Post");
  Look("word_choice", 0.4f);
  for (const int word : {kLovely, kTonight})
    driver.Tap(fmt::format("CommentPost/Sheet/Words/Viewport/Content/Word{}", word));
  Look("two_words");
  EXPECT_THAT(TextsHardToRead(GameObject::Find("Glintly")->transform()), testing::IsEmpty());
  const Ref<Transform> postArea =
      GameObject::Find("CommentPost")->transform()->Find("Sheet/PostArea");
  EXPECT_EQ(postArea->Find("Post")->rect().size(), postArea->rect().size())
      << "the post button fills its place, and no more";
  driver.Tap("CommentPost/Sheet/PostArea/Post");
  Look("posted", 0.4f);
  const Ref<Transform> page = WindowPage()->transform();
  EXPECT_FALSE(
      ScreenRect(*page->Find("Subtitle")).Overlaps(ScreenRect(*page->Find("Overlay/Timeline"))))
      << "the comments keep below the subtitles";

  driver.Tap("MovieWindow/Page/Overlay/Side/MenuToggle");
  driver.Seconds(0.3f);
  driver.Tap("ChooseEffect");
  Look("effects", 0.4f);
  driver.TapAt(Vec2(20, 20));  // beside the dialog
  driver.Seconds(0.4f);

  driver.Tap("MovieWindow/Page/Overlay/Side/Poster");
  Look("account", 0.6f);
  Back();
  driver.Tap("MovieWindow/Page/Overlay/Tags/Row/Tag0");
  Look("tag", 0.6f);
  Back();
  Back();

  ShowTab("SearchTab", "search");
  EXPECT_THAT(TextsHardToRead(GameObject::Find("Glintly")->transform()), testing::IsEmpty());
  ShowTab("ProfileTab", "own_profile");
  ShowTab("ShopTab", "shop");
}

INSTANTIATE_TEST_SUITE_P(Shapes, GlintlyShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace GlintlyShapeTest
