// What a returning player sees behind the phone's overlays: the quick-launch bar over an app, a
// dialog and the notice list over the home each blur the screen behind them, and the blur ends
// with them.
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "home/system/home_system.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/sharpness.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using Common::Modal::ModalBlur;
using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;

// Long enough for the clips of a blur, in and out.
constexpr float kSettle = 0.6f;
// Left of the notice list's sheet, above the launcher's bar.
constexpr Rect kBehind{60, 200, 340, 500};
// A blur takes away at least this share of the detail.
constexpr float kBlurred = 0.75f;

class BlurJourneyTest : public JourneyTest {
 protected:
  void ReachHome() {
    Launch(SampleAccount::Veteran());
    for (int tries = 0; tries < 600 && !AtHome(); ++tries) {
      if (!TapNow("Positive") && !TapNow("GameStart")) driver.Frames(10);
    }
    ASSERT_TRUE(AtHome()) << Situation("the home");
    driver.Seconds(1);
  }

  static bool AtHome() {
    return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew &&
           TAVRO::Home::HomeSystem::Instance() && !LoadingManager::IsViewSimple() &&
           ModalBlur::Counter() == 0;
  }

  /// Opens the overlay, checks what is behind it is blurred, closes it and checks it is sharp again.
  void ExpectBlurWhile(const char* open, const char* close, const std::string& shot) {
    const float sharp = Sharpness(kBehind);
    driver.Tap(open);
    driver.Seconds(kSettle);
    Shot(shot);
    EXPECT_LT(Sharpness(kBehind), sharp * kBlurred) << shot;
    driver.Tap(close);
    driver.Seconds(kSettle);
    EXPECT_NEAR(Sharpness(kBehind), sharp, sharp * 0.05f) << shot;
  }
};

TEST_F(BlurJourneyTest, TheLauncherOverAnAppAndTheNoticeListOverTheHomeBlurWhatIsBehind) {
  ReachHome();
  ExpectBlurWhile("NoticeWid/Toast/NoticeButton", "NoticeWid/List/Sheet/Close", "blur_notice_list");

  driver.Tap("PageRight");
  driver.Tap("Icon_Chat/Button");
  driver.WaitFor("Room1");
  driver.Seconds(1);
  ExpectBlurWhile("Launcher/LauncherButton", "Launcher/Bar/CloseButton", "blur_launcher_over_chat");
}

}  // namespace
