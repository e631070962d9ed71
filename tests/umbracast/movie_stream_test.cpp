// The local server streams the video app's movies only with the cookie it signed for them.
#include "devserver/operations/movie_stream.h"

#include <gmock/gmock.h>

#include "engine/base/settings.h"
#include "tests/umbracast/umbracast_test.h"

namespace UmbracastTest {
namespace {

class MovieStreamTest : public UmbracastTest {
 protected:
  void SetUp() override {
    UmbracastTest::SetUp();
    LogIn();
    Send(New<Api::InfoGetMovieList>());
  }

  static Shared<TAVRO::Network::Response::Movie::List> Row(int movieId) {
    return MovieDataManager::Get(movieId)->Data;
  }
  /// Asks for `file` below the stream folder as the client would, with these credentials.
  int Fetch(const std::string& url, const std::string& cookie,
            const std::string& credential = Settings::Get("movie_credential")) {
    const size_t folder = url.find("/stream/");
    return server.game()
        .Handle({.method = "GET",
                 .origin = url.substr(0, folder),
                 .path = url.substr(folder + 1),
                 .cookie = cookie,
                 .authorization = credential.empty() ? "" : "Basic " + credential})
        .status;
  }
};

TEST_F(MovieStreamTest, AMovieIsServedWithItsCookieAndTheCredentialOnly) {
  const auto lamps = Row(kLamps);
  ASSERT_THAT(lamps->url, testing::EndsWith("/stream/um101.mp4"));
  EXPECT_EQ(Fetch(lamps->url, lamps->cookie), 200);
  // Its other qualities go with the same cookie.
  EXPECT_EQ(Fetch(Replace(lamps->url, "um101", "um101_hi"), lamps->cookie), 200);
  EXPECT_EQ(Fetch(lamps->url, ""), 403);
  EXPECT_EQ(Fetch(lamps->url, lamps->cookie, ""), 403);
  EXPECT_EQ(Fetch(lamps->url, Row(kButtons)->cookie), 403) << "another movie's cookie";
  // A policy stretched by hand no longer matches its signature.
  const std::string forged = Replace(lamps->cookie, "um101", "um102");
  EXPECT_EQ(Fetch(Row(kButtons)->url, forged), 403);
  // The open content folder does not give them away.
  const auto open =
      server.game().Handle({.method = "GET", .path = "cdn/movie/umbracast/um101.mp4"});
  EXPECT_EQ(open.status, 404);

  server.game().AdvanceClock(TimeSpan::FromMinutes(31));
  EXPECT_EQ(Fetch(lamps->url, lamps->cookie), 403) << "expired";
  Send(New<Api::InfoGetMovieList>());
  EXPECT_EQ(Fetch(Row(kLamps)->url, Row(kLamps)->cookie), 200) << "a fresh cookie";
}

TEST_F(MovieStreamTest, StartingBreakingAndEndingAMovieKeepWhatWasWatched) {
  const auto report = [&]<class Request>(int progress) {
    auto request = New<Request>();
    request->post_data.movie_id = kLamps;
    request->post_data.progress = progress;
    return Send(request)->IsSuccess();
  };
  EXPECT_TRUE(report.template operator()<Api::InfoStartMovie>(40));
  EXPECT_EQ(Row(kLamps)->status, 1);
  EXPECT_EQ(Row(kLamps)->progress, 40);
  EXPECT_FALSE(Row(kLamps)->update_datetime.empty());
  EXPECT_TRUE(report.template operator()<Api::InfoBreakMovie>(61));
  EXPECT_EQ(Row(kLamps)->progress, 61);
  EXPECT_TRUE(report.template operator()<Api::InfoEndMovie>(100));
  EXPECT_EQ(Row(kLamps)->status, 2);
  EXPECT_EQ(Row(kLamps)->progress, 100);
  // Watched stays watched when it is played again.
  EXPECT_TRUE(report.template operator()<Api::InfoStartMovie>(0));
  EXPECT_EQ(Row(kLamps)->status, 2);

  Relaunch();
  LogIn();
  Send(New<Api::InfoGetMovieList>());
  EXPECT_EQ(Row(kLamps)->status, 2) << "kept by the server";
}

}  // namespace
}  // namespace UmbracastTest
