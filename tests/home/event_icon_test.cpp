/*
 * Tests the icons of the home: which picture an icon takes, how its remaining time reads, what
 * name and badge it wears and what a tap on it opens. The first two tests feed plain values to one
 * function and compare the answers. The later ones run the game against the test server, wait
 * until the home has gone quiet, and then look at an icon or tap it. Where a test changes an event
 * row or the player's account, it does so before the icons are built or rebuilt, because the
 * change shows only from then on.
 */
#include <gmock/gmock.h>

#include "content/images/general_image_manager.h"
#include "core/time/game_timer.h"
#include "data/home/event_icon_manager.h"
#include "devserver/player/gacha_draws.h"
#include "engine/host/application.h"
#include "engine/text/text_layout.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/event_time_left.h"
#include "missions/entry.h"
#include "tests/home/home_test.h"

namespace {

// The order of choice is tried one level at a time. A row's own iconTexPath wins even over an
// event id, as the third case shows by giving both. Without a path, the Wanderling event id leads
// to the picture WN, and without either the app type decides. Sns has no picture name here, so
// what is left is the bare folder "AppIcon/".
TEST(AppIconCreatorTest, ARowsPictureIsItsOwnThenItsEventsThenItsApps) {
  using TAVRO::Network::HomeIcon;
  using TAVRO::SceneHome::UI::AppIconCreator;
  const struct {
    AppIconCreator::Slot row;
    std::string_view path;
  } cases[] = {
      {{.appType = HomeIcon::Quest}, "AppIcon/icon_app_Quest"},
      {{.appType = HomeIcon::Quest, .iconTexPath = "AppIcon/icon_app_Gacha"},
       "AppIcon/icon_app_Gacha"},
      {{.appType = HomeIcon::Wanderling,
        .iconTexPath = "AppIcon/icon_app_Quest",
        .eventId = TAVRO::Data::EventIconManager::WanderlingEventId},
       "AppIcon/icon_app_Quest"},
      {{.appType = HomeIcon::Wanderling,
        .eventId = TAVRO::Data::EventIconManager::WanderlingEventId},
       "AppIcon/icon_app_WN"},
      {{.appType = HomeIcon::Sns}, "AppIcon/"},
  };
  for (const auto& [row, path] : cases)
    EXPECT_EQ(AppIconCreator::PicturePathOf(row), path) << ToInt(row.appType);
}

class EventIconTest : public HomeTest {};

// The unit changes at 48 hours. Exactly 48 hours and 49 hours both read "2 days left", since whole
// days are counted and the rest is dropped. In the fifth case 46 hours and 3723 seconds remain,
// and 3723 seconds are 1:02:03, so the text is "47:02:03 left". The bounds differ: the start
// instant already counts as Release, while the end instant already counts as Close.
TEST_F(EventIconTest, TheRemainingTimeCountsDaysThenHoursMinutesAndSecondsThenEnds) {
  using TAVRO::Network::EventStatus;
  const DateTime start = DateTime(2026, 12, 1, 0, 0, 0);
  const DateTime end = DateTime(2026, 12, 10, 0, 0, 0);
  const struct {
    DateTime now;
    const char* text;
    EventStatus status;
  } cases[] = {
      {start - TimeSpan::FromSeconds(1), "Starts soon", EventStatus::Prerelease},
      {start, "9 days left", EventStatus::Release},
      {end - TimeSpan::FromHours(48), "2 days left", EventStatus::Release},
      {end - TimeSpan::FromHours(49), "2 days left", EventStatus::Release},
      {end - TimeSpan::FromHours(46) - TimeSpan::FromSeconds(3723), "47:02:03 left",
       EventStatus::Release},
      {end - TimeSpan::FromSeconds(1), "0:00:01 left", EventStatus::Release},
      {end, "Ended", EventStatus::Close},
      {end + TimeSpan::FromHours(5), "Ended", EventStatus::Close},
  };
  for (const auto& c : cases) {
    // The period goes in as a start and end pair and the current time as an argument, so no case
    // depends on the game's clock.
    const auto left = TAVRO::Home::DescribeTimeLeft({start, end}, c.now);
    EXPECT_EQ(left.text, c.text) << c.now.ToString();
    EXPECT_EQ(left.status, c.status) << c.text;
  }
}

TEST_F(EventIconTest, TheFestivalTakesTheEventSlotOfThePage) {
  ReachHome();
  WaitForSilence();
  // An icon can be looked at only with the app list open and turned to the page that holds it, so
  // these two calls come in this order.
  ShowAppList();
  ShowAppPageOf("Icon_Event");
  driver.WaitFor("Icon_Event");
  EXPECT_TRUE(driver.IsVisible(ByText("Starlit Festival")));
  // A web link has no period of its own, so its icon shows no remaining time.
  EXPECT_FALSE(TAVRO::Home::FindEventPeriod(101));
  Shot("home_event_icon");
}

TEST_F(EventIconTest, AnEventsPictureMayComeFromTheServerAndALongTitleIsCutToItsPlate) {
  using OrbisUtil::GeneralImageManager;
  using TAVRO::SceneHome::UI::AppIconCreator;
  // A picture that the server has and the game does not.
  const std::string served = "AppIcon/Event/icon_app_Event_ev207";
  ReachHome();
  WaitForSilence();
  // Requests still under way are let finish first, so that they cannot mix with the download this
  // test waits for.
  WaitForNetwork();
  EXPECT_EQ(AppIconCreator::CreateEventIconTexPath(101), "AppIcon/Event/icon_app_Event_ev101")
      << "the event folder, then the icon's own path";
  // This is the precondition of the whole test: if the game held the picture itself, nothing would
  // have to be downloaded and the wait below would prove nothing.
  ASSERT_FALSE(Resources::Load<Sprite>(served));
  const auto festival = TAVRO::Data::EventIconManager::GetIconData(101);
  // The stored row is changed in place, so the icons already on the home keep their old look until
  // the menus are rebuilt.
  festival->Data->icon = "icon_app_Event_ev207";
  festival->Data->title = "The Starlit Festival of the Lantern Theatre";
  Run(HomeSystem::Instance()->RebuildAppMenus());
  driver.WaitUntil([&] { return GeneralImageManager::IsInMemory(served); }, "the served picture");
  // The icon is fetched after the rebuild, as one taken earlier could belong to the old menus.
  const auto icon =
      TAVRO::SceneHome::UI::AppMenuManager::Instance()->GetIcon(TAVRO::Network::HomeIcon::Event);
  const auto picture = icon->transform()->Find("Button/Image_Icon_App")->GetComponent<Image>();
  // The icon takes the picture when its load step next runs, not with the download itself.
  driver.WaitUntil(
      [&] { return picture->sprite != Resources::Load<Sprite>("AppIcon/icon_app_Template"); },
      "the template's picture replaced");

  const auto label = icon->transform()->Find("Button/Text_Size/Text_AppName");
  const auto name = label->GetComponent<Text>();
  // The start and the end of the name are checked apart, because where the cut falls depends on
  // the font and the width of the plate.
  EXPECT_TRUE(name->text.starts_with("The Starlit")) << name->text;
  EXPECT_TRUE(name->text.ends_with("...")) << name->text;
  // The shortened name is laid out again with the label's own text settings and size. One line, no
  // wider than the label plus half a unit for rounding, shows that the cut was deep enough.
  const auto laid =
      engine::LayOutText(ToUtf16(name->text), name->GetSettings(label->rect().size()));
  EXPECT_EQ(laid.lines.size(), 1u);
  EXPECT_LE(laid.size.x, label->rect().size().x + 0.5f) << "cut to its plate";
  ShowAppList();
  ShowAppPageOf("Icon_Event");
  Shot("home_event_icon_served");
  // Clearing by the tag removes the picture only if it was stored under that tag, which is how the
  // test learns where it was kept.
  GeneralImageManager::ClearCacheByTag(std::string(AppIconCreator::kLoadTag));
  EXPECT_FALSE(GeneralImageManager::IsInMemory(served)) << "it is kept under the home's tag";
}

TEST_F(EventIconTest, AnIconsNameAnswersATapAsItsPictureDoes) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  ShowAppPageOf("Icon_Event");
  // The festival is a web link: its page, which this server serves, opens outside the game.
  driver.Tap(ByText("Starlit Festival"));
  driver.Frames(2);
  // Everything before the last "cdn/" of the content address is the server's root, under which its
  // web pages lie too.
  const std::string root = server.contentUrl().substr(0, server.contentUrl().rfind("cdn/"));
  EXPECT_THAT(Application::openedUrls(), ::testing::Contains(root + "web/festival?language_id=2"));
  // The page is asked of the server directly and in language 1, while the game asked in language
  // 2, so the Japanese title is expected here.
  const auto page = server.game().Handle({.path = "web/festival", .query = {{"language_id", "1"}}});
  EXPECT_EQ(page.status, devserver::kOk);
  EXPECT_THAT(page.body, ::testing::HasSubstr("星灯まつり"));
  driver.Tap(ByText("Past Events"));
  driver.WaitFor("EventList/Folder/Title");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable(ByText("Moonlit Masquerade"))) << "names in the list too";
  Shot("home_event_folder_opened_by_name");
}

