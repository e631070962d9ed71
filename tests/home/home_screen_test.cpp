/*
 * Plays the home screen through touches and checks both what it shows and what the test server
 * received. The page, edit and rank tests begin on the settled home. The lesson and promotion
 * tests that need special server data change it at the title, before the home that should react to
 * it starts. UI changes are animated, so steps are followed by a wait or a short pause before
 * anything is read; requests are read after the network has come to rest.
 */
#include <gtest/gtest.h>

#include "core/app/app_scene_base.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_step.h"
#include "devserver/operations/promotion_talk.h"
#include "devserver/player/tutorials.h"
#include "home/sequence/sequence_manager.h"
#include "home/ui/home_ui.h"
#include "missions/mission_api_manager.h"
#include "net/api/movie.h"
#include "net/api/system.h"
#include "tests/home/home_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneHome::UI::HomeUI;
using State = HomeUI::State;

class HomeScreenTest : public HomeTest {
 protected:
  void SetUp() override {
    // gtest calls just the most derived SetUp, so the base's has to be called by hand, before the
    // home is reached.
    HomeTest::SetUp();
    ReachHome();
    WaitForSilence();
  }

  static State Page() { return HomeUI::Instance()->CurrentState(); }
  /// Until the pages have come to rest.
  void Settle() {
    // Polled rather than timed. A page read during the animation could still be the old one, so
    // the tests settle before they check.
    driver.WaitUntil([] { return !HomeUI::Instance()->IsPlayingUIAnimation(); }, "the pages");
  }
  /// A sweep across the room, clear of the icons, the way the finger goes.
  void Sweep(float fromX, float toX) {
    // The finger pushes the page: moving right brings in the page to the left, so 300 to 900 turns
    // Page3 into Page2. The pages have settled by the time this returns, and callers can check at
    // once.
    driver.Press({fromX, 420});
    driver.MoveTo({toX, 420});
    driver.Release();
    Settle();
  }
  /// The text at `path` below the rank widget.
  static std::string RankText(std::string_view path) {
    // `path` must name an existing descendant that carries a Text; each step of the chain is used
    // without a check.
    return GameObject::Find("PlayerLevel")->transform()->Find(path)->GetComponent<Text>()->text;
  }
};

TEST_F(HomeScreenTest, TheArrowsAndSweepsTurnTheThreePages) {
  // With no badge waiting the arrow would not be the badged one, and the wait below would run out
  // without saying why. This stops the test first.
  ASSERT_GT(TAVRO::SceneMission::MissionApiManager::GetMissionbadgeNum(), 0);
  driver.WaitFor("PageLeftBadged");
  EXPECT_FALSE(driver.IsVisible("PageLeft")) << "waiting missions badge the left arrow";
  EXPECT_FALSE(driver.IsVisible("Icon_Phone")) << "the app list is a page of its own";
  Shot("home_page_home");

  // From left to right the pages are Page1 (missions), Page2 (home) and Page3 (app list); an arrow
  // moves by one.
  driver.Tap("PageRight");
  Settle();
  EXPECT_EQ(Page(), State::Page3);
  EXPECT_TRUE(driver.IsVisible("Icon_Phone"));
  EXPECT_TRUE(driver.IsVisible("DockApps")) << "the dock stays beside the app list";
  EXPECT_FALSE(driver.IsVisible("PageRight")) << "nothing lies right of the app list";
  Shot("home_page_apps");

  Sweep(300, 900);
  EXPECT_EQ(Page(), State::Page2);
  driver.Tap("PageLeftBadged");
  Settle();
  EXPECT_EQ(Page(), State::Page1);
  driver.WaitFor("DailyTab");
  // Opening the missions page starts a fetch under the loading view, so the checks and the picture
  // wait for that view to go.
  driver.WaitUntil([] { return !TAVRO::Common::Loading::LoadingManager::IsViewSimple(); },
                   "the missions fetched");
  EXPECT_FALSE(driver.IsVisible("PageLeft"));
  EXPECT_FALSE(driver.IsVisible("PageLeftBadged"));
  EXPECT_FALSE(driver.IsVisible("DockApps")) << "the missions take the dock's room";
  Shot("home_page_missions");

  // The missions page takes the sweeps while it shows; beside it nothing does.
  Sweep(1860, 1400);
  EXPECT_EQ(Page(), State::Page1);
  // Between the board's tabs and its screen, where the board's own lists do not take the sweep.
  Sweep(425, 25);
  // This sweep was 400 long and the refused one 460, both to the left: the place where the finger
  // goes decides here, not the length.
  EXPECT_EQ(Page(), State::Page2);
  EXPECT_TRUE(driver.IsVisible("DockApps"));
  // The board itself is still found by name on the home page; it is its SafeArea child that is
  // switched off.
  EXPECT_FALSE(
      GameObject::Find("MissionBoard")->transform()->Find("SafeArea")->gameObject()->activeSelf())
      << "the missions page shows its contents only while it is open";
  // Just 60 to the right. If it counted as a sweep, the page would be Page1.
  Sweep(1000, 1060);
  EXPECT_EQ(Page(), State::Page2) << "a short slip turns no page";
}

