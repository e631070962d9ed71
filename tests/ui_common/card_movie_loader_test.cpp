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
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Common::Card::CardMovieLoader;
using TAVRO::Localize::LocalizeManager;
using MovieStatus = CardMovieLoader::MovieStatus;

// What the caller's player was asked to prepare, and what it answers.
struct Preparations {
  std::vector<std::string> paths;
  MovieStatus answer = MovieStatus::FinishPrepare;
  /// How many preparations still find a file that will not play.
  int damaged = 0;
};
Preparations& Prepared() {
  static Preparations preparations;
  return preparations;
}
Step PrepareForTest(std::string path, Action<MovieStatus> onPrepared) {
  Prepared().paths.push_back(path);
  co_await NextFrame();
  const bool isDamaged = Prepared().damaged > 0;
  if (isDamaged) --Prepared().damaged;
  onPrepared(isDamaged ? MovieStatus::ErrorVideo : Prepared().answer);
}

constexpr int kCardId = 1029;
constexpr char kMovie[] = "movie/CardMovie_c029.mp4";

class CardMovieLoaderTest : public EngineTest {
 protected:
  CardMovieLoaderTest() {
    Stage();
    LocalizeManager::LoadFromResources();
    TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
    Run(OrbisUtil::AssetList::Load());
    auto master = New<TAVRO::Network::Api::MetaGetData>();
    *master->response_data = *FromJson<TAVRO::Network::Api::MetaGetData::ResponseData>(
        R"({"master_chara_card":{"list":[{"card_id":1029,"card_code":"c029","chara_id":1,"rarity":5}]}})");
    TAVRO::Network::ResponseCache::Set(master);
    Prepared() = {};
  }

  // Runs Load on a host of its own; `done` tells when it has ended.
  Ref<GameObject> StartLoad(bool bNoError = false) {
    const Ref<GameObject> host = GameObject::Create("Host", Stage());
    const Ref<UIBase> component = host->AddComponent<UIBase>();
    done = std::make_shared<bool>(false);
    Start(Watch(component, done, bNoError));
    return host;
  }
  static Step Watch(Ref<BehaviourBase> host, std::shared_ptr<bool> ended, bool bNoError) {
    co_await CardMovieLoader::Load(&PrepareForTest, kCardId, false, host, bNoError);
    *ended = true;
  }
  static std::string Sentence() { return Find<Text>("textSentence")->text; }
  void WaitForDialog() {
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
  for (int round = 0; round < 2; ++round) {
    StartLoad();
    driver.WaitUntil([&] { return *done; }, "the movie");
  }
  EXPECT_EQ(server.Count(kMovie), 1);
  EXPECT_THAT(Prepared().paths, testing::ElementsAre(local, local));
  EXPECT_FALSE(OrbisUtil::MoviePlayer::IsNeedDownload(url, local));
}

TEST_F(CardMovieLoaderTest, ACachedCopyThatWillNotPlayIsFetchedAgainButAFreshOneIsReported) {
  const std::string url = server.contentUrl() + kMovie;
  StartLoad();
  driver.WaitUntil([&] { return *done; }, "the movie");
  Prepared().damaged = 1;
  StartLoad();
  driver.WaitUntil([&] { return *done; }, "the movie again");
  EXPECT_EQ(server.Count(kMovie), 2);
  EXPECT_EQ(Prepared().paths.size(), 3u);
  EXPECT_FALSE(TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>());
  EXPECT_FALSE(
      OrbisUtil::MoviePlayer::IsNeedDownload(url, OrbisUtil::LocalConfig::GetLocalPath(url)));

  // What the server sends that will not play is not fetched again and again.
  std::filesystem::remove(OrbisUtil::LocalConfig::GetLocalPath(url) + ".h");
  Prepared().damaged = 1;
  StartLoad();
  WaitForDialog();
  EXPECT_EQ(Sentence(), LocalizeManager::Get("MOVIE_ERROR_TEXT"));
  EXPECT_EQ(server.Count(kMovie), 3);
  driver.Tap("Negative");
  driver.WaitUntil([&] { return *done; }, "the load to end");
}

TEST_F(CardMovieLoaderTest, AFailedDownloadIsTriedAgainAfterAPauseUntilTheScreenCloses) {
  server.Fail(kMovie, Fault::Http500(), TestServer::kAlways);
  const Ref<GameObject> host = StartLoad();
  WaitForDialog();
  EXPECT_EQ(Sentence(), LocalizeManager::Get("NETWORK_00003"));
  driver.Tap("Positive");
  WaitForNoDialog();
  driver.Frames(10);
  EXPECT_EQ(server.Count(kMovie), 1) << "no second try before the pause";
  WaitForDialog();
  EXPECT_EQ(server.Count(kMovie), 2);
  driver.Tap("Positive");
  WaitForNoDialog();
  Destroy(host);
  driver.Seconds(CardMovieLoader::kDownloadRetryPauseSeconds * 2);
  EXPECT_TRUE(*done);
  EXPECT_EQ(server.Count(kMovie), 2) << "closing the screen ended the retries";
  EXPECT_TRUE(Prepared().paths.empty());
  server.Recover();
}

TEST_F(CardMovieLoaderTest, WithoutErrorsAFailureEndsSilently) {
  server.Fail(kMovie, Fault::Http500());
  StartLoad(/*bNoError=*/true);
  driver.WaitUntil([&] { return *done; }, "the load to end");
  EXPECT_FALSE(TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>());
  EXPECT_TRUE(Prepared().paths.empty());
}

TEST_F(CardMovieLoaderTest, ATimeOutOffersRetryWhichPreparesAgainAndSkipWhichEnds) {
  Prepared().answer = MovieStatus::TimeOut;
  StartLoad();
  WaitForDialog();
  EXPECT_EQ(Sentence(), LocalizeManager::Get("MOVIE_TIMEOUT_TEXT"));
  driver.Tap("Positive");
  WaitForNoDialog();
  WaitForDialog();
  EXPECT_EQ(Prepared().paths.size(), 2u);
  driver.Tap("Negative");
  driver.WaitUntil([&] { return *done; }, "the load to end");
  EXPECT_EQ(Prepared().paths.size(), 2u);
}

TEST_F(CardMovieLoaderTest, AnEmptyPathSaysTheMovieFailed) {
  Start(CardMovieLoader::_Load(&PrepareForTest, "", false, false));
  WaitForDialog();
  EXPECT_EQ(Sentence(), LocalizeManager::Get("MOVIE_FAILED_TEXT"));
  driver.Tap("Positive");
  WaitForNoDialog();
  EXPECT_TRUE(Prepared().paths.empty());
}

}  // namespace