/// The sample's gacha mode of free draws for a time.
constexpr int kFestivalFree = 5011;

TEST_F(EventIconTest, TheGachaIconAnnouncesFreeDrawsForATime) {
  // The test stops at the title so that the count of draws can be set back before GameStart leads
  // to the home and its badges.
  ReachTitle();
  // The sample account has drawn its festival's free draws; these are given back.
  OnServer(
      [](devserver::Call& call) { call.Get<devserver::GachaDraws>().Of(kFestivalFree).count = 0; });
  driver.Tap("GameStart");
  WaitForHome();
  WaitForSilence();
  driver.WaitFor("Icon_Gacha/Badge_Free");
  EXPECT_TRUE(driver.IsVisible(ByText("Free!")));
  EXPECT_FALSE(driver.IsVisible("Icon_Quest/Badge_Free")) << "only the gacha wears it";
  Shot("home_gacha_free_mark");
}

}  // namespace

namespace {

// Follows a tap from the icon to the option that the mission scene reads, and on to the list on
// the board.
TEST_F(EventIconTest, AMissionsIconOpensTheBoardAtItsMission) {
  // The sample's daily missions, an icon of the daily mission 1001.
  constexpr int kDailyMissions = 1001;
  ReachHome();
  WaitForSilence();
  ShowAppList();
  ShowAppPageOf(ByText("Daily Missions"));
  // Cleared first, so that an id left by an earlier opening cannot pass for the one this tap sets.
  TAVRO::SceneMission::SceneMission::option().mission_id = 0;
  driver.Tap(ByText("Daily Missions"));
  EXPECT_EQ(TAVRO::SceneMission::SceneMission::option().mission_id, kDailyMissions)
      << "the board is told the mission to open at";
  // The option is checked before the scene has loaded, since it is set by the tap. The list is
  // awaited last, as it can only appear inside the loaded scene.
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneMission); },
                   "the missions");
  driver.WaitFor("DailyScreen/List");
}

}  // namespace
