/*
 * Drives the full-screen viewer through pictures, movies, downloads, failures and skips, with a
 * local test server behind the asset address, and checks the subtitle parser at the end. Open()
 * creates a viewer and starts Watch() as a step of its own, which awaits the viewer and then
 * writes to a shared Outcome. The test body meanwhile steps frames through the driver and polls
 * `opened` and closed(). The constructor points the asset address at the server before a viewer
 * exists, and a test arms a server fault before it opens the movie concerned.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "content/bundles/asset_list.h"
#include "content/localize/localize_manager.h"
#include "content/movie/movie_player.h"
#include "core/input/back_button_manager.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/video/sub_rip.h"
#include "net/network_manager.h"
#include "net/server_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/media/full_screen_view_media_controller.h"
#include "ui_common/media/seek_bar.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Common::FullScreenViewMediaController;
using TAVRO::Common::MediaType;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Network::ServerConfig;

class FullScreenViewMediaTest : public EngineTest {
 protected:
  FullScreenViewMediaTest() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    ServerConfig::SetAssetUrl(server.contentUrl());
  }

  // Opens the viewer on a step of its own; `opened` counts its DidOpen.
  Ref<FullScreenViewMediaController> Open(MediaType media, std::string path, bool skipByTap = false,
                                          bool destroyByTap = false, bool streaming = false,
                                          bool modalSkip = false, double endSec = 0) {
    viewer = FullScreenViewMediaController::Create();
    // Set before the step starts, so an opening in its very first frame is counted too.
    viewer->DidOpen = {kNoOwner, [this] { ++opened; }};
    // A fresh outcome resets closed() and playFailed() for this viewing. `opened` is not reset
    // here, so a test that opens twice and waits for it has to clear it itself.
    outcome = std::make_shared<Outcome>();
    Start(Watch(viewer, outcome, media, std::move(path), skipByTap, destroyByTap, streaming,
                modalSkip, endSec));
    return viewer;
  }

  // Owned jointly by the fixture and the running step. Each viewing has its own, so a step left
  // over from an earlier one cannot mark the current one closed.
  struct Outcome {
    bool closed = false;
    bool playFailed = false;
  };
  // Static, with its arguments taken by value: a coroutine keeps such parameters in its own frame,
  // so the path and the outcome stay valid while it is suspended, and it needs nothing of the
  // fixture.
  static Step Watch(Ref<FullScreenViewMediaController> target, std::shared_ptr<Outcome> outcome,
                    MediaType media, std::string path, bool skipByTap, bool destroyByTap,
                    bool streaming, bool modalSkip, double endSec) {
    co_await target->Open(media, std::move(path), "", skipByTap, destroyByTap, streaming, modalSkip,
                          0, endSec);
    // No suspension lies between the two writes, so a test that has seen closed() can read
    // playFailed() at once.
    outcome->playFailed = target->IsPlayFailed();
    outcome->closed = true;
  }
  // The outcome is null until the first Open, which counts as not closed.
  bool closed() const { return outcome && outcome->closed; }
  bool playFailed() const { return outcome && outcome->playFailed; }

  static std::string MovieFile(const std::string& name) {
    return (PackedDir() / "cdn/movie" / name).string();
  }
  static std::string Sentence() { return Find<Text>("textSentence")->text; }
  void WaitForDialog() {
    // The wait ends on the first frame the object exists; the 30 frames after it give the dialog
    // time before a test reads or taps it.
    driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("textSentence")); },
                     "a dialog");
    driver.Frames(30);
  }

  TestServer server;
  OptionalRef<FullScreenViewMediaController> viewer;
  std::shared_ptr<Outcome> outcome;
  int opened = 0;
};

TEST_F(FullScreenViewMediaTest, APictureKeepsItsProportionsAndASquareOneIsAsTallAsTheScreen) {
  struct Case {
    std::string path;
    Vec2 size;
  };
  // The height is fixed at 1080 and the width follows the picture: the banner of 960 by 300 comes
  // out 1080 * 960 / 300 = 3456 wide, the square one 1080.
  for (const Case& c :
       {Case{"Stamp/sleepy", {1080, 1080}}, Case{"Banner/LastTram", {1080 * 960.0f / 300, 1080}}}) {
    // Left at 1 by the first picture, the count would let the wait for the second one's opening
    // pass at once.
    opened = 0;
    Open(MediaType::Picture, c.path);
    driver.WaitUntil([] { return static_cast<bool>(Find<RawImage>("imagePicture")->texture); },
                     "the picture");
    driver.WaitUntil([&] { return opened > 0; }, "the viewer to open");
    const Rect rect = Find<RawImage>("imagePicture")->transform()->rect();
    EXPECT_NEAR(rect.width, c.size.x, 0.5) << c.path;
    EXPECT_NEAR(rect.height, c.size.y, 0.5) << c.path;
    EXPECT_TRUE(GameObject::Find("Close")) << "the controls show over a picture";
    Shot("media_picture_" + std::to_string(opened));
    driver.Tap("Close");
    driver.WaitUntil([&] { return closed(); }, "the viewer to close");
    // Nothing here clears the reference: it turns empty because the viewer destroys itself on
    // closing.
    EXPECT_FALSE(viewer);
  }
}

TEST_F(FullScreenViewMediaTest, AMovieStopsAtItsEndTimeAndClosesWithoutATap) {
  // The last argument is endSec, so the movie ends at two seconds with no input from the test, and
  // that end must not count as a failure.
  Open(MediaType::Movie, MovieFile("opening.mp4"), false, false, false, false, 2);
  driver.WaitUntil([&] { return opened > 0; }, "the movie");
  EXPECT_FALSE(LoadingManager::IsViewSimpleLoading());
  driver.Seconds(1);
  Shot("media_movie");
  driver.WaitUntil([&] { return closed(); }, "the end time");
  EXPECT_FALSE(playFailed());
  EXPECT_FALSE(viewer);
}

TEST_F(FullScreenViewMediaTest, AViewerKeptByItsCallerPlaysAgain) {
  const auto kept = FullScreenViewMediaController::Create();
  // With this off the viewer outlives its own closing, so the second round can call Open on the
  // same object. The test then has to destroy it.
  kept->IsAutoDestroy = false;
  for (int round = 0; round < 2; ++round) {
    Run(kept->Open(MediaType::Movie, MovieFile("tram.mp4"), "", false, false, false, false, 0, 1));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsPlayFailed());
  }
  Destroy(kept->gameObject());
}

TEST_F(FullScreenViewMediaTest, AnEmptyPathSaysSoAndClosesWithoutLeavingTheOverlay) {
  Open(MediaType::Movie, "");
  WaitForDialog();
  EXPECT_EQ(Sentence(), TAVRO::Localize::LocalizeManager::Get("MOVIE_FAILED_TEXT"));
  Shot("media_failed");
  driver.Tap("Positive");
  driver.WaitUntil([&] { return closed(); }, "the viewer to close");
  EXPECT_TRUE(playFailed());
  // DidOpen runs once even though nothing could be played, so a caller that waits for it is not
  // left waiting.
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(LoadingManager::IsViewSimple());
}

// The stepped clock waits for a movie to open, so a time-out cannot be staged here; an error
// takes the same road with its own text.
TEST_F(FullScreenViewMediaTest, AFileThatWillNotPlayCanBeRetriedAndThenSkipped) {
  const Path broken = dataDir() / "broken.mp4";
  WriteFile(broken, "not a movie");
  Open(MediaType::Movie, broken.string());
  WaitForDialog();
  EXPECT_EQ(Sentence(), TAVRO::Localize::LocalizeManager::Get("MOVIE_ERROR_TEXT"));
  Shot("media_error");
  driver.Tap("Positive");
  // Without this wait WaitForDialog could find the first dialog while it is still going away, and
  // the answer below would not reach the one raised by the retry.
  driver.WaitUntil([] { return !TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>(); },
                   "the dialog to go");
  WaitForDialog();
  EXPECT_FALSE(closed()) << "a retry prepares again";
  driver.Tap("Negative");
  driver.WaitUntil([&] { return closed(); }, "the viewer to close");
  EXPECT_TRUE(playFailed());
  EXPECT_EQ(opened, 1) << "a skip closes without the out-animation, after DidOpen";
}

TEST_F(FullScreenViewMediaTest, TheSkipQuestionTellsTheTimeLeftAndCancellingResumes) {
  Open(MediaType::Movie, MovieFile("opening.mp4"), /*skipByTap=*/true, false, false,
       /*modalSkip=*/true, /*endSec=*/3);
  driver.WaitUntil([&] { return opened > 0; }, "the movie");
  driver.Back();
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("textTime")); }, "the question");
  // The question comes soon after the opening and endSec is 3, so a little under three seconds are
  // left, which reads 00:02 with the fraction dropped.
  EXPECT_THAT(Find<Text>("textTime")->text, testing::HasSubstr("00:02"));
  driver.Frames(30);
  Shot("media_skip_question");
  // This press answers the question by cancelling it, and the movie must stay open. The press
  // after it asks again, which shows that cancelling does not use the question up.
  driver.Back();
  driver.WaitUntilGone("textTime");
  EXPECT_FALSE(closed());
  driver.Back();
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("textTime")); }, "the question");
  driver.Frames(30);
  driver.Tap("Positive");
  driver.WaitUntil([&] { return closed(); }, "the viewer to close");
  EXPECT_FALSE(playFailed());
}

