/*
 * Plays movies from the file cache and straight from a local test server, and follows the player's
 * status from Prepare through Play to Dispose. Play shows a movie only after Prepare has ended in
 * FinishPrepare; other tests lead Prepare into ErrorVideo and TimeOut instead. Cache fills the
 * file cache by downloading and then recording a hash, and the last tests check how LocalConfig
 * names and places such files. Callbacks and decoding advance while frames run, so the tests wait
 * with FramesWhile for an event before they check it.
 */
#include "content/movie/movie_player.h"

#include <gmock/gmock.h>

#include <chrono>

#include "content/bundles/asset_list.h"
#include "content/bundles/www.h"
#include "core/crypt/md5.h"
#include "engine/ui/text/text.h"
#include "net/server_config.h"
#include "tests/content/content_test.h"

namespace OrbisUtil {
namespace {

using Status = MoviePlayer::MovieStatus;

class MoviePlayerTest : public ContentTest {
 protected:
  MoviePlayerTest() { Run(AssetList::Load()); }

  // Fetches a movie into the cache as its callers do, and gives the cached file.
  std::string Cache(const std::string& name) {
    const std::string url = TAVRO::Network::ServerConfig::AssetUrl() + "movie/" + name;
    const std::string file = LocalConfig::GetLocalPath(url);
    // A second call for the same movie finds its file here and downloads nothing.
    if (MoviePlayer::IsNeedDownload(url, file)) {
      const Ref<AssetBundles::WWW> www = AssetBundles::WWW::Download(url, file, {});
      Run(Await(www));
      EXPECT_EQ(www->Error(), AssetBundles::AssetBundleError::None);
      www->Dispose();
      // The hash is recorded once the download is complete. From then on IsNeedDownload answers no
      // for this file, which the first test checks.
      MoviePlayer::WriteHash(url, file);
    }
    return file;
  }

  Ref<engine::RawImage> Display(Vec2 position) {
    const Ref<GameObject> object = GameObject::Create("Display", Stage());
    object->transform()->SetSize(Vec2(800, 450));
    object->transform()->anchoredPosition = position;
    return object->AddComponent<engine::RawImage>();
  }

