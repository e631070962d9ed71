// The video app's list against the local server: opened from the home, filtered, with its one
// preview, its locks and its countdowns.
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "net/response_cache.h"
#include "tests/umbracast/umbracast_test.h"
#include "ui_common/loading/toast_common.h"

namespace UmbracastTest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoListTest : public UmbracastTest {};

TEST_F(VideoListTest, TheHomeIconOpensTwoColumnsOfWhichOnlyTheFirstPlaysAPreview) {
  OpenVideoApp(false);
  // The first visit's lesson comes first, and is recorded once read.
  driver.WaitFor("Modal_Tutorial/Card/Close");
  Shot("umbracast_lesson");
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  EXPECT_FALSE(TAVRO::Tutorial::TutorialManager::IsTutorial(
      TAVRO::Network::TutorialType::Umbracast, TAVRO::Tutorial::TutorialStep::Start));

  EXPECT_EQ(server.Count("info/getMovieList"), 1);
  EXPECT_THAT(ListedIds(), ElementsAre(kLamps, kButtons, kRain, kVelvet, kStew, kCurtain));
  const Vec2 first = Cell(kLamps)->transform()->anchoredPosition;
  const Vec2 second = Cell(kButtons)->transform()->anchoredPosition;
  const Vec2 third = Cell(kRain)->transform()->anchoredPosition;
  EXPECT_EQ(first.y, second.y);
  EXPECT_LT(first.x, second.x);
  EXPECT_EQ(third.x, first.x);
  EXPECT_LT(third.y, first.y);

  driver.WaitUntil([] { return Cell(kLamps)->IsPreviewPlaying(); }, "the preview");
  for (const int other : {kButtons, kRain, kVelvet})
    EXPECT_FALSE(Cell(other)->IsPreviewPlaying()) << other;
  EXPECT_TRUE(Cell(kLamps)->IsPreviewMuted());
  driver.Seconds(1);
  Shot("umbracast_list");
  EXPECT_TRUE(driver.IsVisible(ByText("Aurend Tunes the Lamps")));
  EXPECT_TRUE(driver.IsVisible("Movie101/Picture/Hot"));
  EXPECT_TRUE(driver.IsVisible("Movie102/Picture/New"));
  EXPECT_TRUE(driver.IsVisible("Movie103/Picture/LockVip"));
}

}  // namespace
}  // namespace UmbracastTest
