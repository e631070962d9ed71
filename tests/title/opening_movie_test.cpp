#include <gmock/gmock.h>

#include <filesystem>

#include "content/bundles/asset_list.h"
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/text/text.h"
#include "net/network_manager.h"
#include "tests/support/game_test.h"
#include "title/scene/scene_title.h"
#include "title/view/opening_movie_manager.h"

namespace {

using TAVRO::SceneTitle::OpeningMovieManager;

class OpeningMovieTest : public GameTest {
 protected:
  void ReachTitleButtons() {
    Launch(SampleAccount::Veteran());
    WaitForTitle();
    driver.WaitUntil([] { return Find<CanvasGroup>("Buttons")->alpha == 1; }, "the buttons");
    WaitForNetwork();
  }
};

TEST_F(OpeningMovieTest, TheOpeningIsFetchedOnceWithItsHashAndPlaysFromTheMenuUntilATap) {
  ReachTitleButtons();
  ASSERT_FALSE(OpeningMovieManager::Exists());
  Run(OpeningMovieManager::Download());
  EXPECT_TRUE(OpeningMovieManager::Exists());
  EXPECT_TRUE(std::filesystem::exists(OpeningMovieManager::LocalPath().string() + ".h"));
  Run(OpeningMovieManager::Download());
  EXPECT_EQ(server.Count("movie/Opening_English.mp4"), 1) << "a current copy is not fetched again";

  driver.Seconds(3);
  driver.Tap("Movie");
  driver.WaitFor("FullScreenViewMedia/Backdrop");
  driver.Seconds(1);
  Shot("title_opening_movie");
  EXPECT_EQ(server.Count("movie/Opening_English.mp4"), 1) << "the viewer plays the cached copy";
  driver.TapAt({960, 540});
  driver.WaitUntilGone("FullScreenViewMedia");
}

// A transfer that stops moving is given up after five minutes: left waiting, it would hold the
// one download there may be for the rest of the run, and the movie would never be cached.
TEST_F(OpeningMovieTest, AStalledDownloadIsGivenUpAndTheNextOneFetchesTheMovie) {
  ReachTitleButtons();
  server.Fail("movie/Opening_English.mp4", Fault::Stall());
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(OpeningMovieManager::Download());
  const float stallLimit = TAVRO::Network::NetworkManager::TimeoutSec;
  driver.Seconds(stallLimit - 5);
  EXPECT_TRUE(OpeningMovieManager::IsDownloading());
  driver.timeLimit = stallLimit;
  driver.WaitUntil([] { return !OpeningMovieManager::IsDownloading(); }, "the download to end");
  EXPECT_FALSE(OpeningMovieManager::Exists());
  server.Recover();
  Run(OpeningMovieManager::Download());
  EXPECT_TRUE(OpeningMovieManager::Exists());
  EXPECT_EQ(server.Count("movie/Opening_English.mp4"), 2);
}

}  // namespace

namespace {

// A cached copy whose sidecar still matches but that no longer plays is the player's to try
// again or skip: it counts as current, so it is not fetched again behind the player's back.
TEST_F(OpeningMovieTest, ADamagedCachedOpeningAsksToRetryOrSkipAndIsNotFetchedAgain) {
  ReachTitleButtons();
  Run(OpeningMovieManager::Download());
  const Path cached = OpeningMovieManager::LocalPath();
  const std::string whole = ReadFile(cached).value_or("");
  WriteFile(cached, whole.substr(0, whole.size() / 2));
  ASSERT_TRUE(OpeningMovieManager::Exists()) << "its sidecar still matches";

  driver.Seconds(3);
  driver.Tap("Movie");
  driver.WaitFor("textSentence");
  EXPECT_EQ(Find<Text>("textSentence")->text,
            TAVRO::Localize::LocalizeManager::Get("MOVIE_ERROR_TEXT"));
  EXPECT_EQ(server.Count("movie/Opening_English.mp4"), 1);
  driver.Frames(30);
  Shot("title_opening_damaged");
  driver.Tap("Negative");
  driver.WaitUntilGone("FullScreenViewMedia");
}

}  // namespace
