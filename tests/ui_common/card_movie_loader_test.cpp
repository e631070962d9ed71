/*
 * Drives the card movie loader from download to preparation, including its cache, cancellation,
 * retries and error dialogs. StartLoad runs a load on a host object and sets a flag when it ends,
 * while PrepareForTest stands in for the player, noting each path and giving a chosen answer. The
 * server's request count shows when the cache was used, and the noted paths show what reached the
 * player. Tests that make the server fail or stall steer the load by tapping its dialog or
 * destroying the host.
 */
#include "ui_common/card/card_movie_loader.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "content/bundles/asset_list.h"
#include "content/localize/localize_manager.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "net/server_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Common::Card::CardMovieLoader;
using TAVRO::Localize::LocalizeManager;
using MovieStatus = CardMovieLoader::MovieStatus;

// What the caller's player was asked to prepare, and what it answers.
struct Preparations {
  std::vector<std::string> paths;
  MovieStatus answer = MovieStatus::FinishPrepare;
};
// PrepareForTest is handed over as a plain function and cannot carry state, so its record is
// static. It therefore outlives a test, and the fixture's constructor has to reset it.
Preparations& Prepared() {
  static Preparations preparations;
  return preparations;
}
Step PrepareForTest(std::string path, Action<MovieStatus> onPrepared) {
  Prepared().paths.push_back(path);
  // The answer comes one frame later, so the loader has to wait for it as it would for a real
  // player.
  co_await NextFrame();
  onPrepared(Prepared().answer);
}

constexpr int kCardId = 1029;
constexpr char kMovie[] = "movie/CardMovie_c029.mp4";
constexpr int kOtherCardId = 1020;
constexpr char kOtherMovie[] = "movie/CardMovie_c020.mp4";

class CardMovieLoaderTest : public EngineTest {
 protected:
  CardMovieLoaderTest() {
    Stage();
    LocalizeManager::LoadFromResources();
    TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
    // Comes after the asset address is set and is run to its end before any test loads a movie.
    Run(OrbisUtil::AssetList::Load());
    auto master = New<TAVRO::Network::Api::MetaGetData>();
    *master->response_data = *FromJson<TAVRO::Network::Api::MetaGetData::ResponseData>(
        R"({"master_chara_card":{"list":[{"card_id":1029,"card_code":"c029","chara_id":1,"rarity":5},)"
        R"({"card_id":1020,"card_code":"c020","chara_id":1,"rarity":4}]}})");
    TAVRO::Network::ResponseCache::Set(master);
    Prepared() = {};
  }

  // Runs Load on a host of its own; `done` tells when it has ended.
  Ref<GameObject> StartLoad(bool bNoError = false, int cardId = kCardId) {
    const Ref<GameObject> host = GameObject::Create("Host", Stage());
    const Ref<UIBase> component = host->AddComponent<UIBase>();
    // Each load gets a flag of its own. A test that starts a second load can keep the first
    // pointer and watch both, and the coroutine's copy keeps the flag alive.
    done = std::make_shared<bool>(false);
    Start(Watch(component, done, bNoError, cardId));
    return host;
  }
  // The flag is set when Load returns for whatever reason: a prepared movie, a failure, a
  // cancellation or a destroyed host.
  static Step Watch(Ref<BehaviourBase> host, std::shared_ptr<bool> ended, bool bNoError,
                    int cardId) {
    co_await CardMovieLoader::Load(&PrepareForTest, cardId, false, host, bNoError);
    *ended = true;
  }
  static std::string LocalOf(const std::string& url) {
    return OrbisUtil::LocalConfig::GetLocalPath(url);
  }
  static std::string Sentence() { return Find<Text>("textSentence")->text; }
  void WaitForDialog() {
    // The text can be found as soon as the dialog exists; the further 30 frames let it settle
    // before a test reads or taps it.
    driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("textSentence")); },
                     "a dialog");
    driver.Frames(30);
  }
  void WaitForNoDialog() {
    driver.WaitUntil(
        [] { return !TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>(); },
        "the dialog to go");
  }

  TestServer server;
  std::shared_ptr<bool> done;
};

