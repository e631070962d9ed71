// The dress-up app as a new player meets it, at each window shape and in each language it is looked
// at in: the first visit's lesson, each of its tabs, the character choice and his move to the home,
// a locked outfit's way to get it, the profile and its large portrait, the full screen and the full
// figure. Every text stays inside its box, and the English game shows no Japanese.
#include <gmock/gmock.h>

#include "engine/ui/graphics/screen_space.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_contrast.h"
#include "tests/vestaire/vestaire_test.h"
#include "vestaire/modal/profile_modal.h"

namespace VestaireTest {
namespace {

using TAVRO::SceneVestaire::Modal::ProfileModal;

class VestaireShapeTest : public ShapedTest<VestaireTest> {
 protected:
  VestaireShapeTest() : ShapedTest("vestaire_shape") {}

  /// Until the lesson's page shows its picture rather than the hourglass.
  void WaitForLessonPicture() { driver.WaitUntilGone("Modal_Tutorial/Card/PictureFrame/Waiting"); }
  /// The music and voice rows whose title runs under the glyph before it.
  static std::vector<int> TitlesOverTheirGlyphs() {
    std::vector<int> crowded;
    for (const auto& icon : Menu()->MenuIcons()) {
      const Ref<Transform> row = icon->transform();
      if (ScreenRect(*row->Find("Glyph")).Overlaps(ScreenRect(*row->Find("Title"))))
        crowded.push_back(icon->Id());
    }
    return crowded;
  }
  static bool EveryIconShowsItsPicture() {
    return std::ranges::all_of(Menu()->MenuIcons(), [](const auto& icon) {
      return icon->transform()->Find("Picture")->gameObject()->activeSelf();
    });
  }
  void ShowTab(const char* tab, const char* what) {
    TapTab(tab);
    driver.WaitUntil([] { return !Menu()->MenuIcons().empty(); }, what);
    Look(what, 0.7f);
  }
};

TEST_P(VestaireShapeTest, TheLessonTheTabsTheProfileAndTheFullViewsFitInEachLanguage) {
  ReachTitle();
  TakeAway(kAurendNightOff);
  Relaunch();
  GetParam().Apply();  // The game starts afresh in the shape.
  TapTitle();
  WaitForHome();
  WaitForSilence();
  WaitForNetwork();
  TutorialManager::SetTutorialStep(TutorialType::Vestaire, TutorialStep::Start, false);
  OpenWardrobe();
  driver.WaitFor("Modal_Tutorial/Card/Close");
  WaitForLessonPicture();
  Look("lesson", 0.5f);
  for (int page = 1; page < 3; ++page) {
    driver.Tap("Modal_Tutorial/Card/Right");
    WaitForLessonPicture();
    Look(fmt::format("lesson_page{}", page + 1), 0.5f);
  }
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  Look("outfits", 1);
  EXPECT_THAT(TextsHardToRead(VestaireUI::Instance()->transform()), testing::IsEmpty());

  TapItem(kAurendNightOff);
  driver.WaitFor("Modal_HowToGet_Reward");
  Look("how_to_get", 0.5f);
  driver.Back();
  driver.WaitUntilGone("Modal_HowToGet_Reward");

  ShowTab("TabImage", "scenes");
  ShowTab("TabBgm", "music");
  EXPECT_THAT(TextsHardToRead(VestaireUI::Instance()->transform()), testing::IsEmpty());
  EXPECT_THAT(TitlesOverTheirGlyphs(), testing::IsEmpty());
  ShowTab("TabVoice", "voices");
  EXPECT_THAT(TitlesOverTheirGlyphs(), testing::IsEmpty());
  ShowTab("TabStill", "stills");
  driver.WaitUntil([] { return EveryIconShowsItsPicture(); }, "the stills' pictures");
  TapTab("TabCostume");

  driver.Tap("CharaToggle");
  Look("characters", 0.6f);
  driver.Tap(fmt::format("Chara{}/Face", kCorvash));
  Look("another_character", 0.6f);
  driver.Tap("SetHomeButton");
  driver.WaitFor("SetHomeEffect");
  Look("set_home", 0.6f);

  driver.Tap("ProfileButton");
  driver.WaitUntil([] { return ProfileModal::Instance()->isActiveAndEnabled(); }, "the profile");
  driver.WaitFor("ProfileModal/Page/PortraitFrame/Portrait");
  Look("profile", 1);
  EXPECT_THAT(TextsHardToRead(ProfileModal::Instance()->transform()), testing::IsEmpty());
  EXPECT_TRUE(driver.IsVisible("Facts/CvRow")) << "every character's voice is credited";
  driver.Tap("ProfileModal/Page/PortraitFrame");
  driver.WaitFor("BigScaleIllustrationModal/Illustration");
  Look("big_portrait", 0.5f);
  driver.TapAt({GetParam().width / 8.0f, GetParam().height / 2.0f});
  driver.Seconds(0.6f);
  driver.Back();
  driver.WaitUntilGone("ProfileModal");

  driver.Tap("OpenFullScreen");
  Look("full_screen", 0.6f);
  driver.Back();
  driver.Seconds(0.6f);
  driver.Tap("ToFullBody");
  driver.WaitUntil([] { return !VestaireUI::Instance()->IsEnteringFullBody(); }, "the full body");
  Look("full_body", 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, VestaireShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace VestaireTest
