/*
 * Plays the game with a simulated finger against a test server and checks its notices: the toast
 * that pops up, the bar that stays in the list, and the info/setToast and info/viewToast requests
 * sent for them. Tests bring in announcements with Announce or raise a notice with AddNotice, act
 * on a toast or bar found by its words, then read Bars() and the request bodies. Many first wait
 * for the sample festival's toast to go, so that it does not mix with their own; its bar stays
 * behind and counts in BarCount. The shaped suite at the end repeats the layout checks on several
 * screen shapes.
 */
#include "net/api/notice.h"

#include <gmock/gmock.h>

#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_bar.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/notices/toast_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/screen_space.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "jobs/scene_jobs.h"
#include "missions/entry.h"
#include "missions/mission_api_manager.h"
#include "shop/entry.h"
#include "tests/home/home_test.h"
#include "tests/support/shape_look.h"
#include "umbracast/entry.h"

namespace {

using TAVRO::NoticeWidManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::ToastType;
using TAVRO::Network::Api::InfoSetToast;
using TAVRO::Network::Api::InfoViewToast;

// A toast and its bar show the same words, so a test that goes on to the bar first waits for the
// toast to go; otherwise ByText could find the toast.
constexpr const char* kJobDone = "A part-time job is done.";
constexpr const char* kChapter = "A new chapter has opened.";
/// The sample world's announcement.
constexpr const char* kFestival = "The festival is on: come and see the lanterns.";
constexpr const char* kAnniversary = "The Lantern Theatre turns one tonight.";

// Adds to HomeTest the means to raise notices, move toasts and bars, and read the reports. HasBar
// and BarCount go through the manager's instance, which does not exist at the title, so they are
// for use once the home is there.
class NoticeTest : public HomeTest {
 protected:
  /// The server names two finished jobs in the reply of one of the home's badge calls.
  void AnnounceTwoJobsOnEntry() {
    // Call this before the tap on GameStart, since entering the home is what requests this list.
    // The doubled braces are fmt's escapes and come out as single JSON braces; only the lone {}
    // takes the test clock's time.
    server.Fail("flickreel/getList",
                Fault::Reply(fmt::format(
                    R"({{"api_status":{{"api_status":1}},"server_time":{{"base_time":"{}"}},)"
                    R"("notice_toast":{{"list":[{{"type":10}},{{"type":10}}]}}}})",
                    TestClockNow().ToString())));
  }

  // Reads the test's whole log of info/setToast, across a Relaunch too, so a count that stays the
  // same after a restart means that nothing was registered again. The bodies keep the order in
  // which they arrived.
  std::vector<InfoSetToast::PostData> Raised(ToastType type) {
    std::vector<InfoSetToast::PostData> bodies;
    for (const auto& request : server.received("info/setToast")) {
      const auto body = *FromJson<InfoSetToast::PostData>(request.json);
      if (body.toast_type == ToInt(type)) bodies.push_back(body);
    }
    return bodies;
  }

  /// The first bar in the list of that kind.
  static bool HasBar(ToastType type) {
    return std::ranges::any_of(NoticeWidManager::Instance()->Bars(), [&](const auto& bar) {
      return bar->NoticeInfo().toast_type == type;
    });
  }

  // The count is the total since the test began, not the number of new reports, and it must match
  // exactly: a second wait for one more report asks for 2.
  void WaitForViews(int count) {
    driver.WaitUntil([&] { return server.Count("info/viewToast") == count; }, "the report");
  }

  static int BarCount() { return static_cast<int>(NoticeWidManager::Instance()->Bars().size()); }

  /// Puts the server's announcements in place of the sample's and lists them anew.
  static void Announce(const std::vector<TAVRO::Network::Response::ToastSchedule::List>& rows) {
    using TAVRO::Network::Response::ToastSchedule;
    // The new schedule replaces the old one whole, so the festival's row is gone from it
    // afterwards. It has to be stored before UpdateNotice, which works from what is stored.
    ToastSchedule schedule;
    for (const auto& row : rows) schedule.list.Add(MakeShared<ToastSchedule::List>(row));
    TAVRO::Data::ToastDataManager::SetToastSchedule(schedule);
    NoticeWidManager::UpdateNotice();
  }

  /// An announcement of the target, due `minutesAgo`.
  static TAVRO::Network::Response::ToastSchedule::List Announcement(int id, int target_type,
                                                                    int target_id,
                                                                    std::string message,
                                                                    int minutesAgo,
                                                                    int grouping_no = 0) {
    using TAVRO::Network::Response::FormatServerDate;
    // Both dates hang on the game's clock, so the notice is already due and stays within its limit
    // for seven days. A larger `minutesAgo` makes an older announcement. Grouping 0 leaves it
    // ungrouped: several such rows each pop up on their own.
    const DateTime now = TAVRO::App::GameTimer::Now();
    return {.id = id,
            .title = "Lantern Theatre",
            .message = std::move(message),
            .grouping_no = grouping_no,
            .notice_time = FormatServerDate(now - TimeSpan::FromMinutes(minutesAgo)),
            .limit_time = FormatServerDate(now + TimeSpan::FromDays(7)),
            .target_type = target_type,
            .target_id = target_id};
  }