TEST_F(CardMovieLoaderTest, AMovieIsCachedWithItsHashOnceAndThenPlayedFromTheCache) {
  const std::string url = server.contentUrl() + kMovie;
  const std::string local = OrbisUtil::LocalConfig::GetLocalPath(url);
  EXPECT_EQ(CardMovieLoader::UrlFormat(), server.contentUrl() + "movie/CardMovie_{0}.mp4");
  // The second round must reach the player with the same local path while the server still counts
  // one request.
  for (int round = 0; round < 2; ++round) {
    StartLoad();
    driver.WaitUntil([&] { return *done; }, "the movie");
  }
  EXPECT_EQ(server.Count(kMovie), 1);
  EXPECT_THAT(Prepared().paths, testing::ElementsAre(local, local));
  EXPECT_FALSE(OrbisUtil::MoviePlayer::IsNeedDownload(url, local));
}

TEST_F(CardMovieLoaderTest, ANewerLoadCancelsTheDownloadInFlightEvenWhenItsOwnMovieIsCached) {
  // Caches the other movie first, so that the later load of it needs no download and could miss
  // the one in flight.
  StartLoad(false, kOtherCardId);
  driver.WaitUntil([&] { return *done; }, "the other movie");
  // A stalled answer keeps the download open until the newer load arrives.
  server.Fail(kMovie, Fault::Stall());
  StartLoad();
  // StartLoad replaces done, so the first load's flag is kept here.
  const std::shared_ptr<bool> first = done;
  driver.WaitUntil([&] { return server.Count(kMovie) == 1; }, "the download to start");
  StartLoad(false, kOtherCardId);
  driver.WaitUntil([&] { return *first && *done; }, "both loads to end");
  const std::string other = LocalOf(server.contentUrl() + kOtherMovie);
  // Both entries come from the two loads of the other movie. The cancelled one never reached the
  // player, and it opened no dialog either, so a cancellation is not reported as a failure.
  EXPECT_THAT(Prepared().paths, testing::ElementsAre(other, other));
  EXPECT_FALSE(TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>());
  server.Recover();
}

TEST_F(CardMovieLoaderTest, AFailedDownloadIsTriedAgainAfterAPauseUntilTheScreenCloses) {
  server.Fail(kMovie, Fault::Http500(), TestServer::kAlways);
  const Ref<GameObject> host = StartLoad();
  WaitForDialog();
  EXPECT_EQ(Sentence(), LocalizeManager::Get("NETWORK_00003"));
  driver.Tap("Positive");
  WaitForNoDialog();
  // Ten frames are meant to fall within the retry pause, so a second request by now would mean
  // that the pause was skipped.
  driver.Frames(10);
  EXPECT_EQ(server.Count(kMovie), 1) << "no second try before the pause";
  WaitForDialog();
  EXPECT_EQ(server.Count(kMovie), 2);
  driver.Tap("Positive");
  WaitForNoDialog();
  // The host goes during the pause, with a retry still pending. Waiting twice the pause gives that
  // retry time to show itself in the request count.
  Destroy(host);
  driver.Seconds(CardMovieLoader::kDownloadRetryPauseSeconds * 2);
  EXPECT_TRUE(*done);
  EXPECT_EQ(server.Count(kMovie), 2) << "closing the screen ended the retries";
  EXPECT_TRUE(Prepared().paths.empty());
  server.Recover();
}

