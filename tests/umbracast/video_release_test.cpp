// The next video that a finished one leads to: new on the home once it shows, and announced by a
// notice when its release comes while the game runs.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/notice/notice_wid_manager.h"
#include "net/api/home.h"
#include "net/response_cache.h"
#include "tests/umbracast/umbracast_test.h"

namespace UmbracastTest {
namespace {

using TAVRO::Network::ToastType;
using TAVRO::SceneHome::UI::NoticeWid::NoticeWidManager;

// Movies are reported as watched by direct requests, without opening the player, and the effect is
// read from the home's data.
class VideoReleaseTest : public UmbracastTest {
 protected:
  template <class Request>
  void Report(int movieId) {
    // A failed ASSERT returns from this helper only, so the test that called it carries on.
    auto request = New<Request>();
    request->post_data.movie_id = movieId;
    request->post_data.progress = 100;
    ASSERT_EQ(Send(request)->Status, TAVRO::Network::Status::Success);
  }
  Shared<TAVRO::Network::Response::MovieSave> HomeMovieSave() {
    // Each call asks the server anew, so it reflects the reports sent just before.
    return Send<Api::InfoGetHomeData>()->response_data->movie_save;
  }
  static bool Announced(int movieId) {
    // Both the kind and the movie must match, so a notice about something else does not count.
    return std::ranges::any_of(NoticeWidManager::Instance()->Bars(), [&](const auto& bar) {
      return bar->NoticeInfo().toast_type == ToastType::Umbracast &&
             bar->NoticeInfo().optionId == movieId;
    });
  }
};

TEST_F(VideoReleaseTest, TheVideoAFinishedOneLeadsToIsNewUntilItIsBegun) {
  LogIn();
  EXPECT_EQ(HomeMovieSave()->next_movie_id, 0) << "nothing watched yet";
  Report<Api::InfoEndMovie>(kLamps);
  const auto save = HomeMovieSave();
  EXPECT_EQ(save->next_movie_id, kButtons);
  EXPECT_EQ(save->is_new, 1) << "it already shows";
  EXPECT_EQ(save->release_datetime, "");
  Report<Api::InfoEndMovie>(kButtons);
  EXPECT_EQ(HomeMovieSave()->next_movie_id, 0) << "watched, it is new no more";
}

TEST_F(VideoReleaseTest, AVideoReleasedWhileTheGamePlaysIsAnnouncedOnce) {
  ReachHome();
  WaitForNetwork();
  OnServer([](devserver::Call& call) {
    // The start is moved two seconds ahead on the server before the first movie is reported, so
    // the home's answer describes a video still to come. The short delay leaves room to check that
    // nothing is announced yet.
    call.master().master_movie.GetById(kButtons)->start = call.now.AddSeconds(2).ToString();
  });
  Report<Api::InfoEndMovie>(kLamps);
  const auto save = HomeMovieSave();
  ASSERT_EQ(save->next_movie_id, kButtons);
  EXPECT_EQ(save->is_new, 0) << "not out yet";
  EXPECT_FALSE(save->release_datetime.empty());
  EXPECT_FALSE(Announced(kButtons));
  driver.WaitUntil([] { return Announced(kButtons); }, "the new video's notice");
  // This reads the answer the game already holds instead of asking again, so it shows the state
  // after the notice: the video is new and no release time is left to announce.
  const auto held = TAVRO::Network::ResponseCache::Get<Api::InfoGetHomeData>()->movie_save;
  EXPECT_EQ(held->is_new, 1);
  EXPECT_EQ(held->release_datetime, "") << "announced once";
}

}  // namespace
}  // namespace UmbracastTest