  /// The ids of the reports of views after the first `from`.
  std::vector<int> ViewedIds(size_t from) {
    // Skipping the first `from` reports separates one step of a test from the next: with three
    // reports logged, ViewedIds(2) gives only the id of the third.
    std::vector<int> ids;
    const auto requests = server.received("info/viewToast");
    for (size_t i = from; i < requests.size(); ++i)
      ids.push_back(FromJson<InfoViewToast::PostData>(requests[i].json)->toast_id);
    return ids;
  }

  void OpenList() {
    // The short wait at the end lets the list come to rest, because callers then locate a bar once
    // and use that fixed point for the whole slide.
    driver.Tap("NoticeWid/Toast/NoticeButton");
    driver.WaitUntil([] { return NoticeWidManager::IsOpen(); }, "the notice list");
    driver.Seconds(0.4f);
  }

  /// Slides the face of the bar that shows `message` sideways by `dx` screen pixels and lets go.
  void SlideBar(const char* message, float dx) {
    // A positive `dx` slides a bar towards opening, a negative one uncovers its delete button.
    // With 200 the finger first goes 60 pixels, already beyond the drag threshold of 35, and then
    // the other 140 more slowly.
    const Vec2 from = driver.Locate(ByText(message));
    driver.Press(from);
    driver.MoveTo(from + Vec2(dx * 0.3f, 0), 0.05f);
    driver.MoveTo(from + Vec2(dx, 0), 0.2f);
    driver.Release();
    // Gives the bar frames in which to act on the release before the caller looks at it or taps
    // its delete button.
    driver.Frames(2);
  }

  /// Announces the lantern gacha's news, drags its toast left by `dx` over `seconds` and lets go
  /// with the finger still on it; then waits for the toast to go.
  void DragTheGachaToastLeft(float dx, float seconds) {
    constexpr const char* kGachaNews = "Ten pulls on the lantern gacha.";
    ReachHome();
    WaitForSilence();
    WaitForTheAnnouncementToast();
    // Target type 1 with id 5 leads to gacha 5, the number that the callers look for in the gacha
    // scene's option once the toast has gone.
    Announce({Announcement(91, 1, 5, kGachaNews, 1)});
    driver.WaitFor(ByText(kGachaNews));
    const Vec2 at = driver.Locate(ByText(kGachaNews));
    // The drag is a single move, so `dx` over `seconds` is the finger's speed up to the moment of
    // release. The callers vary just these two, as length and speed together decide between a
    // swipe and a tap.
    driver.Press(at);
    driver.MoveTo(at + Vec2(-dx, 0), seconds);
    driver.Release();
    driver.WaitUntilGone(ByText(kGachaNews));
  }
};

// The reply lists type 10 twice, yet one registration and one toast may come of it. Two bars are
// expected all the same, because the sample festival has its own.
TEST_F(NoticeTest, TwoAnnouncedJobsMakeOneRegisteredToastAndOneBar) {
  ReachTitle();
  // Set at the title, so that the prepared reply is in place when the tap on GameStart sets off
  // the home's calls.
  AnnounceTwoJobsOnEntry();
  driver.Tap("GameStart");
  driver.WaitFor(ByText(kJobDone));
  driver.Seconds(0.4f);
  Shot("notice_toast");
  WaitForHome();
  const auto jobs = Raised(ToastType::Job);
  ASSERT_EQ(jobs.size(), 1u) << "one notice for each kind in a reply";
  EXPECT_EQ(jobs[0].toast_id, 0);
  driver.WaitUntil([] { return BarCount() == 2; }, "the job's bar beside the festival's");

  // The toast has to be gone before the list opens, or the later slide could take hold of the
  // toast's words rather than the bar's.
  driver.WaitUntilGone(ByText(kJobDone));
  OpenList();
  EXPECT_EQ(engine::EventSystem::DragThreshold(), 35)
      << "a bar's slide needs a longer move than a tap";
  EXPECT_TRUE(driver.IsVisible(ByText("0 min ago")));
  Shot("notice_list");
  SlideBar(kJobDone, 200);
  WaitForViews(1);
  // A view_type of 1 reports a notice that was opened; the deletion test expects 2. Opening also
  // takes the bar off the list, which leaves the festival's alone.
  EXPECT_EQ(server.LastBody<InfoViewToast>().view_type, 1) << "slid open";
  EXPECT_EQ(server.LastBody<InfoViewToast>().toast_type, ToInt(ToastType::Job));
  EXPECT_EQ(BarCount(), 1);
  driver.WaitUntil([] { return static_cast<bool>(TAVRO::SceneJOBS::SceneJOBS::Instance()); },
                   "the jobs app, which the job's bar opens");
}

// Deletes both kinds of bar, one raised by the client and one announced by the server, and then
// restarts to see that neither returns.
TEST_F(NoticeTest, ADeletedBarIsReportedAndTheServerForgetsIt) {
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  NoticeWidManager::AddNotice(ToastType::Chapter, 0, 0);
  driver.WaitUntil([] { return HasBar(ToastType::Chapter); }, "the chapter notice's bar");
  driver.WaitUntilGone(ByText(kChapter));
  OpenList();
  // SlideBar's moves are written out here because the tap sound has to be checked between the
  // press and the first move.
  const Vec2 from = driver.Locate(ByText(kChapter));
  driver.Press(from);
  EXPECT_TRUE(TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::Tap))
      << "a finger on a bar taps";
  driver.MoveTo(from + Vec2(-60, 0), 0.05f);
  driver.MoveTo(from + Vec2(-200, 0), 0.2f);
  driver.Release();
  driver.Frames(2);
  Shot("notice_delete");
  driver.Tap("NoticeBar/Delete/DeleteButton");
  // The other bar is located only after this one has left the list, since SlideBar measures its
  // place once and would miss a bar that moved afterwards.
  driver.WaitUntil([] { return BarCount() == 1; }, "the newest bar to slide out");
  WaitForViews(1);
  EXPECT_EQ(server.LastBody<InfoViewToast>().view_type, 2);
  EXPECT_EQ(server.LastBody<InfoViewToast>().toast_type, ToInt(ToastType::Chapter));
  SlideBar(kFestival, -200);
  driver.Tap("NoticeBar/Delete/DeleteButton");
  driver.WaitUntil([] { return BarCount() == 0; }, "the announcement to slide out");
  WaitForViews(2);
  EXPECT_EQ(server.LastBody<InfoViewToast>().toast_type, ToInt(ToastType::Cms));
  // 41 is the id of the sample's festival. An announcement is reported under its own id, whereas
  // the client's job notice is registered with id 0.
  EXPECT_EQ(server.LastBody<InfoViewToast>().toast_id, 41);
  EXPECT_TRUE(driver.IsVisible(ByText("No notices right now.")));
  // The restart builds the list again from nothing, so an empty one shows that the deletions
  // outlast the running client.
  Relaunch();
  ReachHome();
  WaitForSilence();
  EXPECT_EQ(BarCount(), 0) << "deleted notices stay deleted";
}

