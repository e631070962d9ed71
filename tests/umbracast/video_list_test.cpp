// The video app's list against the local server: opened from the home, filtered, with its one
// preview, its locks and its countdowns.
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "net/response_cache.h"
#include "tests/umbracast/umbracast_test.h"
#include "ui_common/loading/toast_common.h"

namespace UmbracastTest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test acts on the list through taps, scrolling or master rows changed in place, then reads
// the outcome from the cells on screen and, where a request matters, from the server's count of
// calls to a path. The counts show whether the game asked the server at all, which the screen
// alone cannot tell.
class VideoListTest : public UmbracastTest {};

TEST_F(VideoListTest, TheHomeIconOpensTwoColumnsOfWhichOnlyTheFirstPlaysAPreview) {
  OpenVideoApp(false);
  // The first visit's lesson comes first, and is recorded once read.
  driver.WaitFor("Modal_Tutorial/Card/Close");
  Shot("umbracast_lesson");
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  // The saved lesson state and the request counts are read next, so requests still under way are
  // let finish first.
  WaitForNetwork();
  EXPECT_FALSE(TAVRO::Tutorial::TutorialManager::IsTutorial(TAVRO::Network::TutorialType::Umbracast,
                                                            TAVRO::Tutorial::TutorialStep::Start));

  EXPECT_EQ(server.Count("info/getMovieList"), 1);
  EXPECT_THAT(ListedIds(), ElementsAre(kLamps, kButtons, kRain, kVelvet, kStew, kCurtain));
  // Positions are only compared with one another, so the cells may change size without breaking
  // this. Equal y means the same row; the third cell has the first one's x and a smaller y,
  // because y grows upward, which puts it at the start of the second row.
  const Vec2 first = Cell(kLamps)->transform()->anchoredPosition;
  const Vec2 second = Cell(kButtons)->transform()->anchoredPosition;
  const Vec2 third = Cell(kRain)->transform()->anchoredPosition;
  EXPECT_EQ(first.y, second.y);
  EXPECT_LT(first.x, second.x);
  EXPECT_EQ(third.x, first.x);
  EXPECT_LT(third.y, first.y);

  driver.WaitUntil([] { return Cell(kLamps)->IsPreviewPlaying(); }, "the preview");
  for (const int other : {kButtons, kRain, kVelvet})
    EXPECT_FALSE(Cell(other)->IsPreviewPlaying()) << other;
  EXPECT_TRUE(Cell(kLamps)->IsPreviewMuted());
  driver.Seconds(1);
  EXPECT_TRUE(CounterClearOfPhoneFrame("Umbracast", "List/Header"));
  Shot("umbracast_list");
  EXPECT_TRUE(driver.IsVisible(ByText("Aurend Tunes the Lamps")));
  EXPECT_TRUE(driver.IsVisible("Movie101/Picture/Marks/Hot"));
  EXPECT_TRUE(driver.IsVisible("Movie102/Picture/Marks/New"));
  EXPECT_TRUE(driver.IsVisible("Movie103/Picture/LockVip"));
}

TEST_F(VideoListTest, ACellThatPlayedThePreviewShowsItsThumbnailWhenReusedFurtherDown) {
  OpenVideoApp();
  // Cell may find nothing until the list has built its cells, so it is tested before it is asked
  // about its preview.
  driver.WaitUntil([] { return Cell(kLamps) && Cell(kLamps)->IsPreviewPlaying(); }, "the preview");
  // The cell itself is held here, because Cell looks one up by movie and would no longer lead to
  // this one after it is reused.
  const Ref<MovieBar> previewCell = Cell(kLamps);
  // Down to the last row: the top row's cells go back to the pool and come out for that row.
  List()->transform()->Find("Scroll")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
  // A cell waiting in the pool may have no movie, so that is checked before its id is read.
  driver.WaitUntil(
      [&] { return previewCell->Movie() && previewCell->Movie()->Data->movie_id != kLamps; },
      "the preview's cell to show another movie");
  const Ref<RawImage> thumbnail =
      previewCell->transform()->Find("Picture/Thumbnail")->GetComponent<RawImage>();
  driver.WaitUntil([&] { return thumbnail->texture != nullptr; }, "its thumbnail to arrive");
  driver.Frames(2);
  // A texture can arrive on an object that is switched off, so the thumbnail must also be active
  // to count as shown.
  EXPECT_TRUE(thumbnail->gameObject()->activeInHierarchy());
  Shot("umbracast_list_bottom");
}

