// What a returning player sees behind the phone's overlays: the notice list over the home blurs
// the screen behind it, and the blur ends with it.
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

// Long enough for the home's greeting and its late pictures, so its detail no longer changes.
constexpr float kHomeSettles = 4.0f;
// Long enough for the clips of a blur, in and out.
constexpr float kSettle = 0.6f;
// Left of the notice list's sheet.
constexpr Rect kBesideTheSheet{60, 200, 340, 500};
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
    driver.Seconds(kHomeSettles);
  }

  static bool AtHome() {
    return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew &&
           TAVRO::SceneHome::HomeSystem::Instance() && !LoadingManager::IsViewSimple() &&
           ModalBlur::Counter() == 0;
  }
};

TEST_F(BlurJourneyTest, TheNoticeListOverTheHomeBlursWhatIsBehindIt) {
  ReachHome();
  const float sharp = Sharpness(kBesideTheSheet);
  driver.Tap("NoticeWid/Toast/NoticeButton");
  driver.Seconds(kSettle);
  Shot("blur_notice_list");
  EXPECT_LT(Sharpness(kBesideTheSheet), sharp * kBlurred) << "sharp " << sharp;
  driver.Tap("NoticeWid/List/Sheet/Close");
  driver.Seconds(kSettle);
  EXPECT_GT(Sharpness(kBesideTheSheet), sharp * 0.9f)
      << "sharp again; the character moves a little";
}

}  // namespace
