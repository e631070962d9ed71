// The evening in front of the screen under faults: a movie of the video app watched to its end,
// and a short video given a comment that is sent on leaving it.
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "data/videos/movie_data_manager.h"
#include "devserver/operations/movies.h"
#include "devserver/player/flickreel_posts.h"
#include "tests/journeys/fault_evening.h"
#include "tests/journeys/phone_app_screens.h"
#include "umbracast/player/umbracast_player.h"

namespace FaultEvening {
namespace {

using PhoneAppScreens::Feed;
using PhoneAppScreens::MovieList;
using PhoneAppScreens::ShortVideo;
using TAVRO::SceneUmbracast::UmbracastPlayer;

// The video app's twelve-second movie, and the one that follows it (sample/umbracast).
constexpr int kTwelveSecondMovie = 101, kMovieAfterIt = 102;
// A short video and two of the stock words it can be given (sample/glintly).
constexpr int kFirstShortVideo = 1, kWordLovely = 1, kWordTonight = 7;
// The back key is held while the loading overlay of a retried stream shows: a press lost there is
// pressed again once a moment has shown that nothing happened.
constexpr int kMostPressesToLeaveTheMovie = 6;
constexpr float kSecondsForBackToTell = 1;

class MovieFaultTest : public FaultEveningTest {
 protected:
  static Ref<UmbracastPlayer> Player() {
    const auto list = MovieList();
    return list ? list->Player() : nullptr;
  }
  /// The player showing that movie's picture as it plays.
  static bool Playing(int movieId) {
    const auto player = Player();
    return player && player->IsIn() && player->Movie() &&
           player->Movie()->Data->movie_id == movieId && player->Media() &&
           player->Media()->IsPlaying() && player->IsShowingPicture();
  }
  void OpenMovies() {
    OpenApp("Icon_Umbracast");
    Await([] { return MovieList() && !MovieList()->Cells().empty(); }, "the movies");
    Settle();
  }
  static bool PlayerClosed() {
    const auto player = Player();
    return player && !player->gameObject()->activeSelf();
  }
  // A movie that would not load asks whether to try again, and the player does, unless they are
  // leaving it: then the back key answers the question.
  void NextFrame() override {
    using TAVRO::Localize::LocalizeManager;
    for (const char* sentence : {"UMBRACAST_MOVIE_ERROR_TEXT", "UMBRACAST_MOVIE_TIMEOUT_TEXT"}) {
      if (!leaving_ && driver.IsVisible(engine::ByText(LocalizeManager::Get(sentence))) &&
          driver.IsTappable("Positive") && TapNow("Positive")) {
        taps_.emplace_back("the movie's retry");
        return;
      }
    }
    FaultEveningTest::NextFrame();
  }
  void Play() override {
    OpenMovies();
    Pause(0.5f);
    Press(fmt::format("Movie{}/Tap", kTwelveSecondMovie), "the movie");
    Await([] { return Playing(kTwelveSecondMovie); }, "the movie to play");
    Await([this] { return server.Count("info/endMovie") >= 1; }, "the movie's end");
    // The movie that follows takes over; it is left once it plays.
    Await([] { return Playing(kMovieAfterIt); }, "the following movie");
    Pause(0.5f);
    LeaveThePlayer();
    Settle();
  }
  void LeaveThePlayer() {
    leaving_ = true;
    for (int press = 0; press < kMostPressesToLeaveTheMovie && !PlayerClosed(); ++press) {
      if (HasFatalFailure()) return;
      driver.Back();
      taps_.emplace_back("back");
      Pause(kSecondsForBackToTell);
    }
    Await(&PlayerClosed, "the player to close");
    leaving_ = false;
  }
  std::vector<std::string> Changes() const override { return {"info/startMovie", "info/endMovie"}; }
  Ledger OnTheServer() override {
    TAVRO::Network::Response::Movie movies;
    OnServer(
        [&](devserver::Call& call) { devserver::AddAppMovie(call, movies, kTwelveSecondMovie); });
    const auto movie = movies.list.empty() ? nullptr : movies.list[0];
    return {{"status", movie ? movie->status : -1}};
  }
  // The movies' states come with the app's list.
  Ledger Shown() override {
    OpenMovies();
    const auto movie = TAVRO::Data::MovieDataManager::Get(kTwelveSecondMovie);
    return {{"status", movie && movie->Data ? movie->Data->status : -1}};
  }

 private:
  bool leaving_ = false;
};

TEST_P(MovieFaultTest, MarksTheMovieWatched) { Run(); }
INSTANTIATE_TEST_SUITE_P(, MovieFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class ShortVideoFaultTest : public FaultEveningTest {
 protected:
  void OpenFeed() {
    OpenApp("Icon_Flickreel");
    Await([] { return Feed() && Feed()->VisiblePage()->IsWantPlaying(); }, "the feed to play");
    Settle();
  }
  void Play() override {
    OpenFeed();
    if (HasFatalFailure()) return;
    driver.Drag("Glintly/Tabs/Feed", Vec2(-360, 0));
    taps_.emplace_back("a swipe to the video");
    Await([] { return ShortVideo() && ShortVideo()->IsWantPlaying(); }, "the video window");
    Await([] { return ShortVideo()->CurrentMsec() > 1000; }, "a second of the video");
    Press("MovieWindow/Page/Overlay/Side/PostComment");
    AwaitShown("CommentPost/Sheet/Post");
    Pause(0.4f);
    for (const int word : {kWordLovely, kWordTonight})
      Press(fmt::format("CommentPost/Sheet/Words/Viewport/Content/Word{}", word), "a word");
    Press("CommentPost/Sheet/PostArea/Post");
    Pause(0.4f);
    Press("Header/Back");
    Pause(0.5f);
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"flickreel/sendComment"}; }
  Ledger OnTheServer() override {
    Ledger ledger;
    OnServer([&](devserver::Call& call) {
      ledger["comments"] = call.Get<devserver::FlickreelDocument>().CommentsOn(kFirstShortVideo);
    });
    return ledger;
  }
  // The videos' comments come with the app's feed.
  Ledger Shown() override {
    OpenFeed();
    const auto video = TAVRO::Data::FlickreelDataManager::GetMovie(kFirstShortVideo);
    return {{"comments", video ? video->comment_count : -1}};
  }
};

TEST_P(ShortVideoFaultTest, SendsTheCommentOnce) { Run(); }
INSTANTIATE_TEST_SUITE_P(, ShortVideoFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