// The lift of a quick slide brings the finger's last move with it; that move counts once.
TEST_F(NoticeTest, ABarLetGoShortOfOpeningSpringsBackThoughTheFingerStillMoved) {
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  OpenList();
  const Vec2 from = driver.Locate(ByText(kFestival));
  driver.Press(from);
  driver.MoveTo(from + Vec2(30, 0), 0.05f);
  driver.MoveTo(from + Vec2(70, 0), 0.2f);
  // The finger was last seen at 70 and lifts at 125, so the release brings 55 more. Counted once
  // the slide is 125 pixels; counted twice it would be 180, close to the 200 that opens a bar
  // elsewhere.
  driver.ReleaseAt(from + Vec2(125, 0));
  // A second is time enough for the bar to spring back and for a mistaken report to reach the
  // server, so the zero below means something.
  driver.Seconds(1);
  EXPECT_EQ(BarCount(), 1) << "the bar was not slid far enough to open";
  EXPECT_EQ(server.Count("info/viewToast"), 0);
  EXPECT_NEAR(driver.Locate(ByText(kFestival)).x, from.x, 1) << "back at rest";
}

// Registration and viewing are separate reports: the first goes out when the bar is added, the
// second only when the player opens or deletes the notice. Swiping the toast away does neither, so
// the bar must remain.
TEST_F(NoticeTest, AnAnnouncementPopsUpOnceAndIsRegisteredWhenItsBarIsAdded) {
  ReachTitle();
  driver.Tap("GameStart");
  driver.WaitFor(ByText(kFestival));
  driver.WaitUntil([&] { return Raised(ToastType::Cms).size() == 1; }, "the registration");
  EXPECT_EQ(Raised(ToastType::Cms)[0].toast_id, 41);
  driver.Seconds(0.4f);
  // A quick swipe to the left puts the toast away without opening it.
  const Vec2 at = driver.Locate(ByText(kFestival));
  driver.Press(at);
  // 300 pixels in a tenth of a second is both long and fast enough for a swipe.
  driver.MoveTo(at + Vec2(-300, 0), 0.1f);
  driver.Release();
  driver.Seconds(0.4f);
  EXPECT_FALSE(driver.IsVisible(ByText(kFestival)));
  EXPECT_EQ(server.Count("info/viewToast"), 0);
  EXPECT_TRUE(HasBar(ToastType::Cms));
  WaitForHome();
  Relaunch();
  ReachHome();
  WaitForSilence();
  EXPECT_TRUE(HasBar(ToastType::Cms)) << "still listed";
  // One registration in all, counting the run before the restart: the bar comes back without the
  // announcement being treated as new.
  EXPECT_EQ(Raised(ToastType::Cms).size(), 1u) << "and not popped up again";
}

