// The app's other screens by taps: favourites, the effect choice, the search tab's recycling tag
// rows, the tag window, and the profiles of an account and of another player.
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "devserver/player/flickreel_posts.h"
#include "devserver/player/profile.h"
#include "engine/base/preferences.h"
#include "glintly/effects/effect_select_window.h"
#include "glintly/profile/hashtag_window.h"
#include "glintly/profile/profile_window.h"
#include "glintly/profile/thumbnail.h"
#include "glintly/search/search.h"
#include "net/api/friend.h"
#include "net/response_cache.h"
#include "tests/glintly/glintly_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using testing::ElementsAre;

// The video the feed opens on, which makes it the one OpenShownVideo shows in these tests.
constexpr int kMarkedVideo = 1;
// A tag with more videos than a strip has thumbnails, so its row has to recycle them.
constexpr int kAurendTag = 101;
// The account behind the first video, whose profile its poster button opens.
constexpr int kAurend = 1;

class ScreensTest : public GlintlyTest {
 protected:
  static Ref<Glintly::Search> SearchTab() {
    return GameObject::Find("Search")->GetComponent<Glintly::Search>();
  }
  // Only an active row counts, even if a hidden one carries the same tag id. Gives null when the
  // tag has no row on show, so check the result before using it.
  static Ref<Glintly::VideoListByTag> RowOf(int tagId) {
    for (const auto& row : SearchTab()->Rows()) {
      if (row->TagId() == tagId && row->gameObject()->activeSelf()) return row;
    }
    return nullptr;
  }
  /// The videos a strip shows, by the item numbers its objects carry.
  static std::map<int, int> ShownByNumber(const Ref<Glintly::VideoListByTag>& row) {
    // Keyed by place in the tag's list, with the video id as value. Thumbnails are reused, so the
    // object's name tells which place it stands for now. A name that is not a number would make
    // std::stoi throw, and two active items with one number would merge into one entry.
    std::map<int, int> shown;
    for (const auto& item : row->Strip()->Items()) {
      if (!item->gameObject()->activeSelf()) continue;
      shown[std::stoi(item->gameObject()->name)] =
          item->GetComponent<Glintly::Thumbnail>()->MovieId();
    }
    return shown;
  }
  static Ref<Glintly::Profile> WindowProfile() {
    return GameObject::Find("ProfileWindow")->GetComponent<Glintly::ProfileWindow>()->Body();
  }
};

TEST_F(ScreensTest, AFavouriteIsSentAndCountedAndTakenBack) {
  OpenApp();
  OpenShownVideo();
  const std::string favourite = "MovieWindow/Page/Overlay/Side/Fav";
  driver.Tap(favourite);
  WaitForNetwork();
  ASSERT_EQ(server.Count("flickreel/onFavorite"), 1);
  EXPECT_EQ(Bodies<Api::FlickreelOnFavorite>()[0].flickreel_id, kMarkedVideo);
  // 17 + 1 = 18; taking the mark back must bring 17 again.
  EXPECT_TRUE(driver.IsVisible(ByText("18"))) << "the sample's 17 and the player's";
  driver.Tap(favourite);
  WaitForNetwork();
  EXPECT_EQ(server.Count("flickreel/offFavorite"), 1);
  EXPECT_TRUE(driver.IsVisible(ByText("17")));
  // The third tap marks the video once more, so that the own profile has one to list below.
  driver.Tap(favourite);
  WaitForNetwork();

  // The own profile lists what the player marked on a video page.
  Back();
  driver.Tap("ProfileTab");
  driver.Seconds(0.5f);
  const auto own = GameObject::Find("MyProfile")->GetComponent<Glintly::MyProfile>()->Body();
  EXPECT_THAT(own->ShownVideos(), ElementsAre(kMarkedVideo));
  Shot("glintly_own_profile");
}