TEST_F(HomeScreenTest, TheAppListIsEditedUntilDoneOrLeft) {
  driver.Tap("PageRight");
  Settle();
  driver.Tap("EditApps");
  EXPECT_TRUE(HomeUI::Instance()->IsEditingAppList());
  EXPECT_TRUE(driver.IsVisible("AppUnInstall"));
  EXPECT_FALSE(driver.IsVisible("EditApps"));
  Shot("home_page_apps_editing");
  driver.Tap("EditDone");
  EXPECT_FALSE(HomeUI::Instance()->IsEditingAppList());
  EXPECT_FALSE(driver.IsVisible("AppUnInstall"));
  EXPECT_TRUE(driver.IsVisible("EditApps"));

  // A second round of editing, this time ended by turning the page instead of by the done button.
  driver.Tap("EditApps");
  Sweep(300, 900);
  EXPECT_FALSE(HomeUI::Instance()->IsEditingAppList()) << "leaving the list ends its editing";
  EXPECT_FALSE(driver.IsVisible("EditDone"));
}

TEST_F(HomeScreenTest, AnAppOpenedFromTheListReturnsToTheHomePage) {
  WritePhoneApp();
  ShowAppList();
  driver.Tap("Icon_Phone");
  WaitForApp("PhoneTitle");
  EXPECT_FALSE(driver.IsVisible("HomePage")) << "the home hides behind its apps";
  driver.Back();
  // Going back only begins the closing, so the scene is polled until it is unloaded.
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::ScenePhone); }, "the app to close");
  WaitForHome();
  WaitForHomePage();
  // The app was opened from Page3, yet the player lands on Page2: the rank pill shows and the
  // list's icon does not.
  EXPECT_TRUE(driver.IsVisible("PlayerLevel/Pill"));
  EXPECT_FALSE(driver.IsVisible("Icon_Phone"));
}

TEST_F(HomeScreenTest, TheRankPanelShowsHowFarThePlayerIsIntoTheRank) {
  // A veteran stands 245 points into rank 12, which needs 380.
  EXPECT_EQ(RankText("Pill/Disc/Rank"), "12");
  // 245 / 380 is 0.6447, shown as whole percent.
  EXPECT_EQ(RankText("Pill/Percent"), "64%");
  EXPECT_FALSE(driver.IsVisible("PlayerLevel/Info"));
  driver.Tap("PlayerLevel/Pill");
  driver.Seconds(0.5f);
  EXPECT_EQ(RankText("Info/Exp"), "245 / 380");
  // What is still missing to the next rank: 380 - 245 = 135.
  EXPECT_EQ(RankText("Info/Next/NextExp"), "135");
  Shot("home_rank_panel");
  driver.Tap("PlayerLevel/Info/Close");
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("PlayerLevel/Info"));
}

}  // namespace

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::TutorialType;
using TAVRO::SceneHome::UI::HomeUI;

class HomePageLessonTest : public HomeTest {
 protected:
  // Waits for the message's text, pauses, then taps a fixed point of the screen rather than the
  // text. It returns once the message is gone, so calls can be chained for messages that follow
  // one another.
  void TapThrough(const char* key) {
    const auto message = ByText(LocalizeManager::Get(key));
    driver.WaitFor(message);
    driver.Seconds(0.4f);
    driver.TapAt({960, 540});
    driver.WaitUntilGone(message);
  }
};