// The overlay steps aside for the dialog and comes back once the dialog is answered; a screen
// closed meanwhile takes the step with it, and nothing brings back an overlay no one would hide.
TEST_F(CardMovieLoaderTest, TheOverlayHiddenForADialogComesBackOnlyWhenTheDialogIsAnswered) {
  using TAVRO::Common::Loading::LoadingManager;
  server.Fail(kMovie, Fault::Http500(), TestServer::kAlways);
  for (const bool closeScreen : {false, true}) {
    SCOPED_TRACE(closeScreen ? "screen closed" : "answered");
    LoadingManager::SetSimpleLoading(true);
    const Ref<GameObject> host = StartLoad();
    WaitForDialog();
    EXPECT_FALSE(LoadingManager::IsViewSimple());
    // The dialog outlives the host: it is still tapped below, and its answer must not bring the
    // overlay back.
    if (closeScreen) Destroy(host);
    driver.Frames(2);
    EXPECT_FALSE(LoadingManager::IsViewSimple());
    driver.Tap("Positive");
    WaitForNoDialog();
    if (closeScreen) {
      driver.Frames(2);
      EXPECT_FALSE(LoadingManager::IsViewSimple());
    } else {
      driver.WaitUntil([] { return LoadingManager::IsViewSimpleLoading(); }, "the overlay back");
      // The server keeps failing, so a host left alive would go on retrying and open its dialog
      // during the next pass.
      Destroy(host);
    }
    LoadingManager::SetSimpleLoading(false);
    driver.Frames(2);
  }
  server.Recover();
}

TEST_F(CardMovieLoaderTest, WithoutErrorsAFailureEndsSilently) {
  // With bNoError set the load still ends and sets its flag, but neither a dialog nor a
  // preparation follows.
  server.Fail(kMovie, Fault::Http500());
  StartLoad(/*bNoError=*/true);
  driver.WaitUntil([&] { return *done; }, "the load to end");
  EXPECT_FALSE(TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>());
  EXPECT_TRUE(Prepared().paths.empty());
}

// The battle prepares its cut-in movies under the loading overlay, which lies above every dialog:
// the question must still take a finger, and the overlay is back once it is answered.
TEST_F(CardMovieLoaderTest, AFailedPreparationOffersRetryWhichPreparesAgainAndSkipWhichEnds) {
  using TAVRO::Common::Loading::LoadingManager;
  struct Case {
    MovieStatus answer;
    const char* text;
    bool underOverlay;
  };
  for (const Case c : {Case{MovieStatus::TimeOut, "MOVIE_TIMEOUT_TEXT", false},
                       Case{MovieStatus::ErrorVideo, "MOVIE_ERROR_TEXT", true}}) {
    SCOPED_TRACE(c.text);
    // Assigning a whole new value also clears the paths, so the counts below belong to this case
    // alone.
    Prepared() = {.answer = c.answer};
    LoadingManager::SetSimpleLoading(c.underOverlay, false, true, /*bProgress=*/true);
    StartLoad();
    WaitForDialog();
    EXPECT_EQ(Sentence(), LocalizeManager::Get(c.text));
    if (c.underOverlay) Shot("card_movie_question_over_loading");
    // Positive prepares again, and since the answer is unchanged the question returns with two
    // paths noted. Negative then ends the load without a third.
    driver.Tap("Positive");
    WaitForNoDialog();
    WaitForDialog();
    EXPECT_EQ(Prepared().paths.size(), 2u);
    driver.Tap("Negative");
    driver.WaitUntil([&] { return *done; }, "the load to end");
    EXPECT_EQ(Prepared().paths.size(), 2u);
    EXPECT_EQ(LoadingManager::IsViewSimpleLoading(), c.underOverlay);
    if (c.underOverlay) EXPECT_TRUE(LoadingManager::IsProgress()) << "the count comes back";
    LoadingManager::SetSimpleLoading(false);
  }
  // The two cases prepare four times in all, but only the very first needed the download.
  EXPECT_EQ(server.Count(kMovie), 1) << "a retry checks the cache again and finds the movie there";
}

TEST_F(CardMovieLoaderTest, AnEmptyPathSaysTheMovieFailed) {
  // Calls the inner step directly, because Load takes a card id and not a path.
  Start(CardMovieLoader::_Load(&PrepareForTest, "", false, false));
  WaitForDialog();
  EXPECT_EQ(Sentence(), LocalizeManager::Get("MOVIE_FAILED_TEXT"));
  driver.Tap("Positive");
  WaitForNoDialog();
  EXPECT_TRUE(Prepared().paths.empty());
}

}  // namespace