TEST_F(VideoListTest, TheFilterShowsOneCategoryAndTheHistoryOnlyWhatWasWatched) {
  OpenVideoApp();
  driver.Tap("FilterButton/filterTap");
  driver.WaitFor("FilterWindow/Card/Scroll/Viewport/Content/Category2");
  driver.Seconds(0.5f);
  Shot("umbracast_filter");
  EXPECT_TRUE(driver.IsVisible(ByText("Watched")));
  // A tap during the opening animation does nothing; one after it chooses.
  driver.Tap("FilterWindow/Card/Scroll/Viewport/Content/Category2");
  driver.WaitUntilGone("FilterWindow");
  EXPECT_EQ(List()->CurrentCategoryId(), kSpecial);
  // ListedIds and CellIds are both checked: the filter has to narrow the movies of the list and
  // also the cells built for them.
  EXPECT_THAT(ListedIds(), ElementsAre(kRain, kVelvet));
  EXPECT_THAT(CellIds(), ElementsAre(kRain, kVelvet));
  EXPECT_TRUE(driver.IsVisible("FilterButton/FilterOn"));
  EXPECT_TRUE(driver.IsVisible(ByText("Special")));

  driver.Tap("FilterButton/filterTap");
  driver.Seconds(0.6f);
  driver.Tap(fmt::format("FilterWindow/Card/Scroll/Viewport/Content/Category{}",
                         MovieDataManager::CategoryId_History));
  driver.WaitUntilGone("FilterWindow");
  EXPECT_THAT(ListedIds(), IsEmpty());
  EXPECT_TRUE(driver.IsVisible(ByText("No videos here yet.")));
  // Only the margins are left of the content.
  EXPECT_EQ(List()->transform()->Find("Scroll/Viewport/Content")->rect().height, 120);

  // The way back to every video: the window ticks only the category shown.
  driver.Tap("FilterButton/filterTap");
  driver.Seconds(0.6f);
  driver.Tap(fmt::format("FilterWindow/Card/Scroll/Viewport/Content/Category{}",
                         MovieDataManager::CategoryId_All));
  driver.WaitUntilGone("FilterWindow");
  EXPECT_EQ(List()->CurrentCategoryId(), MovieDataManager::CategoryId_All);
  EXPECT_THAT(ListedIds(), ElementsAre(kLamps, kButtons, kRain, kVelvet, kStew, kCurtain));
}

// A movie handed over by the home is scrolled to when the list is first built, once; one that the
// list does not hold leaves it at its top.
TEST_F(VideoListTest, AHandedOverMovieIsScrolledToOnce) {
  using TAVRO::SceneUmbracast::SceneUmbracast;
  // The scroll position runs from 1 at the top to 0 at the bottom.
  const auto position = [] {
    return List()
        ->transform()
        ->Find("Scroll")
        ->GetComponent<ScrollRect>()
        ->verticalNormalizedPosition();
  };
  // The id has to be set before the app opens, since it is used up when the list is first built.
  // No listed movie has 999, so the position stays at 1, yet the id is still reset to 0.
  SceneUmbracast::InitMovieId() = 999;
  OpenVideoApp();
  EXPECT_EQ(position(), 1);
  EXPECT_EQ(SceneUmbracast::InitMovieId(), 0);

  // A list already built does not look at the id again, so the app is left for the home and opened
  // afresh for the second movie.
  driver.Tap("Umbracast/List/Header/TitleBar/BackApp/buttonBackApp");
  WaitForHomePage();
  SceneUmbracast::InitMovieId() = kCurtain;
  ShowAppList();
  ShowAppPageOf("Icon_Umbracast");
  driver.Tap("Icon_Umbracast");
  driver.WaitUntil([] { return List() && Cell(kCurtain); }, "the list at the handed-over movie");
  // The last of six movies in two columns stands in the third row, so reaching it must move the
  // list off its top. How far depends on the layout and is not fixed here.
  EXPECT_LT(position(), 1);
  EXPECT_TRUE(driver.IsVisible(fmt::format("Movie{}/Tap", kCurtain)));
  EXPECT_EQ(SceneUmbracast::InitMovieId(), 0);
}