  // A movie decodes at its own pace beside the stepped clock, which a busy machine can run far
  // ahead of it; so a wait is for the event however many frames it takes, and only a movie that
  // never gets there fails.
  void FramesWhile(const std::function<bool()>& condition) {
    constexpr auto kPatience = std::chrono::seconds(60);
    // The steady clock cannot be set back or forward, so a change of the system time neither cuts
    // the wait short nor draws it out.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (condition() && std::chrono::steady_clock::now() < deadline) host.RunFrame();
    // The condition is asked once more after the loop, so an event that comes in the very last
    // frame still counts.
    ASSERT_FALSE(condition());
  }
};

TEST_F(MoviePlayerTest, AMoviePlaysWithSoundAndSubtitlesBesideAnotherFromTheServer) {
  const std::string file = Cache("opening.mp4");
  EXPECT_FALSE(MoviePlayer::IsNeedDownload(
      TAVRO::Network::ServerConfig::AssetUrl() + "movie/opening.mp4", file));
  const Ref<MoviePlayer> movie = New<MoviePlayer>();
  Run(movie->Prepare(file));
  ASSERT_EQ(movie->Status, Status::FinishPrepare) << movie->ErrorString;
  EXPECT_EQ(movie->Width(), 640);
  EXPECT_NEAR(movie->MovieTime(), 4, 0.2);

  const Ref<MoviePlayer> streamed = New<MoviePlayer>();
  // This movie comes from the server, with a cookie as the second argument, while the other plays
  // from its cached file.
  Run(streamed->Prepare(TAVRO::Network::ServerConfig::AssetUrl() + "movie/tram.mp4", "session=1"));
  ASSERT_EQ(streamed->Status, Status::FinishPrepare) << streamed->ErrorString;
  // The query is compared whole: the version is its only parameter, and the cookie does not appear
  // in it.
  EXPECT_EQ(server.received("movie/tram.mp4").back().query,
            "?_v=" + TAVRO::Network::ServerConfig::Version());

  // The two centres lie 880 apart and each display is 800 wide, which leaves a gap of 80 between
  // the pictures.
  const Ref<engine::RawImage> display = Display(Vec2(-440, 120));
  const Ref<engine::RawImage> second = Display(Vec2(440, 120));
  const Ref<GameObject> placeholder = GameObject::Create("Placeholder", Stage());
  Run(movie->Play(placeholder, display, false));
  // The placeholder is optional; a null one means that there is nothing to hide when the movie
  // starts.
  Run(streamed->Play(nullptr, second, false));
  EXPECT_EQ(movie->Status, Status::Playing);
  EXPECT_FALSE(placeholder->activeSelf());
  const Ref<Text> subtitle = GameObject::Create("Subtitle", Stage())->AddComponent<Text>();
  subtitle->transform()->SetSize(Vec2(1600, 120));
  subtitle->transform()->anchoredPosition = Vec2(0, -260);
  subtitle->fontSize = 44;
  subtitle->alignment = TextAnchor::MiddleCenter;

  FramesWhile([&] { return movie->Subtitle().empty(); });
  for (int frame = 0; frame < 40; ++frame) host.RunFrame();
  EXPECT_EQ(movie->Subtitle(), "Seven lamps light the city of Vesper.");
  subtitle->text = movie->Subtitle();
  EXPECT_TRUE(movie->MediaPlayer()->GetComponent<AudioSource>()->isPlaying());
  // A display has no texture until a picture of its movie has arrived, so the shot waits for both.
  FramesWhile([&] { return !display->texture || !second->texture; });
  Shot("movies_playing");

  bool finished = false;
  movie->OnFinished = {movie, [&finished] { finished = true; }};
  FramesWhile([&] { return !finished; });
  EXPECT_TRUE(movie->IsFinish);
  movie->Dispose();
  streamed->Dispose();
}

TEST_F(MoviePlayerTest, AMovieSeeksAndLoops) {
  const Ref<MoviePlayer> movie = New<MoviePlayer>();
  Run(movie->Prepare(Cache("market.mp4")));
  ASSERT_EQ(movie->Status, Status::FinishPrepare);
  movie->MediaPlayer()->isLooping = true;
  int rounds = 0;
  bool sought = false;
  // Both callbacks are in place before Play and SetProgress, so neither event can pass unheard.
  movie->OnFinished = {movie, [&rounds] { ++rounds; }};
  movie->OnFinisedSeeking = {movie, [&sought] { sought = true; }};
  Run(movie->Play(nullptr, Display(Vec2(0)), true));
  movie->SetProgress(0.5f);
  {
    // Both waits would fail on the same line inside FramesWhile, so the label tells which one it
    // was. The braces end this label before the next begins.
    SCOPED_TRACE("seeking");
    FramesWhile([&] { return !sought; });
  }
  // The movie plays on after the seek, so its progress is only near one half when it is read.
  EXPECT_NEAR(movie->Progress(), 0.5, 0.05);
  SCOPED_TRACE("looping");
  // OnFinished is called at the end of every round, and the movie is still playing after the
  // second.
  FramesWhile([&] { return rounds < 2; });
  EXPECT_TRUE(movie->IsPlaying());
  movie->Dispose();
  EXPECT_EQ(movie->Status, Status::None);
}

TEST_F(MoviePlayerTest, AMissingMovieEndsWithAnError) {
  const Ref<MoviePlayer> movie = New<MoviePlayer>();
  Run(movie->Prepare(TAVRO::Network::ServerConfig::AssetUrl() + "movie/missing.mp4"));
  // A missing file is reported as an error of the video and not as a timeout.
  EXPECT_EQ(movie->Status, Status::ErrorVideo);
  EXPECT_FALSE(movie->ErrorString.empty());
  TakeErrors();
  movie->Dispose();
}

TEST_F(MoviePlayerTest, AMovieThatNeverGetsReadyTimesOutAndIsCounted) {
  const std::string base = TAVRO::Network::ServerConfig::AssetUrl() + "movie/";
  std::vector<int> counts;
  for (const std::string name : {"tram.mp4", "tram.mp4", "market.mp4"}) {
    // The stall holds for every request until Recover is called, so Prepare cannot succeed on a
    // later try.
    server.Fail("movie/", Fault::Stall(), TestServer::kAlways);
    const Ref<MoviePlayer> movie = New<MoviePlayer>();
    Run(movie->Prepare(base + name));
    EXPECT_EQ(movie->Status, Status::TimeOut);
    // Each round makes a new player, so the count outlives the player. It rises when the same
    // movie fails again and starts over for another: tram.mp4 gives 1 and 2, then market.mp4 gives
    // 1.
    counts.push_back(MoviePlayer::StaticErrorCount());
    const Ref<GameObject> placeholder = GameObject::Create("Placeholder", Stage());
    Run(movie->Play(placeholder, Display(Vec2(0)), false));
    // With no movie to show, Play must leave the placeholder visible.
    EXPECT_TRUE(placeholder->activeSelf());
    server.Recover();
    movie->Dispose();
    Destroy(placeholder);
    host.RunFrame();
  }
  EXPECT_THAT(counts, ::testing::ElementsAre(1, 2, 1));
}

// The same server named another way stands for a host that is not the content server.
TEST_F(MoviePlayerTest, TheCookieGoesOnlyToTheContentHostAndOnlyForItsOwnMovie) {
  const std::string content = TAVRO::Network::ServerConfig::AssetUrl() + "movie/tram.mp4";
  std::string elsewhere = content;
  // Nine is the length of the address being replaced. If the content URL did not contain it, find
  // would return npos and replace would throw.
  elsewhere.replace(elsewhere.find("127.0.0.1"), 9, "localhost");
  const struct {
    std::string url, cookie, sent;
  } cases[] = {
      {content, "session=1", "session=1"}, {content, "", ""}, {elsewhere, "session=2", ""}};
  // One player serves all the cases, so a cookie kept from the first movie would show up in the
  // second, which gives none.
  const Ref<MoviePlayer> movie = New<MoviePlayer>();
  for (const auto& one : cases) {
    SCOPED_TRACE(one.url + " " + one.cookie);
    Run(movie->Prepare(one.url, one.cookie));
    ASSERT_EQ(movie->Status, Status::FinishPrepare) << movie->ErrorString;
    // The newest request is the last in the list, so each case reads its own.
    EXPECT_EQ(server.received("movie/tram.mp4").back().cookie, one.sent);
  }
  movie->Dispose();
}

TEST_F(MoviePlayerTest, TheCacheNamesFilesByTheirUrl) {
  const std::string a = LocalConfig::GetLocalPath("http://host/movie/a.mp4");
  EXPECT_TRUE(a.ends_with(".mp4"));
  EXPECT_TRUE(a.starts_with(LocalConfig::MovieSavePath()));
  EXPECT_NE(a, LocalConfig::GetLocalPath("http://host/movie/b.mp4"));
  // A URL without an extension gives a name without one, and no dot is left at the end.
  EXPECT_FALSE(LocalConfig::GetLocalPath("http://host/movie/a").ends_with("."));
}

// Made once per run of the game; a new run over another data folder makes it there.
TEST_F(MoviePlayerTest, TheCacheFolderIsMadeOncePerRun) {
  // The first call settles the folder, so the change of data folder below comes too late to move
  // it.
  const std::string first = LocalConfig::MovieSavePath();
  EXPECT_TRUE(first.starts_with(dataDir().string()));
  const engine::Path other = dataDir() / "other";
  engine::SetDataDir(other);
  EXPECT_EQ(LocalConfig::MovieSavePath(), first);
  Relaunch();
  // Relaunch puts the test's own data folder back, as the last check shows, so the other one must
  // be set again before a path is first asked for.
  engine::SetDataDir(other);
  EXPECT_TRUE(LocalConfig::GetLocalPath("http://host/movie/a.mp4").starts_with(other.string()));
  Relaunch();
  EXPECT_EQ(LocalConfig::MovieSavePath(), first);
}

// The local server's port is new at each start: a movie keeps its one cached copy across starts.
TEST_F(MoviePlayerTest, AMovieKeepsItsCacheFileWhenTheServerMoves) {
  using TAVRO::Network::ServerConfig;
  const std::string cached = Cache("opening.mp4");
  const std::string content = ServerConfig::AssetUrl();
  ServerConfig::SetAssetUrl("http://127.0.0.1:1/content/");
  const std::string moved = ServerConfig::AssetUrl() + "movie/opening.mp4";
  EXPECT_EQ(LocalConfig::GetLocalPath(moved), cached);
  // The hash was recorded under the old address and still counts under the new one, so the move
  // costs no second download.
  EXPECT_FALSE(MoviePlayer::IsNeedDownload(moved, cached));
  // The content address is a static setting, so the test puts back the one it found.
  ServerConfig::SetAssetUrl(content);
}

}  // namespace
}  // namespace OrbisUtil