// A slide to the left shorter than a sixteenth of the screen is no swipe: it opens the notice.
TEST_F(NoticeTest, ASlideTooShortForASwipeOpensTheToastAsATapWould) {
  // 80 pixels in 0.05 seconds is 1600 a second, so it is the length alone that fails here. That
  // holds while the screen is wider than 80 times 16, or 1280 pixels.
  DragTheGachaToastLeft(80, 0.05f);
  EXPECT_EQ(TAVRO::SceneGacha::SceneGacha::option().InitGachaId(), 5);
}

// A swipe to the left whose last step is slow, with the finger still on the toast, opens it.
TEST_F(NoticeTest, ASwipeThatEndsSlowlyOnTheToastOpensIt) {
  // The length is well beyond the 80 of the test before, but 200 pixels over two seconds is only
  // 100 a second, so the speed is what fails.
  DragTheGachaToastLeft(200, 2);
  EXPECT_EQ(TAVRO::SceneGacha::SceneGacha::option().InitGachaId(), 5);
}

// An announcement's title is not shown: its bar bears the name of the app that it opens.
TEST_F(NoticeTest, AnAnnouncementsBarIsNamedAfterTheAppItOpens) {
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  Announce({Announcement(91, 1, 5, "Ten pulls on the lantern gacha.", 1)});
  const auto& bars = NoticeWidManager::Instance()->Bars();
  const auto announced = [&] {
    // The search runs afresh at each poll, and no iterator is kept across frames, because the bar
    // is added to the list while the test waits.
    return std::ranges::find_if(bars,
                                [](const auto& bar) { return bar->NoticeInfo().toast_id == 91; });
  };
  driver.WaitUntil([&] { return announced() != bars.end(); }, "the announcement's bar");
  // Announcement gives each row the title "Lantern Theatre", so this name can only have come from
  // the target type, here the gacha.
  EXPECT_EQ((*announced())->Get<Text>("AppName")->text, LocalizeManager::Get("HOME_APP_GACHA"));
}

// A notice raised at the title is held in Pending() until the home has made the notice area; only
// then does it get its bar and its registration. Raising it must not create the manager early, and
// switching the area on early must have no effect.
TEST_F(NoticeTest, ANoticeRaisedBeforeTheHomeWaitsForIt) {
  ReachTitle();
  NoticeWidManager::AddNotice(ToastType::Chapter, 0, 0);
  EXPECT_FALSE(NoticeWidManager::IsExistInstance()) << "raising one creates no bare manager";
  EXPECT_FALSE(NoticeWidManager::isCreate());
  EXPECT_FALSE(NoticeWidManager::IsRegisteredNoticeToast(ToastType::Chapter, 0));
  NoticeWidManager::SetEnable(true);
  NoticeWidManager::SetEnableNoticeToast(true);
  EXPECT_FALSE(NoticeWidManager::Enable()) << "the switches do nothing before the area wakes";
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast());
  driver.Tap("GameStart");
  WaitForHome();
  EXPECT_TRUE(NoticeWidManager::isCreate());
  driver.WaitUntil([] { return HasBar(ToastType::Chapter); }, "the held notice's bar");
  const auto raised = Raised(ToastType::Chapter);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_TRUE(NoticeWidManager::Pending().empty());
  // Japan's wall clock with its offset: the same moment as the notice's.
  EXPECT_TRUE(raised[0].toast_datetime.ends_with(" +09:00")) << raised[0].toast_datetime;
  // Parsing with the offset turns the text back into a moment. An offset that did not fit the
  // clock time would put it hours away, nine hours being 32,400 seconds, far outside the 300
  // allowed for the run itself.
  const auto sent = DateTime::ParseZoned(raised[0].toast_datetime);
  ASSERT_TRUE(sent.has_value());
  EXPECT_LT(std::abs((TAVRO::App::GameTimer::Now() - *sent).TotalSeconds()), 300);
}

