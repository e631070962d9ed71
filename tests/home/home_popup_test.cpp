/*
 * Follows the dialogs the home opens by itself after the title: the video app's announcement, the
 * final ranking of an ended event, the banners and the restore notice. The fixture's helpers close
 * them in that order, so a test must call them in the same order or wait for a dialog that is not
 * up yet. Relaunch starts a new run against the same server, which separates what is shown once a
 * run from what is shown once for good. Faults set on the server delay or spoil replies to test
 * the movie's retries, its wait for music and a late home reply.
 */
#include <gmock/gmock.h>

#include "content/sound/sound_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "devserver/player/profile.h"
#include "engine/host/application.h"
#include "engine/scene/lifecycle.h"
#include "engine/video/video_player.h"
#include "gacha/entry.h"
#include "home/popups/modal_umbracast.h"
#include "home/scene/scene_home.h"
#include "net/api/notice.h"
#include "net/api/ranking.h"
#include "net/response_cache.h"
#include "tests/home/announcement_test.h"
#include "umbracast/entry.h"

namespace HomePopupTest {

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::NoticeWidManager;
using TAVRO::Localize::LocalizeManager;
using ::testing::Contains;
using ::testing::ElementsAre;

// Time given to a banner to finish opening before the back key or a button is used on it.
constexpr float kOpeningSeconds = 0.5f;

class HomePopupTest : public AnnouncementTest {
 protected:
  // Ids come in the order the server received them, with repeats kept, so comparing the whole list
  // also proves that no popup was reported twice.
  std::vector<int> ViewedPopups() {
    std::vector<int> ids;
    for (const auto& received : server.received("info/viewPopup")) {
      ids.push_back(
          FromJson<TAVRO::Network::Api::InfoViewPopup::PostData>(received.json)->popup_id);
    }
    return ids;
  }

  /// The video app's announcement comes first.
  void CloseMoviePopup() {
    // Closed by its button: a back key pressed before the dialog has set its back action would be
    // lost.
    CloseVideoAnnouncement();
    driver.WaitUntilGone("Modal_Umbracasv");
  }

  /// The sample's ended event shows its ranking before the announcements, once.
  void CloseRanking() {
    driver.WaitFor("Modal_Ranking");
    driver.WaitFor("Modal_Ranking/EventIcon");
    EXPECT_TRUE(Find<RawImage>("EventIcon")->texture) << "the ended event's icon beside its banner";
    Shot("home_ranking");
    driver.Tap("Modal_Ranking/Close");
    driver.WaitUntilGone("Modal_Ranking");
  }