TEST_F(FullScreenViewMediaTest, ATapClosesWhenAskedToEvenIfItWouldAskToSkip) {
  // Both tap flags are set, and destroyByTap has to win over skipByTap: one tap closes the viewer.
  Open(MediaType::Movie, MovieFile("opening.mp4"), /*skipByTap=*/true, /*destroyByTap=*/true);
  driver.WaitUntil([&] { return opened > 0; }, "the movie");
  driver.TapAt({960, 540});
  driver.WaitUntil([&] { return closed(); }, "the viewer to close");
  EXPECT_FALSE(GameObject::Find("textTime"));
}

TEST_F(FullScreenViewMediaTest, AFailedDownloadIsTriedAgainAfterAPauseAndCachedWithItsHash) {
  Run(OrbisUtil::AssetList::Load());
  const std::string url = server.contentUrl() + "movie/market.mp4";
  // Without a count the fault is spent on one request, so the second try is served. Compare
  // kAlways further down.
  server.Fail("movie/market.mp4", Fault::Http500());
  Open(MediaType::Movie, url, false, false, false, false, 1);
  WaitForDialog();
  EXPECT_EQ(Sentence(), TAVRO::Localize::LocalizeManager::Get("NETWORK_00003"));
  driver.Tap("Positive");
  driver.Frames(10);
  EXPECT_EQ(server.Count("movie/market.mp4"), 1) << "no second try before the pause";
  driver.WaitUntil([&] { return closed(); }, "the movie to play to its end time");
  EXPECT_EQ(server.Count("movie/market.mp4"), 2);
  EXPECT_FALSE(playFailed());
  const std::string local = OrbisUtil::LocalConfig::GetLocalPath(url);
  // False means that the saved copy is accepted and the movie would not be fetched again.
  EXPECT_FALSE(OrbisUtil::MoviePlayer::IsNeedDownload(url, local));
}