TEST_F(NoticeTest, ATappedToastTellsItsAppWhatToShowFirst) {
  namespace Gacha = TAVRO::Gacha;
  using TAVRO::SceneMission::MissionApiManager;
  using TAVRO::SceneMission::SceneMission;
  using TAVRO::Shop::SceneShop;
  // One announcement and the app it leads to: `message` finds the toast, and `shown` reads from
  // the opened app the id it was told to show, to be compared with `target_id`.
  struct Case {
    int target_type;
    int target_id;
    const char* message;
    std::function<int()> shown;
  };
  const std::vector<Case> cases = {
      // Each app is read as it opens: the next app opened replaces it, and the board's first
      // fetch takes up the announced missions.
      {1, 5, "Ten pulls on the lantern gacha.",
       [] {
         const auto& option = TAVRO::SceneGacha::SceneGacha::option();
         EXPECT_THAT(option.InitCheckGachaIdList(), ::testing::ElementsAre(5));
         return option.InitGachaId();
       }},
      {5, 7, "A new mission is waiting.",
       [] {
         EXPECT_THAT(MissionApiManager::NoticeStartMissions(), ::testing::Contains(7))
             << "the missions ask again for one announced";
         return SceneMission::option().mission_id;
       }},
      {3, 9, "The lantern shop has a new lineup.", [] { return SceneShop::option.LineupId; }},
  };
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  std::vector<TAVRO::Network::Response::ToastSchedule::List> rows;
  // The three rows get the ids 81, 82 and 83 and fall due 3, 2 and 1 minutes ago, so the toasts
  // come oldest first, in the order of the table. The loop of taps below depends on that order.
  for (size_t i = 0; i < cases.size(); ++i) {
    rows.push_back(Announcement(81 + static_cast<int>(i), cases[i].target_type, cases[i].target_id,
                                cases[i].message, static_cast<int>(cases.size() - i)));
  }
  Announce(rows);
  // For an announcement, "registered" means that its toast is still waiting to pop up. 83 is the
  // newest and so the last in line, which is why it is asked about before the first tap and again
  // after the last.
  EXPECT_TRUE(NoticeWidManager::IsRegisteredNoticeToast(ToastType::Cms, 83)) << "waiting";
  EXPECT_FALSE(NoticeWidManager::IsRegisteredNoticeToast(ToastType::Cms, 41)) << "not announced";
  for (const Case& c : cases) {
    driver.Tap(ByText(c.message));
    driver.WaitUntilGone(ByText(c.message));
    // Read before the next toast is tapped, while this app is still the one that was opened last.
    EXPECT_EQ(c.shown(), c.target_id) << c.message;
  }
  EXPECT_FALSE(NoticeWidManager::IsRegisteredNoticeToast(ToastType::Cms, 83)) << "all shown";

  // The second argument is the video's id, which the Umbracast scene must take over as its first
  // video.
  NoticeWidManager::AddNotice(ToastType::Umbracast, 3, 0);
  driver.Tap(ByText("A new video is out."));
  EXPECT_EQ(TAVRO::SceneUmbracast::SceneUmbracast::InitMovieId(), 3);
}

// The sentence has 52 characters, so twelve make 624 and each shown text must stay under 208. Both
// texts are read from the Text component itself, so the cut has to be in the string and not just
// in the drawing.
TEST_F(NoticeTest, ALongAnnouncementIsCutToTwoLinesOnItsToastAndItsBar) {
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  std::string longMessage;
  for (int i = 0; i < 12; ++i)
    longMessage += "The lanterns are lit along the whole river tonight. ";
  Announce({Announcement(86, 2, 0, longMessage, 1)});
  const auto shownText = [](const char* holder) {
    return GameObject::Find(holder)->transform()->Find("Message")->GetComponent<Text>()->text;
  };
  driver.WaitFor("ToastCard");
  const std::string toast = shownText("ToastCard");
  EXPECT_TRUE(toast.ends_with("...")) << toast;
  EXPECT_LT(toast.size(), longMessage.size() / 3);
  driver.WaitUntilGone("ToastCard");
  OpenList();
  // Find takes the first active "Face", which has to be the long announcement's bar; the
  // festival's short message would not end in dots.
  const std::string bar = shownText("Face");
  EXPECT_TRUE(bar.ends_with("...")) << bar;
  EXPECT_LT(bar.size(), longMessage.size() / 3);
  Shot("notice_long");
}

TEST_F(NoticeTest, ANoticeOfAnEventTheClientHasNotFetchedAsksForTheChaptersFirst) {
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  constexpr const char* kEvent = "The winter lantern hunt has begun.";
  constexpr int kUnknownEvent = 999;
  Announce({Announcement(85, 4, kUnknownEvent, kEvent, 1)});
  // Counted just before the tap, because the chapters may have been fetched earlier; the test asks
  // for exactly one more call.
  const int fetched = server.Count("quest/getChapter");
  driver.Tap(ByText(kEvent));
  driver.WaitUntil([&] { return server.Count("quest/getChapter") == fetched + 1; }, "the chapters");
  // The server does not know the event either: the map opens on the main story, without its top
  // page, and lets taps through again.
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest); },
                   "the quest map");
  driver.WaitUntil([] { return EventSystemInstance::Enabled(); }, "taps");
  EXPECT_FALSE(TAVRO::SceneQuest::Option().eventTopModalBootInfo.isOpenEventTopModal);
}

