/*
 * Checks the splash that covers the screen while an app opens: the name of its picture, the cover
 * and uncover with their callbacks, and the calls ignored while one runs. SplashScreenManager and
 * LoadingManager hold state outside the fixture, so TearDown clears both. Fades take several
 * frames, so a test waits for the callback before it looks at the result.
 */
#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "tests/support/game_test.h"
#include "title/splash/splash_screen_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Common::Loading::LoadingManager;
using TAVRO::SplashScreen::SplashScreenManager;
using Type = SplashScreenManager::TextureType;

class SplashScreenTest : public GameTest {
 protected:
  static Step WaitForManifest() { co_await AssetBundles::Manager::DownloadManifest(); }

  void TearDown() override {
    SplashScreenManager::DestroySingleton();
    LoadingManager::Reset();
    GameTest::TearDown();
  }
};

TEST_F(SplashScreenTest, NamesThePicturesOfTheAppsThatHaveOne) {
  EXPECT_EQ(SplashScreenManager::GetTextureName(ToInt(Type::GACHA)), "splash_app_Gacha");
  EXPECT_EQ(SplashScreenManager::GetTextureName(ToInt(Type::WEEKQUEST)), "splash_app_Trundly");
  // Numbers that stand for no pictured app, negative and large ones included, give an empty name
  // instead of failing.
  for (const int none : {-1, 0, 1, 3, 7, 8, 9, 15, 99}) {
    EXPECT_EQ(SplashScreenManager::GetTextureName(none), "") << none;
  }
}

TEST_F(SplashScreenTest, AppWithoutPictureCapturesTheScreenAndFadeOutAlwaysClearsTheSplash) {
  bool inDone = false;
  SplashScreenManager::FadeInScreen(ToInt(Type::MISSION), {kNoOwner, [&] { inDone = true; }});
  driver.WaitUntil([&] { return inDone; }, "the fade in");
  EXPECT_TRUE(LoadingManager::IsSplash());
  bool outDone = false;
  SplashScreenManager::FadeOutScreen({kNoOwner, [&] { outDone = true; }});
  driver.WaitUntil([&] { return outDone; }, "the fade out");
  EXPECT_FALSE(LoadingManager::IsSplash());
}

TEST_F(SplashScreenTest, GrowsForThreeTenthsThenShowsTheAppsPictureAndDropsCallsMeanwhile) {
  // The manifest has to be there before the fade in, because the app's picture is loaded from a
  // bundle.
  Run(WaitForManifest());
  const Ref<GameObject> icon =
      ShowXml(R"(<Panel name="Icon" pos="-700 -300" size="120 120" color="@rose" radius="30"/>)");
  bool inDone = false;
  bool outDone = false;
  SplashScreenManager::ImagePosWorld(icon->transform()->position());
  SplashScreenManager::FadeInScreen(ToInt(Type::GACHA), {kNoOwner, [&] { inDone = true; }});
  // Asked for while the cover still runs, so it is dropped and not queued: outDone stays false
  // until the second FadeOutScreen below.
  SplashScreenManager::FadeOutScreen({kNoOwner, [&] { outDone = true; }});
  // Half of the three tenths that the growth takes, so the shot catches it midway.
  driver.Seconds(0.15f);
  Shot("splash_growing");
  EXPECT_TRUE(SplashScreenManager::Manager()->IsPlaying());
  driver.WaitUntil([&] { return inDone; }, "the fade in");
  EXPECT_TRUE(Find<RawImage>("App")->texture) << "the app's own picture came from its bundle";
  Shot("splash_gacha");
  driver.Seconds(0.5f);
  EXPECT_FALSE(outDone) << "the uncover asked for during the cover is dropped";
  EXPECT_TRUE(LoadingManager::IsViewSimple()) << "the overlay stays until an uncover is asked for";
  SplashScreenManager::FadeOutScreen({kNoOwner, [&] { outDone = true; }});
  driver.WaitUntil([&] { return outDone; }, "the uncover");
  EXPECT_FALSE(SplashScreenManager::Manager()->IsPlaying());
  EXPECT_FALSE(LoadingManager::IsViewSimple()) << "the overlay went with the splash";
}

}  // namespace