// A transfer that stops moving is given up after five minutes, and a cache that cannot be written
// says so in its own words; the try after either fetches the movie and plays it.
TEST_F(FullScreenViewMediaTest, AStalledOrUnsavableDownloadEndsInItsDialogAndIsTriedAgain) {
  Run(OrbisUtil::AssetList::Load());
  const std::string url = server.contentUrl() + "movie/market.mp4";
  const Path folder = Path(OrbisUtil::LocalConfig::MovieSavePath()).parent_path();
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    float silentSeconds;
    const char* text;
  };
  const float stallLimit = TAVRO::Network::NetworkManager::TimeoutSec;
  // The first case stays silent until five seconds before the limit, 295 of 300 seconds, to show
  // that the download is not given up early. The second puts a plain file where the cache folder
  // belongs, so the movie cannot be saved there.
  for (const Case& c : std::vector<Case>{
           {"stalled", [&] { server.Fail("movie/market.mp4", Fault::Stall()); }, stallLimit - 5,
            "NETWORK_00003"},
           {"no room for the cache", [&] { WriteFile(folder, "a file where the folder goes"); }, 0,
            "NETWORK_00002"}}) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    // Each case starts without a cache; otherwise the movie saved by the first would spare the
    // second its download, and the failure it waits for would not come.
    std::filesystem::remove_all(folder, ignored);
    c.breakIt();
    Open(MediaType::Movie, url, false, false, false, false, /*endSec=*/1);
    if (c.silentSeconds > 0) {
      driver.Seconds(c.silentSeconds);
      EXPECT_FALSE(GameObject::Find("textSentence")) << "given up too early";
    }
    // Lets a single wait last as long as the stall limit, so the driver does not give up before
    // the download does.
    driver.timeLimit = stallLimit;
    WaitForDialog();
    EXPECT_EQ(Sentence(), TAVRO::Localize::LocalizeManager::Get(c.text));
    server.Recover();
    // Takes away the file that blocks the folder, so the retry can save. With an error code and
    // without recursion it does not throw when there is nothing to remove or the folder has
    // content.
    std::filesystem::remove(folder, ignored);
    driver.Tap("Positive");
    driver.WaitUntil([&] { return closed(); }, "the movie to play to its end time");
    EXPECT_FALSE(playFailed());
    EXPECT_FALSE(
        OrbisUtil::MoviePlayer::IsNeedDownload(url, OrbisUtil::LocalConfig::GetLocalPath(url)));
  }
}