TEST_F(NoticeTest, AnEventsToastAndBarShowTheIconTheServerHasForIt) {
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  constexpr const char* kEvent = "The lanterns of the festival are lit again.";
  // The festival's icon is not built into the game: the server serves it.
  constexpr int kLamplightFestival = 901;
  Announce({Announcement(86, 4, kLamplightFestival, kEvent, 1)});
  driver.WaitFor(ByText(kEvent));
  // The icon has to arrive while the toast is still up, so this wait comes before the one for the
  // toast to go.
  driver.WaitFor("ToastCard/AppIcon");
  driver.WaitUntilGone(ByText(kEvent));
  OpenList();
  driver.WaitUntil(
      [&] {
        // The bar is picked by its message, since other bars may carry icons too. A bar whose icon
        // is absent or not active lets the poll go on, which leaves time for the picture to
        // arrive; activeInHierarchy also needs the list to be open.
        for (const auto& bar : NoticeWidManager::Instance()->Bars()) {
          const auto icon = bar->transform()->Find("Face/AppIcon");
          if (bar->NoticeInfo().message == kEvent && icon)
            return icon->gameObject()->activeInHierarchy();
        }
        return false;
      },
      "the icon on the festival's bar");
}

// Two groups are used, 5 for the toast and 6 for the bar. Tapping the toast of 92 reports 91 as
// well, while opening the bar of 94 leaves 93 unreported, so the total goes from 2 to 3.
TEST_F(NoticeTest, AGroupsAnnouncementIsReportedForTheWholeGroupUnlessItsBarIsOpened) {
  using ::testing::UnorderedElementsAre;
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  constexpr const char* kEarlier = "Lantern night begins at eight.";
  constexpr const char* kLater = "Lantern night begins at nine.";
  // Of the home itself, so that a tap leaves the home where it is.
  constexpr int kNoApp = 7;
  Announce(
      {Announcement(91, kNoApp, 0, kEarlier, 2, 5), Announcement(92, kNoApp, 0, kLater, 1, 5)});
  driver.Tap(ByText(kLater));
  WaitForViews(2);
  EXPECT_THAT(ViewedIds(0), UnorderedElementsAre(91, 92)) << "the toast stands for its group";
  EXPECT_FALSE(driver.IsVisible(ByText(kEarlier))) << "only the latest of a group pops up";

  Announce(
      {Announcement(93, kNoApp, 0, kEarlier, 2, 6), Announcement(94, kNoApp, 0, kLater, 1, 6)});
  driver.WaitFor(ByText(kLater));
  driver.WaitUntilGone(ByText(kLater));
  OpenList();
  SlideBar(kLater, 200);
  WaitForViews(3);
  EXPECT_THAT(ViewedIds(2), UnorderedElementsAre(94)) << "a bar opened stands for itself";
}

// An announcement that the client cannot open is passed over on its own: the rest of its group
// is still thinned and announced as if it had not been listed.
TEST_F(NoticeTest, AnAnnouncementThatOpensNothingTakesNoneOfItsGroupWithIt) {
  using TAVRO::Network::Response::Toast;
  constexpr int kUnknownTarget = 8;
  constexpr int kQuestTarget = 2;
  constexpr const char* kLater = "Lantern night moves to the river.";
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  // The festival may have been registered by now, so the test counts from here instead of from
  // zero.
  const size_t registered = Raised(ToastType::Cms).size();
  Toast listed;
  // 95 is also put on the list of known toasts as valid, in addition to sharing group 5 with 96.
  // This is done before Announce so that its UpdateNotice finds the entry there.
  listed.list.Add(
      MakeShared<Toast::List>({.type = ToInt(ToastType::Cms), .id = 95, .is_valid = 1}));
  TAVRO::Data::ToastDataManager::SetToast(listed);
  Announce({Announcement(95, kUnknownTarget, 0, "An announcement of a later version.", 2, 5),
            Announcement(96, kQuestTarget, 0, kLater, 1, 5)});
  driver.WaitFor(ByText(kLater));
  // Just one more registration, and it is that of 96: the announcement that cannot be opened is
  // not registered.
  driver.WaitUntil([&] { return Raised(ToastType::Cms).size() == registered + 1; },
                   "the registration");
  EXPECT_EQ(Raised(ToastType::Cms).back().toast_id, 96);
}

