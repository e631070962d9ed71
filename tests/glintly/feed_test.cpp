// The feed: reached from the home, upright, swiped through a list that wraps around, a locked
// video played for its preview only.
#include <gmock/gmock.h>

#include "core/screen/screen_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "tests/glintly/glintly_test.h"

namespace {

using testing::ElementsAre;
namespace Api = TAVRO::Network::Api;
using TAVRO::SceneHome::UI::PhoneUIManager;

// sample/glintly/server/flickreel_recommend.tsv; video 6 is locked.
constexpr int kFirst = 1, kSecond = 21, kLocked = 6, kLast = 24;

class FeedTest : public GlintlyTest {};

TEST_F(FeedTest, TheIconOpensTheFeedUprightAndSwipesWrapAround) {
  OpenApp();
  Shot("glintly_feed");
  EXPECT_TRUE(ScreenManager::IsPoartrait());
  EXPECT_FALSE(PhoneUIManager::Instance()->IsActiveUI()) << "upright, over the header's buttons";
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

TEST_F(FeedTest, TheBackKeyWalksBackThroughTheWindowsAsTheHeadersButtonDoes) {
  OpenApp();
  OpenShownVideo();
  driver.Tap("MovieWindow/Page/Overlay/Side/Poster");
  driver.Seconds(0.5f);
  ASSERT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eProfile);
  driver.Back();
  driver.Seconds(0.5f);
  EXPECT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eMovie);
  driver.Tap("Header/Back");
  driver.Seconds(0.5f);
  EXPECT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eNone);
  EXPECT_TRUE(Manager()) << "one more key press would leave the app, not before";
}

}  // namespace