TEST_F(VideoListTest, AMoviePastItsPeriodIsRefusedAndTheListRebuiltWithoutIt) {
  OpenVideoApp();
  const auto master = MovieDataManager::Get(kVelvet)->Master();
  // The end is moved a minute into the past only after the list was built, so the cell is still
  // there to be tapped although its movie is over.
  master->end = TAVRO::App::GameTimer::Now().AddMinutes(-1).ToString();
  driver.Tap("Movie104/Tap");
  driver.WaitFor(ByText("This video is no longer showing."));
  // No start was asked for, so the refusal came from the game's own check of the period and not
  // from the server.
  EXPECT_EQ(server.Count("info/startMovie"), 0);
  driver.Tap(ByText("OK"));
  driver.Frames(3);
  EXPECT_THAT(ListedIds(), ElementsAre(kLamps, kButtons, kRain, kStew, kCurtain));
}

TEST_F(VideoListTest, AVipMovieIsLockedForOthersAndTheServerRefusesToStartIt) {
  OpenVideoApp();
  EXPECT_TRUE(driver.IsVisible("Movie103/Picture/LockVip"));
  EXPECT_TRUE(driver.IsVisible("Movie103/FrameVip"));
  driver.Tap("Movie103/Tap");
  // The shop's VIP course dialog opens instead of the movie.
  driver.WaitFor("Modal_VIP/Card/Shop");
  EXPECT_EQ(server.Count("info/startMovie"), 0);

  // The cell never gets as far as this request, so it is sent directly to test the server's own
  // lock. It comes after the count above, which it would otherwise raise. The failure is expected,
  // so its dialog is turned off.
  auto start = New<Api::InfoStartMovie>();
  start->post_data.movie_id = kRain;
  start->IsDisplayModalIfFailed = false;
  EXPECT_FALSE(Send(start)->IsSuccess());
}

// Left for the shop, the VIP course dialog is waiting when the shop closes, and only that once.
TEST_F(VideoListTest, TheVipDialogLeftForTheShopComesBackOnceTheShopCloses) {
  OpenVideoApp();
  driver.Tap("Movie103/Tap");
  driver.WaitFor("Modal_VIP/Card/Shop");
  driver.Seconds(0.6f);
  driver.Tap("Modal_VIP/Card/Shop");
  driver.WaitUntil([] { return IsTopApp(SceneId::SceneShop); }, "the shop");
  driver.WaitUntilGone("Modal_VIP");
  WaitForNetwork();
  driver.Seconds(1);
  driver.Tap("ShopHeader/TitleBar/BackApp/buttonBackApp");
  driver.WaitUntil([] { return IsTopApp(SceneId::SceneUmbracast); }, "the video app again");
  // Nothing was tapped since the shop closed, so the dialog has come back by itself.
  driver.WaitFor("Modal_VIP/Card/Ok");
  driver.Seconds(0.6f);
  Shot("umbracast_vip_after_shop");
  driver.Tap("Modal_VIP/Card/Ok");
  driver.WaitUntilGone("Modal_VIP");

  // Another app over the list and back brings no dialog.
  TAVRO::SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneShop);
  driver.WaitUntil([] { return IsTopApp(SceneId::SceneShop); }, "the shop");
  WaitForNetwork();
  driver.Seconds(1);
  driver.Tap("ShopHeader/TitleBar/BackApp/buttonBackApp");
  driver.WaitUntil([] { return IsTopApp(SceneId::SceneUmbracast); }, "the video app again");
  // The dialog gets a second in which it could appear; checked at once, its absence would prove
  // little.
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("Modal_VIP"));
  EXPECT_EQ(server.Count("info/startMovie"), 0);
}