// A toast that is being put away stays until its clip ends when a scene switches the toasts on.
TEST_F(NoticeTest, AToastSlidingAwayStaysWhileTheToastsAreSwitchedOn) {
  constexpr const char* kNews = "The lantern boats are lit.";
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  Announce({Announcement(97, 2, 0, kNews, 1)});
  driver.WaitFor(ByText(kNews));
  driver.Seconds(0.4f);
  const Vec2 at = driver.Locate(ByText(kNews));
  driver.Press(at);
  driver.MoveTo(at + Vec2(-300, 0), 0.1f);
  driver.Release();
  // A single frame starts the slide without finishing it. The assertion below guards the premise,
  // since a toast already gone would make the rest of the test meaningless.
  driver.Frames(1);
  ASSERT_TRUE(driver.IsVisible(ByText(kNews))) << "still sliding away";
  NoticeWidManager::SetEnableNoticeToastImmediate(true, true);
  // Checked with no frame in between, so it sees what the switch itself does to a toast that is on
  // its way out.
  EXPECT_TRUE(driver.IsVisible(ByText(kNews)));
  driver.WaitUntilGone(ByText(kNews));
}

// The same two switches are thrown twice and only the lesson's step differs: at TeamEdit2 they are
// refused, at End they take effect.
TEST_F(NoticeTest, TheFirstRunLessonKeepsTheNoticesOffUntilTheTeamIsEdited) {
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  ReachHome();
  WaitForSilence();
  TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Prologue, TutorialStep::TeamEdit2,
                                   false);
  NoticeWidManager::SetEnable(true);
  NoticeWidManager::SetEnableNoticeToast(true);
  EXPECT_FALSE(NoticeWidManager::Enable());
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast());
  TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Prologue, TutorialStep::End,
                                   false);
  // The switches are thrown again after the lesson has ended; the test does not expect the refused
  // calls to be made good on their own.
  NoticeWidManager::SetEnable(true);
  NoticeWidManager::SetEnableNoticeToast(true);
  EXPECT_TRUE(NoticeWidManager::Enable());
  EXPECT_TRUE(NoticeWidManager::EnableNoticeToast());
}

TEST_F(NoticeTest, InJapaneseAnAnnouncementsSpacesDoNotBreakItsLines) {
  // Set before the home is reached, so that the announcement is prepared under Japanese from the
  // start.
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(TAVRO::Network::LanguageId::Japanese);
  ReachHome();
  WaitForSilence();
  Announce({Announcement(87, 2, 0, "Lantern night begins at eight", 1)});
  driver.WaitUntil([] { return HasBar(ToastType::Cms); }, "the announcement");
  // Each plain space has become U+00A0, at which a line may not break. The newest notice stands at
  // the front of the list.
  EXPECT_EQ(NoticeWidManager::Instance()->Bars().front()->NoticeInfo().message,
            "Lantern\u00A0night\u00A0begins\u00A0at\u00A0eight");
}

// Target type 7 is the home itself: with id 0, as in the group test, a tap stays there, while 950
// names an anniversary whose dialog has to open.
TEST_F(NoticeTest, AnOperatorsNoticeOfAnAnniversaryOpensItsDialogOverTheHome) {
  using TAVRO::Network::Response::ToastSchedule;
  ReachHome();
  WaitForSilence();
  const DateTime now = TAVRO::App::GameTimer::Now();
  ToastSchedule schedule;
  schedule.list.Add(MakeShared<ToastSchedule::List>(
      {.id = 77,
       .title = "Lantern Theatre",
       .message = kAnniversary,
       .notice_time = TAVRO::Network::Response::FormatServerDate(now - TimeSpan::FromMinutes(1)),
       .limit_time = TAVRO::Network::Response::FormatServerDate(now + TimeSpan::FromDays(7)),
       .target_type = 7,
       .target_id = 950}));
  TAVRO::Data::ToastDataManager::SetToastSchedule(schedule);
  NoticeWidManager::UpdateNotice();
  driver.WaitUntil([] { return HasBar(ToastType::Cms); }, "the anniversary's bar");
  driver.WaitUntilGone(ByText(kAnniversary));
  OpenList();
  SlideBar(kAnniversary, 200);
  driver.WaitFor("Modal_Anniversary");
  EXPECT_FALSE(NoticeWidManager::IsOpen()) << "the list makes way";
  WaitForViews(1);
  EXPECT_EQ(server.LastBody<InfoViewToast>().toast_id, 77);
}