  /// The sample's three announcements, each closed with the back key.
  void DismissAnnouncements() {
    // The three banners share one object name. Without the wait at the end of each turn, the next
    // turn could find the old banner and spend its back key on it.
    for (int popup = 0; popup < 3; ++popup) {
      driver.WaitFor("Modal_Banner");
      driver.Seconds(kOpeningSeconds);  // The back key waits for the dialog to settle.
      driver.Back();
      driver.WaitUntilGone("Modal_Banner");
    }
  }
};

// The gacha that the sample's first announcement names and opens.
constexpr int kStarlightSummons = 301;

// Uses three runs of the game. The first shows the full set and hides one banner, the second shows
// that the hidden one stays away, and the third follows the gacha button. The ids are 4 for the
// video, 1 for the gacha, 2 for the web guide and 3 for the shop lineup.
TEST_F(HomePopupTest, EachAnnouncementShowsOnceARunAndItsButtonsLeadWhereTheySay) {
  ReachTitleWithChapterOneCleared();
  driver.Tap("GameStart");
  CloseMoviePopup();
  CloseRanking();
  driver.WaitFor("Modal_Banner");
  driver.Seconds(0.5f);
  Shot("home_popup_gacha");
  WaitForNetwork();
  EXPECT_THAT(ViewedPopups(), ElementsAre(4, 1)) << "reported as each opens, before any tap";

  driver.Tap("Modal_Banner/Close");

  driver.WaitFor(Label("MODAL_BANNER_BUTTON_WEB"));
  driver.Tap(Label("MODAL_BANNER_BUTTON_WEB"));
  EXPECT_THAT(Application::openedUrls(), Contains("https://tavro.example/guide"));
  // The switch has to be set before the banner closes: the hiding is reported on closing, which is
  // why popup 2 is the single one in closePopup below.
  driver.Tap("HideToggle");
  driver.Seconds(0.3f);
  Shot("home_popup_web_hidden");
  driver.Tap("Modal_Banner/Close");

  driver.WaitFor(Label("MODAL_BANNER_BUTTON_SHOP"));
  driver.Seconds(kOpeningSeconds);
  Shot("home_popup_lineup");
  driver.Back();
  WaitForHome();
  WaitForNetwork();
  EXPECT_THAT(ViewedPopups(), ElementsAre(4, 1, 2, 3));
  ASSERT_EQ(server.Count("info/closePopup"), 1) << "only the one hidden with the switch";
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::InfoClosePopup>().popup_id, 2);

  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  // Going to an app and back starts the home again within the same run, so the counts below must
  // stay where they were.
  driver.Tap("Phone/Header/BackApp");
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::ScenePhone); }, "the app to close");
  WaitForHome();
  WaitForNetwork();
  EXPECT_FALSE(driver.IsVisible("Modal_Banner")) << "shown already in this run";
  EXPECT_FALSE(driver.IsVisible("Modal_Ranking")) << "the final ranking shows once";
  EXPECT_EQ(server.Count("ranking/getList"), 1);
  EXPECT_EQ(server.Count("info/viewPopup"), 4);

  Relaunch();
  // Clears the requests of the first run, so the list of viewed popups below holds just the second
  // run's. The ranking was seen in the first run, so no step closes it here.
  server.ForgetReceived();
  TapTitle();
  CloseMoviePopup();
  driver.WaitFor("Modal_Banner");
  driver.Tap("Modal_Banner/Close");
  driver.WaitFor(Label("MODAL_BANNER_BUTTON_SHOP"));
  driver.Tap("Modal_Banner/Close");
  WaitForHome();
  WaitForNetwork();
  EXPECT_THAT(ViewedPopups(), ElementsAre(4, 1, 3)) << "the hidden one stays away in a new run";

  // The gacha's announcement opens the gacha app at its gacha.
  Relaunch();
  TapTitle();
  CloseMoviePopup();
  driver.WaitFor(Label("MODAL_BANNER_BUTTON_GACHA"));
  driver.Seconds(kOpeningSeconds);
  driver.Tap(Label("MODAL_BANNER_BUTTON_GACHA"));
  // The gacha id is handed over in the scene's static option and is already set when the tap
  // returns, before the gacha scene has loaded.
  EXPECT_EQ(TAVRO::SceneGacha::SceneGacha::option().InitGachaId(), kStarlightSummons)
      << "the gacha the banner names";
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneGacha); }, "the gacha app");
}

