// The veteran's evening in front of the screen: a movie of the video app watched to its end with
// its subtitles on, and a short video given a comment that reaches the server on leaving.
#include <gmock/gmock.h>

#include "data/tutorial/tutorial_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "data/videos/movie_data_manager.h"
#include "net/api/flickreel.h"
#include "net/api/movie.h"
#include "tests/journeys/phone_app_screens.h"
#include "tests/journeys/veteran_journey.h"
#include "umbracast/player/umbracast_player.h"

namespace VeteranJourney {
namespace {

namespace Api = TAVRO::Network::Api;
using PhoneAppScreens::Feed;
using PhoneAppScreens::MovieList;
using PhoneAppScreens::ShortVideo;
using TAVRO::SceneUmbracast::UmbracastPlayer;

// Both tests wait on the state of the players themselves, not just on what is visible, because a
// video starts some time after its screen opens. Each then compares the report the server received
// with the client's own data for the same video. Those reports are sent late, at the movie's end
// or on leaving the short video, so the order of playing, leaving and checking matters.
class VeteranVideosJourneyTest : public VeteranJourneyTest {
 protected:
  // The video app's twelve-second movie and a line of its English subtitles (sample/umbracast).
  static constexpr int kLampsMovie = 101, kFollowingMovie = 102, kWatched = 2, kWholeWay = 100;
  // The test waits for this text on the screen, so it has to match the sample's subtitle.
  static constexpr const char* kLampsLine = "Every lamp on the square, one by one.";
  // A short video and two of the stock words it can be given (sample/glintly).
  static constexpr int kShortVideo = 1, kLovely = 1, kTonight = 7;

  void TearDown() override {
    LeaveApps({"SceneUmbracast", "SceneGlintly"});
    VeteranJourneyTest::TearDown();
  }

  // The movie list must exist before this is called; the movie test waits for it first.
  static Ref<UmbracastPlayer> Player() { return MovieList()->Player(); }
};

TEST_F(VeteranVideosJourneyTest, AMovieIsWatchedToItsEndWithItsSubtitles) {
  using TAVRO::Network::TutorialType;
  // Done before the login, so that the lesson is due again when the app is opened.
  ForgetLesson(TutorialType::Umbracast);
  ComeHome();
  OpenFromTheAppList("Icon_Umbracast");
  ReadTheLesson();
  EXPECT_EQ(ServerLessonStep(TutorialType::Umbracast),
            ToInt(TAVRO::Tutorial::TutorialStep::AdvPrologue))
      << "the lesson is read for good";
  driver.WaitUntil([] { return MovieList() && !MovieList()->Cells().empty(); }, "the movies");
  WaitForNetwork();
  driver.Seconds(0.5f);

  Go(fmt::format("Movie{}/Tap", kLampsMovie), "the lamps' movie");
  driver.WaitUntil(
      [] {
        // The order matters: the player and its media are tested before anything is asked of them.
        // Playing and showing a picture are separate conditions, and both must hold.
        return Player() && Player()->IsIn() && Player()->Media() &&
               Player()->Media()->IsPlaying() && Player()->IsShowingPicture();
      },
      "the movie to play");
  // The line has to be caught while the movie runs, so this wait comes before the one for the end.
  driver.WaitFor(ByText(kLampsLine));
  Shot("journey_veteran_movie_subtitled");
  PlayUntil([this] { return server.Count("info/endMovie") == 1; }, "the movie's end");
  // The end report is read with the start request's data type, which has the movie_id and progress
  // fields checked below. The wait above makes sure that entry 0 exists.
  const auto end =
      FromJson<Api::InfoStartMovie::PostData>(server.received("info/endMovie")[0].json);
  EXPECT_EQ(end->movie_id, kLampsMovie);
  EXPECT_EQ(end->progress, kWholeWay);
  EXPECT_EQ(TAVRO::Data::MovieDataManager::Get(kLampsMovie)->Data->status, kWatched);
  // The movie that follows takes over; it is left once it plays.
  driver.WaitUntil(
      [] {
        // The id is compared first because the player is the same one: while it still holds movie
        // 101, the other two conditions could be true of that movie. No tap starts 102.
        return Player()->Movie()->Data->movie_id == kFollowingMovie &&
               Player()->Media()->IsPlaying() && Player()->IsShowingPicture();
      },
      "the following movie");
  driver.Seconds(0.5f);
  driver.Back();
  // The player is hidden, not destroyed, so its game object can still be asked whether it is
  // active.
  driver.WaitUntil([] { return !Player()->gameObject()->activeSelf(); }, "the player to close");
  WaitForNetwork();
  GoHome();
}

TEST_F(VeteranVideosJourneyTest, AShortVideosCommentIsSentOnLeavingIt) {
  ComeHome();
  OpenFromTheAppList("Icon_Flickreel");
  driver.WaitUntil([] { return Feed() && Feed()->VisiblePage()->IsWantPlaying(); },
                   "the feed to play");
  WaitForNetwork();
  driver.Drag("Glintly/Tabs/Feed", Vec2(-360, 0));
  // The drag is a direct driver call, so its step is added to the list here by hand.
  taps_.emplace_back("a swipe to the video");
  driver.WaitUntil([] { return ShortVideo() && ShortVideo()->IsWantPlaying(); },
                   "the video window");
  // Wanting to play is only a state; a position past 1000 ms shows that the video really advances.
  driver.WaitUntil([] { return ShortVideo()->CurrentMsec() > 1000; }, "a second of the video");

  Go("MovieWindow/Page/Overlay/Side/PostComment");
  driver.WaitFor("CommentPost/Sheet/Post");
  driver.Seconds(0.4f);
  // The two taps go to Word1 and Word7, and together they make up a single comment.
  for (const int word : {kLovely, kTonight})
    Go(fmt::format("CommentPost/Sheet/Words/Viewport/Content/Word{}", word), "a word");
  Go("CommentPost/Sheet/PostArea/Post");
  driver.Seconds(0.4f);
  Shot("journey_veteran_short_video_comment");
  // This has to be checked before the tap on Back, which is what sends the comment.
  EXPECT_EQ(server.Count("flickreel/sendComment"), 0) << "kept until the window is left";

  Go("Header/Back");
  driver.Seconds(0.5f);
  WaitForNetwork();
  // An ASSERT, because the first received entry is read next and would not exist if nothing had
  // been sent.
  ASSERT_EQ(server.Count("flickreel/sendComment"), 1);
  const auto sent = FromJson<Api::FlickreelSendComment::PostData>(
      server.received("flickreel/sendComment")[0].json);
  EXPECT_EQ(sent->flickreel_id, kShortVideo);
  ASSERT_EQ(sent->comment.size(), 1u);
  EXPECT_EQ(sent->comment[0].post_comment.size(), 2u) << "both words, in one comment";
  // The client counts comments and not words, so the two words raise the count to 1.
  EXPECT_EQ(TAVRO::Data::FlickreelDataManager::GetMovie(kShortVideo)->comment_count, 1);
  GoHome();
}

}  // namespace
}  // namespace VeteranJourney