TEST_F(HomePageLessonTest, ThePlayerSweepsToAnotherPageAndIsBroughtHome) {
  ReachTitle();
  OnServer([](devserver::Call& call) {
    using Row = devserver::Tutorials::Row;
    auto& tutorials = call.Get<devserver::Tutorials>().list;
    // Step 0 makes the lesson count as not yet taken. The row is looked up by its type, not by its
    // place in the list.
    devserver::RowFor(tutorials, &Row::type, ToInt(TutorialType::HomeExtension)).step = 0;
  });
  // The client was already at the title when the row changed; starting anew lets it log in with
  // the changed one.
  Relaunch();
  TapTitle();
  TapThrough("TUTORIAL_MESSAGE_25_0_0");
  TapThrough("TUTORIAL_MESSAGE_25_0_1");
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  Shot("home_page_lesson");
  // Three idle seconds show that the lesson does not turn the page by itself.
  driver.Seconds(3);
  EXPECT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page2) << "it waits for the sweep";

  // Leftward by 600, towards Page3. The next message appears only in answer to this.
  driver.Press({1500, 600});
  driver.MoveTo({900, 600});
  driver.Release();
  driver.WaitFor(ByText(LocalizeManager::Get("TUTORIAL_MESSAGE_25_1_0")));
  driver.Seconds(0.4f);
  Shot("home_page_lesson_done");
  TapThrough("TUTORIAL_MESSAGE_25_1_0");
  WaitForHome();
  EXPECT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page2) << "brought back home";
  // The report may still be on its way when the home is back, so the last body is read after the
  // network rests.
  WaitForNetwork();
  const auto body = server.LastBody<TAVRO::Network::Api::SystemStepTutorial>();
  EXPECT_EQ(body.tutorial_type, ToInt(TutorialType::HomeExtension));
  EXPECT_EQ(body.tutorial_step, ToInt(TAVRO::Tutorial::TutorialStep::End));

  // The icons the lesson held still are given back as they were: outside the editing none lifts.
  const auto savedOrder = [] {
    std::vector<TAVRO::Network::HomeIcon> apps;
    // Copies the app types out instead of keeping the slots, so the list taken before the drag
    // cannot change with the layout.
    for (const auto& slot : TAVRO::Data::SaveData::Instance().layoutMng.LayoutAppList())
      apps.push_back(slot->appType);
    return apps;
  };
  const auto order = savedOrder();
  ShowAppList();
  // Were the icons still liftable, dropping one on the other would change the saved order.
  HoldAndDrop("AppPage1/Icon_Gacha", "AppPage1/Icon_Phone/Button", 0.4f);
  EXPECT_EQ(savedOrder(), order);
}

TEST_F(HomePageLessonTest, TheMessageOfOnePageNamesItsNumberAndGoesOnATap) {
  ReachHome();
  WaitForSilence();
  // Starts the message directly, with no tutorial row needed. The 3 is the page number that
  // appears in the text, and the handle is kept to see when the coroutine ends.
  const Coroutine lesson = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      TAVRO::SceneHome::Sequence::MainSequence::ReTutorialHomeExtension(3));
  const auto message = ByText("Page 3 holds more of your apps");
  driver.WaitFor(message);
  driver.Seconds(0.6f);
  Shot("home_page_lesson_again");
  driver.TapAt({960, 540});
  driver.WaitUntil([&] { return !lesson.IsRunning(); }, "the message to close");
  EXPECT_FALSE(driver.IsVisible(message));
  EXPECT_FALSE(driver.IsVisible("Arrow_Tutorial"));
}

}  // namespace

namespace {

class HomePromotionTest : public HomeTest {
 protected:
  /// Closes the announcements that follow the promotion until the character greets.
  void CloseAnnouncements() {
    const char* closes[] = {"Modal_Umbracasv/Card/Close", "Modal_Ranking/Close",
                            "Modal_Banner/Close"};
    // The instance is tested first because this is also polled before the home exists.
    const auto greets = [] {
      return HomeSystem::Instance() && HomeChara::CharacterManager::IsPlayingReaction();
    };
    // Each round waits for the greeting or for one of the known windows, so they may come in any
    // order, or not at all. The greeting is looked at first and ends the loop. Windows that open
    // after a round are caught by the next.
    for (;;) {
      driver.WaitUntil(
          [&] {
            return greets() || std::ranges::any_of(
                                   closes, [&](auto* close) { return driver.IsVisible(close); });
          },
          "an announcement or the greeting");
      if (greets()) return;
      driver.Seconds(0.5f);
      for (const char* close : closes) {
        if (driver.IsVisible(close)) driver.Tap(close);
      }
    }
  }
};

TEST_F(HomePromotionTest, APromotionMoviePlaysOnceAndTheServerHearsOfIt) {
  ReachTitleWithChapterOneCleared();
  OnServer([](devserver::Call& call) {
    // Added at the title, before the tap that starts the home, so that the start finds a movie to
    // play.
    call.Get<devserver::PromotionTalks>().list.push_back({.movie_id = 1});
  });
  driver.Tap("GameStart");
  // The video app's announcement comes first.
  CloseVideoAnnouncement();
  driver.WaitFor("FullScreenViewMedia");
  driver.Seconds(1);
  Shot("home_promotion_movie");
  driver.WaitUntilGone("FullScreenViewMedia");
  CloseAnnouncements();
  WaitForNetwork();
  // Stops here if nothing was sent, since the next line reads the body of that request.
  ASSERT_EQ(server.Count("info/viewMovie"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::InfoViewMovie>().movie_id, 1);

  Relaunch();
  TapTitle();
  CloseAnnouncements();
  // The count carries on over the relaunch: a second viewing would make it 2.
  EXPECT_EQ(server.Count("info/viewMovie"), 1) << "viewed once is viewed";
}

}  // namespace