TEST_F(FullScreenViewMediaTest, TheBackKeyEndsTheDownloadRetries) {
  // No retry can succeed here, so the viewer cannot close by playing the movie to its end.
  server.Fail("movie/market.mp4", Fault::Http500(), TestServer::kAlways);
  Open(MediaType::Movie, server.contentUrl() + "movie/market.mp4");
  WaitForDialog();
  driver.Tap("Positive");
  driver.WaitUntil([] { return !TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>(); },
                   "the dialog to go");
  // Two frames are well within the pause before the next try, so the back key lands in that pause
  // and the server has counted one request.
  driver.Frames(2);
  driver.Back();
  driver.WaitUntil([&] { return closed(); }, "the viewer to close");
  EXPECT_TRUE(playFailed());
  EXPECT_EQ(server.Count("movie/market.mp4"), 1);
}

// Each failure dialog lets the back key past the loading overlay while it is up. Answered by a
// tap, it must not leave that pass to the next overlay, where the press would reach the screen
// underneath in the middle of its load.
TEST_F(FullScreenViewMediaTest, AFailureDialogAnsweredByATapLeavesTheBackKeyHeldByTheOverlay) {
  Run(OrbisUtil::AssetList::Load());
  const Path broken = dataDir() / "broken.mp4";
  WriteFile(broken, "not a movie");
  struct Case {
    const char* name;
    std::string path;
    const char* answer;
  };
  for (const Case& c :
       {Case{"an empty path", "", "Positive"},
        Case{"a file that will not play, skipped", broken.string(), "Negative"},
        Case{"a download tried again", server.contentUrl() + "movie/market.mp4", "Positive"}}) {
    SCOPED_TRACE(c.name);
    int screenBacks = 0;
    // Counts the presses that get past the overlay to the screen underneath.
    TAVRO::BackButtonManager::SetBackAction({kNoOwner, [&] { ++screenBacks; }});
    // Concerns the download case alone; the other two do not ask the server for the movie, and
    // Recover clears the fault before the next round.
    server.Fail("movie/market.mp4", Fault::Http500());
    Open(MediaType::Movie, c.path, false, false, false, false, /*endSec=*/1);
    WaitForDialog();
    driver.Tap(c.answer);
    driver.WaitUntil([&] { return closed(); }, "the viewer to close");
    // Raises a new overlay after the viewer has closed, the place where a pass left over from the
    // dialog would show.
    LoadingManager::SetSimpleLoading(true, false, false, false);
    driver.Back();
    EXPECT_EQ(screenBacks, 0) << "the press went through the overlay";
    LoadingManager::SetSimpleLoading(false, false, false, false);
    // The counterpart: with the overlay down the same press arrives, so the zero above was the
    // overlay's doing and not that of an action that was not set.
    driver.Back();
    EXPECT_EQ(screenBacks, 1);
    server.Recover();
  }
}

TEST(SubRipTest, ReadsNumberedCuesAndSkipsBrokenOnes) {
  // The text opens with a UTF-8 byte order mark and mixes both kinds of line end. The second cue's
  // start time cannot be read, so it is dropped together with its text. The third writes its
  // fraction after a dot: 00:01:02.250 is 60 + 2 + 0.25 = 62.25 seconds.
  const auto cues = engine::ParseSubRip(
      "\xEF\xBB\xBF"
      "1\r\n00:00:01,500 --> 00:00:03,000\r\nSeven lamps\r\nlight the city.\r\n\r\n"
      "2\nbroken --> 00:00:04,000\nlost\n\n"
      "3\n00:01:02.250 --> 00:01:04,000\nTonight\n");
  ASSERT_EQ(cues.size(), 2u);
  EXPECT_DOUBLE_EQ(cues[0].start, 1.5);
  EXPECT_DOUBLE_EQ(cues[0].end, 3);
  EXPECT_EQ(cues[0].text, "Seven lamps\nlight the city.");
  EXPECT_DOUBLE_EQ(cues[1].start, 62.25);
  EXPECT_EQ(cues[1].text, "Tonight");
}

}  // namespace