TEST_F(NoticeTest, AnAnniversarysToastTappedInAnAppLoadsTheHomeWhichOpensItsDialog) {
  ReachHome();
  WaitForSilence();
  WaitForTheAnnouncementToast();
  // This first announcement serves only to get into the shop by way of a toast, so that the
  // anniversary's arrives with an app open.
  Announce({Announcement(86, 3, 9, "The lantern shop has a new lineup.", 1)});
  driver.Tap(ByText("The lantern shop has a new lineup."));
  driver.WaitUntil(
      [] { return OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneShop; },
      "the shop");
  // Being the current scene is not enough: the shop may still be opening, and the next tap asks
  // for another scene change.
  driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                   "its opening");
  Announce({Announcement(78, 7, 950, kAnniversary, 1)});
  driver.Tap(ByText(kAnniversary));
  driver.WaitUntil(
      [] {
        using OrbisUtil::Scene::SceneManager;
        // Both conditions are needed, because the two scenes can be loaded together during the
        // change.
        return SceneManager::IsLoaded(SceneId::SceneHomeNew) &&
               !SceneManager::IsLoaded(SceneId::SceneShop);
      },
      "the home, loaded afresh");
  driver.WaitFor("Modal_Anniversary");
  driver.Seconds(1);
  Shot("notice_anniversary_from_app");
}

// Runs the notice layout checks once for each shape in kScreenShapes; Look records the screen
// under a name at each stage.
class NoticeShapeTest : public ShapedTest<NoticeTest> {
 protected:
  NoticeShapeTest() : ShapedTest("notice") {}

  void WaitForNoToast() {
    driver.WaitUntil([] { return !GameObject::Find("ToastCard"); }, "the toast to go");
  }
  /// Pops up a notice of a new chapter and lets its toast settle; its words.
  std::string PopUpAToast() {
    // The words are looked up instead of written out, so the wait fits whatever language is in
    // use.
    const std::string chapter = LocalizeManager::Get("NOTICE_QUEST_NEW_CHAPTER");
    NoticeWidManager::AddNotice(ToastType::Chapter, 0, 0);
    driver.WaitFor(ByText(chapter));
    driver.Seconds(0.4f);
    return chapter;
  }
  /// The object at `path`: the first active one named by its first step, then its descendants.
  static Ref<Transform> At(std::string_view path) {
    // "HomeHeader/Counters/AP" finds HomeHeader and then "Counters/AP" beneath it; "TitleBar" has
    // no slash and gives the object itself. The first step must name an active object, as the
    // result of Find is used without a check.
    const size_t slash = path.find('/');
    const Ref<Transform> named = GameObject::Find(path.substr(0, slash))->transform();
    return slash == std::string_view::npos ? named : named->Find(path.substr(slash + 1));
  }
  /// The toast lies above the bottom edge of `floor` and covers none of `parts`: the screen stays
  /// readable and takes its taps while a notice shows.
  static void ExpectTheToastClearOf(std::string_view floor,
                                    std::initializer_list<std::string_view> parts) {
    const Ref<GameObject> toast = GameObject::Find("ToastCard");
    // The assertion leaves only this helper, not the test that called it, and GoogleTest allows it
    // here because the function returns void.
    ASSERT_TRUE(toast && toast->activeInHierarchy()) << "no toast popped up";
    const Rect drawn = engine::ScreenRect(*toast->transform());
    // A rectangle's y is its lower edge and grows upwards, so a toast whose y is smaller than the
    // floor's reaches below it.
    EXPECT_GE(drawn.y, engine::ScreenRect(*At(floor)).y) << "the toast hangs below " << floor;
    for (const std::string_view part : parts) {
      EXPECT_FALSE(drawn.Overlaps(engine::ScreenRect(*At(part)))) << "the toast covers " << part;
    }
  }
};

TEST_P(NoticeShapeTest, TheStatusBarTheToastAndTheListFitTheScreen) {
  ReachHome();
  WaitForSilence();
  WaitForNoToast();
  Look("home");
  const std::string chapter = PopUpAToast();
  Look("toast");
  ExpectTheToastClearOf("HomeHeader", {"HomeHeader/Counters/AP", "HomeHeader/Counters/Virtual",
                                       "HomeHeader/Counters/Billing", "HomeHeader/Counters/Option",
                                       "HomeChara/CharaTouch"});
  // The toast goes first, so that the chapter's words found below are those of the bar in the
  // list.
  WaitForNoToast();
  OpenList();
  EXPECT_TRUE(driver.IsVisible(ByText(chapter)));
  Look("list");
  SlideBar(chapter.c_str(), -200);
  EXPECT_TRUE(driver.IsTappable("NoticeBar/Delete/DeleteButton"));
  Look("delete");
}

// An app has its own title bar in place of the home's header, so the toast is measured against
// that bar and its back button.
TEST_P(NoticeShapeTest, AToastOverAnAppLeavesItsBackButtonAndItsPageClear) {
  ReachHome();
  WaitForSilence();
  WaitForNoToast();
  driver.Tap("HomeHeader/Counters/Option");
  driver.WaitFor("UserProfile");
  driver.Seconds(1);
  PopUpAToast();
  Look("toast_over_settings");
  ExpectTheToastClearOf("TitleBar", {"TitleBar/BackApp"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, NoticeShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