TEST_F(HomePopupTest, AnEndedEventsRankingShowsOnceAndThenTheRestoreNoticeOnce) {
  ReachTitleWithChapterOneCleared();
  // The mark is set while the game is still at the title, so the home finds it when it starts.
  OnServer([](devserver::Call& call) { call.Get<devserver::Profile>().user.is_restore = 1; });
  server.ForgetReceived();
  driver.Tap("GameStart");
  CloseMoviePopup();
  driver.WaitFor("Modal_Ranking");
  driver.WaitFor(ByText("Mirelle"));
  driver.Seconds(0.6f);
  Shot("home_ranking");
  ASSERT_EQ(server.Count("ranking/getList"), 1);
  const auto asked = server.LastBody<TAVRO::Network::Api::RankingGetList>();
  EXPECT_EQ(asked.event_id, 901);
  EXPECT_EQ(asked.ranking_no, 1) << "the band that starts at the top";
  EXPECT_TRUE(driver.IsVisible(ByText("1,284,530"))) << "points with group separators";
  EXPECT_FALSE(driver.IsVisible(Label("MODAL_RESTORE_TEXT"))) << "the notice waits its turn";
  driver.Tap("Modal_Ranking/Close");
  // The restore notice is last in line: it opens after the ranking and the three banners have been
  // closed.
  DismissAnnouncements();
  driver.WaitFor(Label("MODAL_RESTORE_TEXT"));
  EXPECT_EQ(server.Count("ranking/viewPopup"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::RankingViewPopup>().event_id, 901);
  Shot("home_restore_notice");
  const std::string music = TAVRO::Data::DressupSetManager::GetBgmPathByHomeChara();
  driver.WaitUntil([&] { return Sound::Manager::CurrentBgmId() == music; },
                   "the home's music under the announcements");
  EXPECT_FALSE(NoticeWidManager::Enable()) << "the notice button rests under the dialog";
  driver.Tap(Label("MODAL_RESTORE_BUTTON"));
  WaitForHome();
  EXPECT_TRUE(NoticeWidManager::Enable()) << "and is given back after it";

  // A second run must show neither the ranking nor the notice, though the banners come again. Both
  // were told in the first run, and the server remembers that.
  Relaunch();
  server.ForgetReceived();
  TapTitle();
  CloseMoviePopup();
  DismissAnnouncements();
  WaitForHome();
  EXPECT_EQ(server.Count("ranking/getList"), 0) << "a seen ranking does not pop up again";
  EXPECT_FALSE(driver.IsVisible(Label("MODAL_RESTORE_TEXT"))) << "the notice is told once";
}

TEST_F(HomePopupTest, AHomeDataReplyMadeBeforeTheRankingWasSeenDoesNotBringItBack) {
  ReachTitleWithChapterOneCleared();
  driver.Tap("GameStart");
  CloseMoviePopup();
  driver.WaitFor("Modal_Ranking");
  // A home that came back from an app refreshes its data behind its dialogs: a reply the server
  // made before the ranking was reported seen may arrive after it showed.
  const auto before = TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::InfoGetHomeData>();
  ASSERT_TRUE(before);
  // Turned to text at once, while the ranking is still open, so the copy keeps the state from
  // before it was seen, whatever later replies do to the cache.
  const std::string stale = ToJson(*before);
  CloseRanking();
  DismissAnnouncements();
  WaitForHome();
  WaitForNetwork();
  // Confirms that the server has been told, so the reply sent next is truly older than the report.
  ASSERT_EQ(server.Count("ranking/viewPopup"), 1);
  // The next request gets the old reply, and the Send below is that request. The stall set after
  // it then keeps the next home's own refresh from replacing the old data with new.
  server.Fail("info/getHomeData", Fault::Reply(stale));
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  // The next home's own refresh comes only after its announcements.
  server.Fail("info/getHomeData", Fault::Stall());

  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.Tap("Phone/Header/BackApp");
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::ScenePhone); }, "the app to close");
  // The flag is still true from the home before, so it must be seen to fall first. Waiting for
  // true at once would pass before the new home has run its announcements.
  driver.WaitUntil([] { return !TAVRO::SceneHome::SceneHome::EnableIconCheck(); },
                   "the home to start again");
  // Ends on either outcome: a second ranking request, which is the failure, or icons that work
  // again, which means the announcements are over. A ranking that came back is then reported by
  // the count below and not as a timeout.
  driver.WaitUntil(
      [&] {
        return server.Count("ranking/getList") > 1 ||
               TAVRO::SceneHome::SceneHome::EnableIconCheck();
      },
      "the home's announcements to end");
  EXPECT_EQ(server.Count("ranking/getList"), 1) << "the final ranking shows once";
  server.Recover();
}

