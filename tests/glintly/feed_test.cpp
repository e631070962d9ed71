// The feed: reached from the home, upright, swiped through a list that wraps around, a locked
// video played for its preview only.
#include <gmock/gmock.h>

#include "core/screen/screen_manager.h"
#include "engine/ui/graphics/raycast.h"
#include "phone_frame/phone_ui_manager.h"
#include "tests/glintly/glintly_test.h"

namespace {

using testing::ElementsAre;
namespace Api = TAVRO::Network::Api;
using TAVRO::SceneHome::UI::PhoneUIManager;

// sample/glintly/server/flickreel_recommend.tsv; video 6 is locked.
constexpr int kFirst = 1, kSecond = 21, kLocked = 6, kLast = 24;

class FeedTest : public GlintlyTest {
 protected:
  static int OrderOf(std::string_view name) {
    return GameObject::Find(name)->GetComponent<Canvas>()->sortingOrder;
  }

  /// Whether the phone frame's battery is drawn with nothing of the app drawn over it.
  static bool BatteryOnTop() {
    const Ref<Transform> battery =
        PhoneUIManager::Instance()->PhonePowers()->transform()->Find("Case");
    const Ref<Transform> app = GameObject::Find("Glintly")->transform();
    const std::vector<engine::VisibleGraphic> drawn = engine::VisibleGraphics();
    const auto shown = std::ranges::find_if(
        drawn, [&](const auto& seen) { return seen.graphic->transform().get() == battery.get(); });
    if (shown == drawn.end()) return false;
    return std::none_of(shown + 1, drawn.end(), [&](const auto& seen) {
      return seen.graphic->transform()->IsChildOf(app) &&
             seen.screenRect.Overlaps(shown->screenRect);
    });
  }

