/*
 * Exercises the loading overlay, its progress displays, the load tags and the toasts.
 * LoadingManager keeps its state in statics shared by the tests, so the fixture resets it on
 * construction and clears the splash flag at teardown. Tests switch the overlay on and off through
 * the manager, then read its state from the manager's queries or from the objects on screen.
 * Toasts have a manager of their own, which lets waiting messages out one after another.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/support/engine_test.h"
#include "tests/support/languages.h"
#include "tests/support/text_fit.h"
#include "ui_common/loading/load_tag_generator.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/loading_ui.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_base.h"

namespace {

using TAVRO::Common::LoadTagGenerator;
using TAVRO::Common::ToastCommonManager;
using TAVRO::Common::Loading::LoadingManager;

class LoadingTest : public EngineTest {
 protected:
  // As at the game's start, whose reset makes the overlay before anything can show it.
  LoadingTest() { LoadingManager::Reset(); }
  // The splash flag outlives the fixture and makes the overlay ignore being switched off, so left
  // on it would spoil the tests that follow.
  void TearDown() override {
    LoadingManager::SetIsSplash(false);
    EngineTest::TearDown();
  }
  static std::string CountText() { return Find<Text>("textProgressNum")->text; }
};

TEST_F(LoadingTest, AnyHideHidesTheOverlayBecauseNothingIsCounted) {
  LoadingManager::SetSimpleLoading(true);
  EXPECT_TRUE(LoadingManager::IsViewSimpleLoading());
  // Opening a dialog takes the overlay down although nobody called SetSimpleLoading(false): a
  // single hide is enough, however it was shown.
  Run(New<TAVRO::Modal::ModalBase>()->Open());
  EXPECT_FALSE(LoadingManager::IsViewSimple());

  // A touch block puts the overlay up without the loading display, so IsViewSimple is true while
  // IsViewSimpleLoading is false.
  LoadingManager::SetTouchBlock(true);
  EXPECT_TRUE(LoadingManager::IsViewSimple());
  EXPECT_FALSE(LoadingManager::IsViewSimpleLoading());
  LoadingManager::Reset();
  EXPECT_FALSE(LoadingManager::IsViewSimple());
}

TEST_F(LoadingTest, TheSplashKeepsTheOverlayAndItsPicture) {
  Run(LoadingManager::SetScreenCaptureLoading());
  EXPECT_TRUE(LoadingManager::IsScreenCapVisible());
  EXPECT_TRUE(GameObject::Find("goBlackFilter"));
  LoadingManager::SetIsSplash(true);
  // With the splash flag on, this call changes nothing: both the overlay and the captured picture
  // stay.
  LoadingManager::SetSimpleLoading(false);
  EXPECT_TRUE(LoadingManager::IsViewSimpleLoading());
  EXPECT_TRUE(LoadingManager::IsScreenCapVisible());

  LoadingManager::SetIsSplash(false);
  LoadingManager::SetTouchBlock(true);
  int captures = 0;
  // WillCapture is raised before a capture, so counting it tells whether a new picture was taken.
  LoadingManager::WillCapture().AddListener({kNoOwner, [&captures] { ++captures; }});
  // The still is already up and the touch block is on, so this request takes no second capture and
  // does not turn the block into a loading display.
  Run(LoadingManager::SetScreenCaptureLoading());
  EXPECT_EQ(captures, 0);
  EXPECT_FALSE(LoadingManager::IsViewSimpleLoading());
  // The same call that the splash held off above now removes the still.
  LoadingManager::SetSimpleLoading(false);
  EXPECT_FALSE(LoadingManager::IsScreenCapVisible());
}

// The scene may go behind the still: it must be the screen as it was, pixel for pixel.
TEST_F(LoadingTest, TheStillUnderTheOverlayIsTheScreenAsItWas) {
  const Ref<GameObject> screen = ShowXml(R"(<Panel anchor="fill" color="@paper">
      <Panel pos="-300 120" size="420 260" color="@rose"/>
      <Panel pos="-120 220" size="120 120" color="@ink/0.5" radius="60"/>
      <Text style="body" pos="320 -260" size="600 80" text="Behind the still"/>
    </Panel>)");
  const Bitmap before = Renderer::Capture();
  Run(LoadingManager::SetScreenCaptureLoading());
  // With the scene destroyed, its panels and text can come only from the captured still, so a
  // match with the first picture proves that the still is complete.
  Destroy(screen);
  // Only the still is looked at: its dark filter and its spinner stay out of the picture.
  const auto overlay = Find<TAVRO::Common::Loading::LoadingUI>("Loading_UI");
  overlay->goBlackFilter->SetActive(false);
  overlay->goUiRoot->SetActive(false);
  driver.Frames(1);
  EXPECT_TRUE(Renderer::Capture().pixels == before.pixels);
  LoadingManager::SetSimpleLoading(false);
  EXPECT_FALSE(LoadingManager::IsScreenCapVisible());
}

TEST_F(LoadingTest, TheCountAndThePercentage) {
  LoadingManager::SetSimpleLoading(true, false, true, true);
  // The count belongs to the manager and AddProgressCount adds to what is there, so it starts from
  // zero here: two steps of ten read 2/10.
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressMax(10);
  LoadingManager::AddProgressCount();
  LoadingManager::AddProgressCount();
  EXPECT_EQ(CountText(), "2/10");
  // This slider holds the count itself, 2, and not the fraction 0.2. The download bar's slider
  // further down holds a fraction from 0 to 1.
  EXPECT_EQ(Find<Slider>("sliderProgress")->value(), 2);
  EXPECT_TRUE(LoadingManager::IsProgress());
  LoadingManager::SetProgressText(
      "A caption far too long to be shown on one line of the bar "
      "however wide the screen may be, so it ends with an ellipsis");
  EXPECT_THAT(Find<Text>("textProgress")->text, testing::EndsWith("..."));
  driver.Frames(2);
  Shot("loading_progress");

  LoadingManager::VisibleLoadingProgress(true);
  LoadingManager::SetProgress(0.25f);
  EXPECT_EQ(Find<Slider>("sliderProgresss")->value(), 0.25f);
  using TAVRO::Common::Loading::LoadingProgressBarUI;
  // The percentage is cut, not rounded, so 100 appears only at the end: 0.999 gives 99. The float
  // nearest to 0.53 is slightly below it, about 0.52999997, so it gives 52.
  const std::pair<float, int> cases[] = {{0.999f, 99}, {1, 100}, {0.53f, 52}, {0, 0}};
  for (const auto& [progress, shown] : cases) {
    EXPECT_EQ(LoadingProgressBarUI::Percent(progress), shown) << progress;
  }
  LoadingManager::Reset();
  // Reset also does away with the download bar, so the manager has none to return.
  EXPECT_FALSE(LoadingManager::ProgressUI());
}

// Over the still of the screen the count keeps its card, and one spinner turns: the dark
// filter's, in place of the count's own.
TEST_F(LoadingTest, ACountOverTheScreensStillKeepsItsCardAndOneSpinner) {
  Run(LoadingManager::SetScreenCaptureLoading(true));
  LoadingManager::SetProgressMax(2);
  LoadingManager::SetProgressCurrent(1);
  driver.Frames(2);
  Shot("loading_progress_over_the_still");
  EXPECT_TRUE(driver.IsVisible("progressObj/Card"));
  EXPECT_TRUE(driver.IsVisible("textProgressNum"));
  EXPECT_TRUE(driver.IsVisible("goBlackFilter/Spinner"));
  EXPECT_FALSE(driver.IsVisible("ProgressSpinner"));
  LoadingManager::SetSimpleLoading(false);

  // Without a still there is no dark filter, so the two spinners change places: the count's own
  // turns and the filter's is gone.
  LoadingManager::SetSimpleLoading(true, false, true, true);
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible("ProgressSpinner"));
  EXPECT_FALSE(driver.IsVisible("goBlackFilter/Spinner"));
  LoadingManager::Reset();
}

// The overlay, the download bar and a toast are the whole game's: each language reads them whole.
TEST_F(LoadingTest, TheOverlayTheBarAndAToastReadInEveryLanguage) {
  using TAVRO::Localize::LocalizeManager;
  LocalizeManager::LoadFromResources();
  for (const GameLanguage& language : kGameLanguages) {
    SCOPED_TRACE(EnumName(language.id));
    PlayIn(language);
    // The table is loaded again after each change of language. The overlay was made once, in the
    // fixture's constructor, so it has to take up the new texts by itself.
    LocalizeManager::LoadFromResources();
    LoadingManager::SetSimpleLoading(true);
    LoadingManager::VisibleLoadingProgress(true);
    LoadingManager::SetProgress(0.42f);
    ToastCommonManager::SetToastCommon(LocalizeManager::Get("FRIEND_SEARCH_FAILED_TEXT"));
    driver.Frames(20);
    Shot(fmt::format("loading_{}", EnumName(language.id)));
    EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("COMMON_LOADING"))))
        << "the overlay made in an earlier language speaks the new one";
    EXPECT_THAT(TextsOutOfTheirBoxes(), testing::IsEmpty());
    // The toast must be gone before the next pass, or its text in the old language would still be
    // on screen during the next checks.
    driver.WaitUntil([] { return !ToastCommonManager::IsToastNow(); });
    LoadingManager::Reset();
  }
}

TEST_F(LoadingTest, TheHomeTagNeedsTheHomeSceneUnlessAskedForAnyScene) {
  OrbisUtil::Scene::SceneManager::SetCurrentSceneId(SceneId::SceneTitle);
  // By default the tag is given only while the home scene is current, so the title scene yields an
  // empty one; passing false skips that check.
  EXPECT_EQ(LoadTagGenerator::GenerateTagByHome(), "");
  EXPECT_EQ(LoadTagGenerator::GenerateTagByHome(false), "home");
  OrbisUtil::Scene::SceneManager::SetCurrentSceneId(SceneId::SceneHomeNew);
  EXPECT_EQ(LoadTagGenerator::GenerateTagByHome(), "home");
}

TEST_F(LoadingTest, ToastsStartMoreThanATenthOfASecondApartAndStack) {
  EXPECT_FALSE(ToastCommonManager::IsToastNow());
  // The three requests come together, but only the first bar appears at once; the others wait
  // their turn.
  for (const char* text : {"First", "Second", "Third"}) ToastCommonManager::SetToastCommon(text);
  const auto shownBars = [] {
    return ToastCommonManager::Instance()
        ->GetComponentsInChildren<TAVRO::Common::ToastCommonBar>()
        .size();
  };
  EXPECT_EQ(shownBars(), 1u);
  std::vector<float> starts{Time::time()};
  driver.WaitUntil([&] {
    // Notes the time when a bar beyond those already counted appears. The number is of bars alive
    // at that moment, so the first must still be up when the third arrives, or this wait would not
    // end.
    if (shownBars() > starts.size()) starts.push_back(Time::time());
    return starts.size() == 3;
  });
  EXPECT_GT(starts[1] - starts[0], 0.1f);
  EXPECT_GT(starts[2] - starts[1], 0.1f);
  driver.Seconds(0.3f);
  Shot("toasts");
  // Once moved, each bar stands wholly above the one that came after it.
  const auto bars =
      ToastCommonManager::Instance()->GetComponentsInChildren<TAVRO::Common::ToastCommonBar>();
  ASSERT_EQ(bars.size(), 3u);
  // The bars are listed oldest first, so each one is compared with the one that came right after
  // it.
  for (size_t i = 0; i + 1 < bars.size(); ++i) {
    const Rect older = engine::ScreenRect(*bars[i]->transform()->Find("Slide/Body"));
    const Rect newer = engine::ScreenRect(*bars[i + 1]->transform()->Find("Slide/Body"));
    EXPECT_FALSE(older.Overlaps(newer)) << i;
    EXPECT_GT(older.y, newer.y) << "newest at the bottom, on a screen whose y runs up";
  }
  driver.WaitUntil([] { return !ToastCommonManager::IsToastNow(); });
  // After the last bar has gone, a new request must show at once, which proves that the queue was
  // not left waiting.
  ToastCommonManager::SetToastCommon("Again");
  EXPECT_TRUE(ToastCommonManager::IsToastNow());
}

}  // namespace