TEST_F(HomePopupTest, TheVideoAppsAnnouncementPlaysItsMovieAndTheSwitchHidesIt) {
  ReachTitleWithChapterOneCleared();
  driver.Tap("GameStart");
  driver.WaitFor("Modal_Umbracasv");
  const auto movie = Find<TAVRO::Modal::ModalUmbracast>("Modal_Umbracasv");
  driver.WaitUntil([&] { return static_cast<bool>(movie->DisplayTexture()); }, "the movie");
  driver.Seconds(0.5f);
  Shot("home_popup_movie");
  EXPECT_TRUE(driver.IsTappable("Modal_Umbracasv/Card/Footer/Buttons/Watch"));
  // Leaving through the Watch button must honour the switch as closing does, so popup 4 is
  // expected in closePopup below.
  driver.Tap("HideToggle");
  driver.Tap("Modal_Umbracasv/Card/Footer/Buttons/Watch");
  EXPECT_EQ(TAVRO::SceneUmbracast::SceneUmbracast::InitMovieId(), 1)
      << "the video app is told the movie to open at";
  driver.WaitUntilGone("Modal_Umbracasv");
  driver.WaitFor("Umbracast");
  // The dialog tells the server as it goes, which may be a few frames after the app came.
  driver.WaitUntil([&] { return server.Count("info/closePopup") > 0; }, "the popup's close");
  WaitForNetwork();
  ASSERT_EQ(server.Count("info/closePopup"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::InfoClosePopup>().popup_id, 4);
}

TEST_F(HomePopupTest, AMovieThatWillNotLoadIsAskedForAgainAfterGrowingPausesUntilTheDialogCloses) {
  ReachTitleWithChapterOneCleared();
  // The fault stays for the whole test, so each ask fails and the dialog has to keep trying.
  server.Fail("info/getMovieInfo", Fault::Status(TAVRO::Network::AppStatus::Ignore),
              TestServer::kAlways);
  driver.Tap("GameStart");
  driver.WaitFor("Modal_Umbracasv");
  const auto asked = [&] { return server.Count("info/getMovieInfo"); };
  // The server answers on its own clock: the pause is counted from the first ask it has seen.
  driver.WaitUntil([&] { return asked() == 1; }, "the first ask");
  driver.Seconds(0.5f);
  EXPECT_EQ(asked(), 1) << "no second ask without a pause";
  driver.WaitUntil([&] { return asked() == 3; }, "the third ask");
  // No fourth ask within two seconds of the third shows a pause longer than that, while the first
  // check above proved just half a second.
  driver.Seconds(2);
  EXPECT_EQ(asked(), 3) << "the pause has grown";
  driver.WaitUntil([&] { return asked() == 4; }, "the fourth ask");
  EXPECT_TRUE(driver.IsVisible("Umbracast_Running/Mark")) << "still waiting";
  driver.Tap("Modal_Umbracasv/Card/Close");
  driver.WaitUntilGone("Modal_Umbracasv");
  // The busy mark is looked up a frame after the dialog has gone, which leaves time for it to be
  // removed as well.
  driver.Frames(1);
  EXPECT_FALSE(GameObject::Find("Umbracast_Running")) << "the busy mark goes with it";
  // A retry left running after the close would ask for the fifth time during this wait.
  driver.Seconds(10);
  EXPECT_EQ(asked(), 4) << "no more once it has closed";
}

TEST_F(HomePopupTest, AMovieThatFailsWhilePlayingLoadsAgainAndOneBackFromTheBackgroundWaits) {
  ReachTitleWithChapterOneCleared();
  driver.Tap("GameStart");
  driver.WaitFor("Modal_Umbracasv");
  // Found anew at each call, because loading the movie again may bring another player. Until there
  // is one, playing is false and the waits go on.
  const auto stream = [] { return Find<engine::VideoPlayer>("MoviePlayer"); };
  const auto playing = [&] { return stream() && stream()->isPlaying(); };
  driver.WaitUntil(playing, "the movie");
  driver.Seconds(0.5f);
  ASSERT_EQ(server.Count("info/getMovieInfo"), 1);
  stream()->errorReceived.Invoke("the stream broke off");
  driver.WaitUntil([&] { return server.Count("info/getMovieInfo") == 2; }, "the movie again");
  driver.WaitUntil(playing, "the movie to play again");
  // Another second with the movie playing, so that a second load caused by the same error would
  // show in the count.
  driver.Seconds(1);
  EXPECT_EQ(server.Count("info/getMovieInfo"), 2) << "one load for one error";

  // Going to the background and returning are reported back to back, with no frame between them.
  engine::Lifecycle::NotifyPause(true);
  engine::Lifecycle::NotifyPause(false);
  driver.Frames(2);
  EXPECT_FALSE(playing()) << "paused on the way back";
  EXPECT_FALSE(Find<Toggle>("PlayPause")->isOn()) << "and the switch says so";
  Shot("home_popup_movie_paused");
  // The controls are out of reach until the screen is tapped, so PlayPause is waited for before it
  // is used.
  driver.Tap("Modal_Umbracasv/Card/Screen/Tap");
  driver.WaitUntil([this] { return driver.IsTappable("PlayPause"); }, "the controls");
  driver.Tap("PlayPause");
  driver.WaitUntil(playing, "the movie to go on");
  CloseMoviePopup();
}

TEST_F(HomePopupTest, TheMovieWaitsForMusicOnItsWayAndPausesItBeforePlaying) {
  ReachTitleWithChapterOneCleared();
  // Holds back the music files, so a track can be asked for without ever arriving until Recover.
  server.Fail("Android/sound/bgm/", Fault::Stall(), TestServer::kAlways);
  driver.Tap("GameStart");
  // Music that is slow to come is on its way as the home starts.
  driver.WaitUntil([] { return static_cast<bool>(TAVRO::SceneHome::SceneHome::Instance()); },
                   "the home");
  // Not the title's music, which would be kept as it plays.
  Sound::Manager::PlayBGM("bgm002");
  driver.WaitFor("Modal_Umbracasv");
  const auto movie = Find<TAVRO::Modal::ModalUmbracast>("Modal_Umbracasv");
  driver.Seconds(3);
  EXPECT_EQ(server.Count("info/getMovieInfo"), 0) << "no movie before the music has come";

  server.Recover();
  driver.WaitUntil([&] { return static_cast<bool>(movie->DisplayTexture()); }, "the movie");
  // Taken once the movie shows and then kept, so the two checks look at the same source: silent
  // during the movie, playing again after it.
  const Ref<AudioSource> music = Sound::Manager::CurrentBgmSource();
  ASSERT_TRUE(music);
  driver.Seconds(1);
  EXPECT_FALSE(music->isPlaying()) << "it keeps quiet under the movie";
  driver.Back();
  driver.WaitUntilGone("Modal_Umbracasv");
  driver.Frames(2);
  EXPECT_TRUE(music->isPlaying()) << "and plays once the movie has gone";
}

TEST_F(HomePopupTest, AMovieWaitingForItsMusicCanBeClosed) {
  ReachTitleWithChapterOneCleared();
  server.Fail("Android/sound/bgm/", Fault::Stall(), TestServer::kAlways);
  driver.Tap("GameStart");
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("Modal_Umbracasv")); },
                   "the announcement");
  driver.Seconds(1);
  // The music is still held back at this point. Recover comes after the dialog has gone, so the
  // close cannot owe its success to the music's arrival.
  driver.Tap("Modal_Umbracasv/Card/Close");
  driver.WaitUntilGone("Modal_Umbracasv");
  server.Recover();
}

TEST_F(HomePopupTest, NoAnnouncementBeforeTheFirstChapterIsCleared) {
  ReachHome();
  // A popup report still on its way would make the zero below come too early, so the network is
  // left to finish first.
  WaitForNetwork();
  EXPECT_EQ(server.Count("info/viewPopup"), 0);
  EXPECT_FALSE(driver.IsVisible("Modal_Banner"));
}

}  // namespace
}  // namespace HomePopupTest