  void WaitForWindow(Glintly::EWindowKind kind, std::string_view name) {
    driver.WaitUntil(
        [&] {
          const auto window = GameObject::Find(name)->GetComponent<Glintly::WindowBase>();
          return Manager()->CurrentWindow() == kind && !window->IsPlayingInOut();
        },
        std::string(name));
  }
};

TEST_F(FeedTest, TheIconOpensTheFeedUprightAndSwipesWrapAround) {
  OpenApp();
  Shot("glintly_feed");
  EXPECT_TRUE(ScreenManager::IsPoartrait());
  // Upright, the phone's signal and battery stay, clear of the header's buttons.
  EXPECT_TRUE(PhoneUIManager::Instance()->IsActiveUI());
  const Ref<Transform> app = GameObject::Find("Glintly")->transform();
  const Rect indicators =
      ScreenRect(*GameObject::Find("PhoneFrame")->transform()->Find("Indicators"));
  for (const char* button : {"Header/Exit", "Header/Home"})
    EXPECT_FALSE(ScreenRect(*app->Find(button)).Overlaps(indicators)) << button;
  // The quick-launch button keeps the state the home left it in; when shown, it leaves the tabs
  // free.
  if (const Ref<GameObject> launcher = GameObject::Find("LauncherButton")) {
    EXPECT_FALSE(
        ScreenRect(*app->Find("TabBar/ShopTab")).Overlaps(ScreenRect(*launcher->transform())));
  }
  EXPECT_GE(server.Count("flickreel/getList"), 1);
  EXPECT_EQ(Feed()->CurrentVideoId(), kFirst);
  ASSERT_EQ(server.Count("flickreel/startMovie"), 1);
  EXPECT_EQ(Bodies<Api::FlickreelStartMovie>()[0].flickreel_id, kFirst);

  SwipeDown();
  EXPECT_EQ(Feed()->CurrentVideoId(), kLast) << "down from the first shows the last";
  SwipeUp();
  SwipeUp();
  EXPECT_EQ(Feed()->CurrentVideoId(), kSecond);
  driver.WaitUntil([] { return Feed()->VisiblePage()->IsWantPlaying(); }, "the next video");
  Shot("glintly_feed_second");

  driver.Tap("Header/Exit");
  driver.WaitUntil([] { return !Manager(); }, "the app to close");
  WaitForHomePage();
  EXPECT_FALSE(ScreenManager::IsPoartrait()) << "the home is landscape again";
  EXPECT_TRUE(PhoneUIManager::Instance()->IsActiveUI());
}

// Every window is opaque and sorts above the one under it; the phone's status stays on top of them
// all, one set of it, and the home gets the frame back as it lent it.
TEST_F(FeedTest, ThePhonesSignalAndBatteryStayOverEveryWindow) {
  using Kind = Glintly::EWindowKind;
  ReachTitle();
  EnterHome();
  const auto homesLayer = PhoneUIManager::Instance()->CurrentRenderType();
  OpenFromHome();
  EXPECT_TRUE(BatteryOnTop()) << "over the feed";
  OpenShownVideo();
  WaitForWindow(Kind::eMovie, "MovieWindow");
  EXPECT_TRUE(BatteryOnTop()) << "over a video";
  driver.Tap("MovieWindow/Page/Overlay/Side/Poster");
  WaitForWindow(Kind::eProfile, "ProfileWindow");
  EXPECT_TRUE(BatteryOnTop()) << "over a profile";
  WaitForTapSparkles();
  Shot("glintly_profile_status");
  Back();
  WaitForWindow(Kind::eMovie, "MovieWindow");
  driver.Tap("MovieWindow/Page/Overlay/Tags/Row/Tag0");
  WaitForWindow(Kind::eHashtag, "HashtagWindow");
  EXPECT_TRUE(BatteryOnTop()) << "over a tag's videos";

  driver.Tap("Header/Exit");
  driver.WaitUntil([] { return !Manager(); }, "the app to close");
  WaitForHomePage();
  EXPECT_EQ(PhoneUIManager::Instance()->CurrentRenderType(), homesLayer);
}

TEST_F(FeedTest, ALockedVideoPlaysTwoSecondsAndCannotBeOpened) {
  OpenAppWithLocks();
  SwipeUp();
  SwipeUp();
  ASSERT_EQ(Feed()->CurrentVideoId(), kLocked);
  driver.WaitUntil([] { return Feed()->VisiblePage()->CurrentMsec() >= 2000; }, "the preview");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("This video isn't unlocked yet.")));
  EXPECT_FALSE(Feed()->VisiblePage()->Player()->IsPlaying());
  Shot("glintly_feed_locked");
  for (const auto& body : Bodies<Api::FlickreelStartMovie>()) EXPECT_NE(body.flickreel_id, kLocked);

  Swipe(Vec2(-360, 0));
  driver.Seconds(0.5f);
  EXPECT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eNone);
}

// Each window sorts five above the one below it, the header three above the top window and the
// comment dialogs four above it; going back leaves the header where it was until the next window.
TEST_F(FeedTest, TheBackKeyWalksBackThroughTheWindowsAsTheHeadersButtonDoes) {
  OpenApp();
  OpenShownVideo();
  EXPECT_EQ(OrderOf("MovieWindow"), 5);
  EXPECT_EQ(OrderOf("Header"), 8);
  driver.Tap("MovieWindow/Page/Overlay/Side/OpenComments");
  driver.WaitFor("CommentList/Sheet/Count");
  EXPECT_EQ(OrderOf("CommentList"), 9);
  driver.Drag("CommentList/Sheet/Swipe", Vec2(0, -400));
  driver.Seconds(0.6f);
  driver.Tap("MovieWindow/Page/Overlay/Side/Poster");
  driver.Seconds(0.5f);
  ASSERT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eProfile);
  EXPECT_EQ(OrderOf("ProfileWindow"), 10);
  EXPECT_EQ(OrderOf("Header"), 13);
  driver.Tap("Header/Back");
  driver.Seconds(0.5f);
  EXPECT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eMovie);
  EXPECT_EQ(Manager()->CurrentOrderInLayer(), 5);
  EXPECT_EQ(OrderOf("Header"), 13) << "above the window that went";
  driver.Tap("Header/Back");
  driver.Seconds(0.5f);
  EXPECT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eNone);

  // The back key leaves the app from a window too: only the header's button walks back.
  OpenShownVideo();
  driver.Back();
  driver.WaitUntil([&] { return !Manager(); }, "the app to close");
}

}  // namespace