TEST_F(VideoListTest, AFailingPreviewTriesAgainAFewTimesWithGrowingPausesThenStops) {
  // The fault holds for every request of the first movie's stream, so no retry can succeed and end
  // the series early.
  server.Fail("um101", Fault::Http500(), TestServer::kAlways);
  OpenVideoApp();
  const auto asked = [this] { return server.Count("info/getMovieInfo"); };
  EXPECT_EQ(asked(), 0) << "no second ask without a pause";
  // Pauses of 2, 4, 8 and 16 s, each followed by a fresh row and another try.
  const int expected[] = {1, 2, 3, 4};
  for (const int count : expected) {
    // Each turn waits for the exact count, then compares the cell's own retry counter with it, so
    // the two must rise together from 1 to 4.
    driver.WaitUntil([&] { return asked() == count; }, "the next try");
    EXPECT_EQ(Cell(kLamps)->PreviewRetries(), count);
  }
  // The pauses double, so a fifth would last 32 s. Forty seconds outlast it, and a count still at
  // the limit shows that no further try was made.
  driver.Seconds(40);
  EXPECT_EQ(asked(), MovieBar::kMaxPreviewRetries) << "given up";
  EXPECT_FALSE(Cell(kLamps)->IsPreviewPlaying());
}

TEST_F(VideoListTest, TheCountdownShowsANearEndOnTheCellItself) {
  OpenVideoApp();
  const auto master = MovieDataManager::Get(kVelvet)->Master();
  // Fifty hours are two days and two hours, and only whole days are shown. The spare two hours
  // keep the text from slipping under 48 hours while the test runs.
  master->end = TAVRO::App::GameTimer::Now().AddHours(50).ToString();
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible(ByText("2 days left")));
  master->end = TAVRO::App::GameTimer::Now().AddHours(5).ToString();
  driver.Frames(2);
  // Under two days the text ticks every second, so the label's presence is checked here and not
  // its wording.
  EXPECT_TRUE(driver.IsVisible("Movie104/Picture/Limit"));
  Shot("umbracast_countdown");
  // The end is still about five hours away, but the notice now starts in one hour, and until then
  // the countdown stays hidden.
  master->end_notice = TAVRO::App::GameTimer::Now().AddHours(1).ToString();
  driver.Frames(2);
  EXPECT_FALSE(driver.IsVisible("Movie104/Picture/Limit")) << "not before its notice";
}

TEST_F(VideoListTest, TheCountdownShowsDaysFromTwoDaysOnThenTheTimeAndNothingFarOff) {
  struct Case {
    TimeSpan left;
    // No value means that no countdown is shown at all, which differs from an empty text.
    std::optional<std::string> text;
  };
  // The cases sit on the edges. Exactly 30 days gives nothing, while 29 days and 23 hours drop the
  // hours and give 29 days. At 48 hours it is still days; one second less gives 47:59:59, with
  // hours running past 24. A time already past stops at zero instead of going negative.
  const Case cases[] = {
      {TimeSpan::FromDays(30), std::nullopt},
      {TimeSpan::FromDays(29) + TimeSpan::FromHours(23), "29 days left"},
      {TimeSpan::FromHours(48), "2 days left"},
      {TimeSpan::FromHours(47) + TimeSpan::FromSeconds(3599), "47:59:59 left"},
      {TimeSpan::FromSeconds(61), "00:01:01 left"},
      {-TimeSpan::FromSeconds(5), "00:00:00 left"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MovieBar::LimitText(c.left), c.text) << c.left.TotalSeconds();
}

}  // namespace
}  // namespace UmbracastTest
