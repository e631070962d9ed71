// What an app's screen looks like behind the quick-launch bar and the dialogs over it: blurred,
// while they stay sharp, and sharp again once the last of them has gone.
#include "core/ui/blur/camera_blur_effect.h"
#include "engine/step/background.h"
#include "home/launcher/launcher.h"
#include "home/scene/scene_home.h"
#include "net/enums/request.h"
#include "phone_frame/phone_ui_manager.h"
#include "tests/home/home_test.h"
#include "tests/support/sharpness.h"

namespace AppBlurTest {
namespace {

using TAVRO::Launcher::Launcher;
using TAVRO::Localize::LocalizeManager;
using TAVRO::SceneHome::SceneHome;
using TAVRO::SceneHome::UI::PhoneUIManager;

// Long enough for the clips of a blur, in and out.
constexpr float kSettle = 0.6f;
// A blur takes away at least this share of the detail.
constexpr float kBlurred = 0.75f;

struct App {
  const char* name;
  /// The object of the app's own canvas.
  const char* root;
  /// Opened from the app list, rather than from the home page.
  bool fromAppList;
  /// What opens it.
  const char* button;
  /// A part of its first screen with fine detail, above the bar, in pixels of a 1920x1080 screen.
  Rect detail;
};

const App kChat{"chat", "Chat", true, "Icon_Chat", {140, 200, 820, 360}};
const App kPhone{"phone", "Phone", true, "Icon_Phone", {220, 250, 1480, 84}};
const App kSettings{
    "settings", "Option", false, "HomeHeader/Counters/Option", {360, 200, 1200, 420}};

Target Text(const char* key) { return ByText(LocalizeManager::Get(key)); }

class AppBlurTest : public HomeTest {
 protected:
  void OpenApp(const App& app) {
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
    // Its toast would pass over the title bar being measured.
    WaitForTheAnnouncementToast();
    if (app.fromAppList) ShowAppList();
    driver.Tap(app.button);
    driver.WaitFor("Launcher/LauncherButton");
    WaitForTheBlurToGo();
    // Its rows' pictures come from the content server and the picture workers, in their own
    // time: a first look taken before they are all in would be the blurrier one.
    WaitForNetwork();
    driver.WaitUntil([] { return engine::PendingWork::Count() == 0; }, "the app's pictures");
    driver.Seconds(kSettle);
  }

  static Ref<CameraBlurEffect> ScreenBlur() {
    return SceneHome::Camera2d()->GetComponent<CameraBlurEffect>();
  }

  void WaitForTheBlurToGo() {
    driver.WaitUntil([] { return !ScreenBlur()->enabled(); }, "the blur to go");
    driver.Seconds(kSettle);
  }
};

class AppBlurEachAppTest : public AppBlurTest, public testing::WithParamInterface<App> {};

std::string AppName(const testing::TestParamInfo<App>& info) { return info.param.name; }

TEST_P(AppBlurEachAppTest, TheBarBlursTheAppBehindItUntilItClosesAndTheAppCoversTheFrame) {
  const App& app = GetParam();
  OpenApp(app);
  const Ref<Canvas> screen = GameObject::Find(app.root)->GetComponent<Canvas>();
  const Ref<Canvas> frame = PhoneUIManager::Instance()->Canvas();
  EXPECT_EQ(frame->drawingCamera(), screen->drawingCamera()) << "one camera draws both";
  EXPECT_LT(frame->sortKey(), screen->sortKey()) << "the frame first";
  Shot(std::string("app_") + app.name);
  const float sharp = Sharpness(app.detail);

  driver.Tap("Launcher/LauncherButton");
  driver.WaitUntil([] { return Launcher::IsOpenLauncher(); }, "the bar");
  driver.Seconds(kSettle);
  Shot(std::string("launcher_over_") + app.name);
  EXPECT_LT(Sharpness(app.detail), sharp * kBlurred) << "the app behind the bar";

  driver.Tap("Launcher/CloseButton");
  driver.WaitUntil([] { return !Launcher::IsOpenLauncher(); }, "the bar to close");
  WaitForTheBlurToGo();
  EXPECT_NEAR(Sharpness(app.detail), sharp, sharp * 0.05f) << "sharp again";
}

INSTANTIATE_TEST_SUITE_P(Apps, AppBlurEachAppTest, testing::Values(kChat, kPhone, kSettings),
                         AppName);

TEST_F(AppBlurTest, TheSettingsHelpBlursTheSettingsUntilItCloses) {
  // The title bar, above the dialog.
  constexpr Rect kTitleBar{40, 10, 1840, 100};
  OpenApp(kSettings);
  const float sharp = Sharpness(kTitleBar);
  driver.Tap("Help");
  driver.WaitFor(ByText("How to Play"));
  driver.Seconds(kSettle);
  Shot("dialog_over_settings");
  EXPECT_LT(Sharpness(kTitleBar), sharp * kBlurred);
  driver.Back();
  driver.WaitUntilGone(ByText("How to Play"));
  WaitForTheBlurToGo();
  EXPECT_NEAR(Sharpness(kTitleBar), sharp, sharp * 0.05f);
}

TEST_F(AppBlurTest, TheBusyServersDialogBlursThePhoneUntilItIsAnswered) {
  server.Fail("info/getTargetAccess", Fault::Status(TAVRO::Network::AppStatus::Retry));
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  ShowAppList();
  driver.Tap(kPhone.button);
  driver.WaitFor(Text("NETWORK_00023"));
  driver.Seconds(kSettle);
  Shot("dialog_over_phone");
  const float blurred = Sharpness(kPhone.detail);
  driver.Tap(Text("NETWORK_00025"));
  driver.WaitUntilGone(Text("NETWORK_00023"));
  WaitForTheBlurToGo();
  EXPECT_LT(blurred, Sharpness(kPhone.detail) * kBlurred);
}

// The app list asks for the blur too: a dialog that closes over it must leave it on.
TEST_F(AppBlurTest, ADialogClosingOverTheAppListLeavesTheListBlurred) {
  const auto blurred = [] { return ScreenBlur()->enabled() && ScreenBlur()->strength > 0.99f; };
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Seconds(kSettle);
  ASSERT_TRUE(blurred());
  driver.Tap("NoticeWid/Toast/NoticeButton");
  driver.WaitFor("NoticeWid/List/Sheet/Close");
  driver.Seconds(kSettle);
  driver.Tap("NoticeWid/List/Sheet/Close");
  driver.WaitUntilGone("NoticeWid/List/Sheet/Close");
  driver.Seconds(kSettle);
  EXPECT_TRUE(blurred()) << "the app list is still open";
  Shot("app_list_after_dialog");

  driver.Tap("PageLeft");
  WaitForTheBlurToGo();
}

}  // namespace
}  // namespace AppBlurTest