TEST_F(ScreensTest, TheChosenEffectIsKeptAndFired) {
  ReachTitle();
  // The first effect is locked: the list puts it last, yet it is the choice until one is made.
  OnServer([](devserver::Call& call) {
    // Done before EnterApp(), so the app loads its data with the first effect already locked.
    call.Get<devserver::Collections>().owned.RemoveAll(
        [](auto& item) { return item->id == 150101; });
  });
  EnterApp();
  OpenShownVideo();
  EXPECT_EQ(WindowPage()->SelectEffectId(), 1);
  EXPECT_FALSE(engine::Preferences::HasKey("GLINTLY_EFFECT"));

  driver.Tap("MovieWindow/Page/Overlay/Side/MenuToggle");
  driver.Seconds(0.3f);
  driver.Tap("ChooseEffect");
  driver.Seconds(0.4f);
  const auto dialog = GameObject::Find("EffectSelect")->GetComponent<Glintly::EffectSelectWindow>();
  // The order matters: the unlocked effects 2 to 5 keep their order and the locked 1 follows them.
  std::vector<int> listed;
  for (const auto& item : dialog->Items()) listed.push_back(item->Id());
  EXPECT_THAT(listed, ElementsAre(2, 3, 4, 5, 1));
  Shot("glintly_effects");
  driver.Tap("Effect1");
  EXPECT_EQ(WindowPage()->SelectEffectId(), 1) << "a locked effect cannot be chosen";
  driver.Tap("Effect3");
  EXPECT_EQ(engine::Preferences::GetInt("GLINTLY_EFFECT"), 3);
  // Each IsSelect() adds 0 or 1, so a sum of 1 means that the choice moved and did not leave two
  // items marked.
  int selected = 0;
  for (const auto& item : dialog->Items()) selected += item->IsSelect();
  EXPECT_EQ(selected, 1);
  driver.TapAt(Vec2(20, 20));
  driver.Seconds(0.3f);
  EXPECT_FALSE(dialog->gameObject()->activeSelf());

  // A fired effect travels as a comment does: it waits until the window is left and goes out in
  // the same sendComment request.
  driver.Tap("MovieWindow/Page/Overlay/Side/Effect");
  Back();
  ASSERT_EQ(server.Count("flickreel/sendComment"), 1);
  const auto body = Bodies<Api::FlickreelSendComment>()[0];
  ASSERT_EQ(body.effect.size(), 1u);
  EXPECT_EQ(body.effect[0].effect_id, 3);
  OpenShownVideo();
  EXPECT_EQ(WindowPage()->SelectEffectId(), 3) << "a page made later reads the choice";

  // The check before this one read the choice within the same run; this one starts the game again,
  // so the value has to come from the saved preferences.
  Relaunch();
  ReachTitle();
  EnterApp();
  OpenShownVideo();
  EXPECT_EQ(WindowPage()->SelectEffectId(), 3) << "the choice outlives the game";
}

TEST_F(ScreensTest, SearchListsTagsInPickupAndCharactersThroughRecycledThumbnails) {
  OpenApp();
  driver.Tap("SearchTab");
  driver.Seconds(0.5f);
  Shot("glintly_search");
  // "Opening night" has left its pickup.
  EXPECT_THAT(Glintly::Search::ListedTags(TAVRO::App::GameTimer::Now()),
              ElementsAre(1, 3, 101, 102, 103, 104));
  const auto row = RowOf(kAurendTag);
  ASSERT_TRUE(row);
  ASSERT_EQ(row->VideoCount(), 20);
  // Nine thumbnails serve twenty videos, so dragging has to give the same objects new numbers and
  // new videos.
  EXPECT_EQ(row->Strip()->Items().size(), 9u);

  const auto tagged = TAVRO::Network::ResponseCache::Tables().GetMasterFlickreelByTag(kAurendTag);
  // Every thumbnail on show must hold the video that its number has in the tag's table, wherever
  // the strip stands. The ASSERT leaves the lambda before an index past the end could be used.
  const auto expectShownInPlace = [&] {
    for (const auto& [number, movie] : ShownByNumber(row)) {
      ASSERT_LT(number, tagged.size());
      EXPECT_EQ(movie, tagged[number]->flickreel_id) << "item " << number;
    }
  };
  expectShownInPlace();
  // Gathered over all the drags, since nine thumbnails can never show all twenty places at once.
  std::set<int> seen;
  for (int drag = 0; drag < 12; ++drag) {
    driver.Drag(fmt::format("{}/Strip", row->gameObject()->name), Vec2(-500, 0));
    driver.Seconds(0.3f);
    expectShownInPlace();
    for (const auto& [number, movie] : ShownByNumber(row)) seen.insert(number);
  }
  // Twenty videos are numbered from 0, so 19 is the last.
  EXPECT_TRUE(seen.contains(19)) << "the strip reaches its last video";
  for (int drag = 0; drag < 12; ++drag) {
    driver.Drag(fmt::format("{}/Strip", row->gameObject()->name), Vec2(500, 0));
    driver.Seconds(0.3f);
  }
  expectShownInPlace();
  EXPECT_TRUE(ShownByNumber(row).contains(0));
  // A drag more upward than sideways on a strip scrolls the list of tags.
  const std::string head = fmt::format("{}/Head", row->gameObject()->name);
  // Noted before the finger goes down, as the height to compare with. The finger then rises 150
  // and only 20 sideways, and the head must rise by more than 80 of that.
  const float headY = driver.Locate(head).y;
  const Vec2 strip = driver.Locate(fmt::format("{}/Strip", row->gameObject()->name));
  driver.Press(strip);
  driver.MoveTo(strip + Vec2(20, 150), 0.3f);
  EXPECT_GT(driver.Locate(head).y, headY + 80) << "the list follows the finger up";
  // Back to the start and held still before the release, so the list returns to about where it was
  // and has no swing left to carry the head away before it is tapped.
  driver.MoveTo(strip, 0.3f);
  driver.Seconds(0.2f);
  driver.Release();
  driver.Seconds(0.5f);

  driver.Tap(head);
  driver.Seconds(0.5f);
  ASSERT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eHashtag);
  const auto window = GameObject::Find("HashtagWindow")->GetComponent<Glintly::HashtagWindow>();
  std::vector<int> expected;
  for (const auto& video : tagged) expected.push_back(video->flickreel_id);
  // Compares the whole sequence, so the window must list all twenty videos in the table's order,
  // with no limit from the strip's nine.
  EXPECT_EQ(window->ShownVideos(), expected);
  EXPECT_TRUE(driver.IsVisible(ByText("#Aurend")));
  Shot("glintly_tag_window");
}

TEST_F(ScreensTest, AnAccountsProfileIsOfficialAndAPlayersOffersAFriendRequest) {
  ReachTitle();
  // Another player who commented on the first video.
  int fanId = 0;
  // Comes before EnterApp(), so the other player's comment and favourite are on the server when
  // the app asks for them.
  OnServer([&](devserver::Call& call) {
    devserver::Account& fan = call.accounts.Create();
    fanId = fan.id();
    fan.Get<devserver::Profile>().user.name = "Mirelle";
    fan.Get<devserver::Profile>().user.introduction = "Front row, always.";
    fan.Get<devserver::FlickreelDocument>().posts.Add(
        MakeShared<devserver::FlickreelDocument::Post>(
            {.flickreel_id = kMarkedVideo, .words = {2}, .start_msec = 300}));
    // The only favourite this player has, and so the only video their profile lists further down.
    fan.Get<devserver::FlickreelDocument>().Of(21).is_favorite = 1;
  });
  // The game that reached the title goes on into the app: a second launch would log in again
  // while the first one's loads still go out on the session that login ends.
  LockVideos();
  EnterApp();
  OpenShownVideo();

  driver.Tap("MovieWindow/Page/Overlay/Side/Poster");
  driver.Seconds(0.5f);
  ASSERT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eProfile);
  EXPECT_EQ(WindowProfile()->Kind(), Glintly::EProfileKind::eNPC);
  // The expected list follows the order of the master table, and the comparison below is sensitive
  // to order.
  std::vector<int> accountVideos;
  for (const auto& video : TAVRO::Network::ResponseCache::Tables().master_flickreel.list) {
    if (video->flickreel_account_id == kAurend) accountVideos.push_back(video->flickreel_id);
  }
  EXPECT_EQ(WindowProfile()->ShownVideos(), accountVideos);
  EXPECT_TRUE(driver.IsVisible("ProfileWindow/Body/Profile/Scroll/Viewport/Content/Head/Official"));
  // LockVideos() took collection 130100 + 6 = 130106 from the player. The account's profile still
  // lists video 6, but as locked.
  EXPECT_TRUE(GameObject::Find("Thumbnail6")->GetComponent<Glintly::Thumbnail>()->IsLocked());
  Shot("glintly_account_profile");

  Back();
  driver.Tap("MovieWindow/Page/Overlay/Side/OpenComments");
  driver.Seconds(0.5f);
  Shot("glintly_comment_list");
  // The list prints the name with a full-width colon, which is part of the text to match.
  driver.Tap(ByText("Mirelle："));
  driver.Seconds(0.5f);
  ASSERT_EQ(Manager()->CurrentWindow(), Glintly::EWindowKind::eProfile);
  EXPECT_EQ(WindowProfile()->Kind(), Glintly::EProfileKind::eUser);
  EXPECT_THAT(WindowProfile()->ShownVideos(), ElementsAre(21));
  EXPECT_TRUE(driver.IsTappable("ProfileWindow/Body/Profile/Scroll/Viewport/Content/Head/Request"));
  driver.Tap("ProfileWindow/Body/Profile/Scroll/Viewport/Content/Head/Request");
  WaitForNetwork();
  ASSERT_EQ(server.Count("user/requestFriend"), 1);
  EXPECT_EQ(server.LastBody<Api::UserRequestFriend>().friend_id, fanId);
  // Once sent, the request cannot be tapped a second time.
  EXPECT_FALSE(
      driver.IsTappable("ProfileWindow/Body/Profile/Scroll/Viewport/Content/Head/Request"));
  WaitForTapSparkles();
  Shot("glintly_player_profile");
}

}  // namespace
