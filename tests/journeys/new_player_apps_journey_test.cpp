// A new player's first visit to each app of the home, by taps, straight after the first run: the
// app opens from its icon, its lesson is met and read where it has one, the app's own screen
// shows, the server holds the lesson as read where the app records it, and the back key leads
// home again. Each visit starts from the save the first run leaves behind.
#include <gmock/gmock.h>

#include <set>
#include <span>
#include <vector>

#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "data/tutorial/tutorial_step.h"
#include "devserver/player/tutorials.h"
#include "home/icons/app_menu_manager.h"
#include "tests/journeys/journey_test.h"

namespace NewPlayerAppsJourney {
namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Network::TutorialType;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;

/// Where a tap on a lesson's message lands: anywhere goes on.
constexpr Vec2 kScreenMiddle{960, 540};

/// One app of the home, as a new player meets it.
struct AppVisit {
  /// The case's name.
  const char* app;
  /// The icon's name; in a folder, the name under it.
  const char* icon;
  SceneId scene;
  /// What only the app's own screen shows.
  const char* landmark;
  /// Where the app records its first-visit lesson, and the step it records; None for an app
  /// without one.
  TutorialType lesson = TutorialType::None;
  TutorialStep read = TutorialStep::Start;
  /// What the lesson points a finger at, first things first.
  std::span<const char* const> pointedAt = {};
  /// The folder of the app list that holds the icon; none for an icon of its own.
  const char* folder = nullptr;
};

// The chat's lesson points at the room the player only looks into.
constexpr const char* kPeekedRoom[] = {"Rooms/Viewport/Content/Room4"};

const AppVisit kApps[] = {
    {"Quest", "Icon_Quest", SceneId::SceneQuest, "QuestCanvas/Screen"},
    {"Gacha", "Icon_Gacha", SceneId::SceneGacha, "Gacha"},
    {"Cards", "Icon_Card", SceneId::SceneContacts, "Contacts", TutorialType::Contact,
     TutorialStep::EndIntroTutorial},
    {"Chat", "Icon_Chat", SceneId::SceneChat, "Chat", TutorialType::PeekChat, TutorialStep::End,
     kPeekedRoom},
    {"Phone", "Icon_Phone", SceneId::ScenePhone, "Phone"},
    {"CardStory", "Icon_Cardstory", SceneId::SceneCardStory, "CardStory"},
    {"Missions", "Icon_Todo", SceneId::SceneMission, "Mission/Board", TutorialType::Mission,
     TutorialStep(1)},
    {"Shop", "Icon_Shop", SceneId::SceneShop, "Shop", TutorialType::Shop,
     TutorialStep::AdvPrologue},
    {"Wardrobe", "Icon_Vestaire", SceneId::SceneVestaire, "Vestaire", TutorialType::Vestaire,
     TutorialStep::EndIntroTutorial},
    {"Jobs", "Icon_Jobs", SceneId::SceneJOBS, "Jobs", TutorialType::Job,
     TutorialStep::EndIntroTutorial},
    {"Mail", "Icon_Mail", SceneId::ScenePost, "Post"},
    {"PastEvents",
     "Journeys",
     SceneId::SceneWanderling,
     "Wanderling",
     TutorialType::Revival,
     TutorialStep::AdvPrologue,
     {},
     "Icon_Eventlist"},
    {"Umbracast", "Icon_Umbracast", SceneId::SceneUmbracast, "Umbracast/List",
     TutorialType::Umbracast, TutorialStep::AdvPrologue},
    {"RoomDate", "Icon_RoomDate", SceneId::SceneHomeDate, "DateMap/MapUI"},
    {"ShortVideos", "Icon_Flickreel", SceneId::SceneGlintly, "Glintly/Tabs"},
    {"WeeklyQuest", "Icon_Weekquest", SceneId::SceneDailyQuest, "WeekQuest/Map",
     TutorialType::WeekQuest, TutorialStep::AdvPrologue},
};

// The visits whose screen offers no quick-launch bar: the quest map offers it only once a chapter
// has been chosen or a part prepared, the chat's lesson ends in the room it points at, the room
// date keeps the screen to the date, and the short videos stand upright, where the bar has no
// place.
const std::set<std::string> kWithoutBar = {"Quest", "Chat", "RoomDate", "ShortVideos"};

// Icons of the home that open no app of their own: the events' (covered by their own journeys),
// and the social feed's, whose tap only makes its sound.
const std::set<std::string> kNotApps = {"Icon_Event", "Icon_Sns"};

class NewPlayerAppsJourneyTest : public JourneyTest {
 protected:
  /// The home at rest as the first run leaves it: the first-run tutorial, the quest's and the
  /// home's lessons over, every app's own lesson still to come.
  void ComeHomeAfterTheFirstRun() {
    ComeHome(SampleAccount::AtStep(SampleAccount::kPrologueEnd), [this] {
      OnServer([](devserver::Call& call) {
        auto& tutorials = call.Get<devserver::Tutorials>();
        tutorials.Set(TutorialType::Quest, ToInt(TutorialStep::End));
        tutorials.Set(TutorialType::Home, ToInt(TutorialStep::EndIntroTutorial));
        tutorials.Set(TutorialType::HomeExtension, ToInt(TutorialStep::End));
      });
    });
  }

  void Open(const AppVisit& visit) {
    if (visit.folder) {
      OpenFromTheFolder(visit.folder, visit.icon);
    } else {
      OpenFromTheAppList(visit.icon);
    }
    driver.WaitUntil([&] { return SceneManager::IsLoaded(visit.scene); }, visit.app);
  }

  /// Until the app's lesson is over in the client: its cards turned, its messages tapped on and
  /// what it points at tapped.
  void MeetTheLesson(const AppVisit& visit) {
    for (int frame = 0; frame < kFramesForAStep; ++frame) {
      if (!TutorialManager::IsTutorial(visit.lesson, TutorialStep::Start)) return;
      if (driver.IsVisible("Modal_Tutorial/Card")) {
        ReadTheLesson();
      } else if (driver.IsVisible("Message_Tutorial/Box")) {
        driver.TapAt(kScreenMiddle);
        taps_.emplace_back("the lesson's message");
        driver.Seconds(0.3f);
      } else if (!TapFirstOf(visit.pointedAt)) {
        driver.Frames();
      }
    }
    FAIL() << Situation(fmt::format("the end of the {} lesson", visit.app));
  }
};

class FirstVisitTest : public NewPlayerAppsJourneyTest,
                       public ::testing::WithParamInterface<AppVisit> {};

TEST_P(FirstVisitTest, OpensFromTheHomeWithItsLessonAndLeadsBack) {
  const AppVisit& visit = GetParam();
  ComeHomeAfterTheFirstRun();
  ASSERT_NO_FATAL_FAILURE(Open(visit));
  if (visit.lesson == TutorialType::None) {
    EXPECT_FALSE(driver.IsVisible("Modal_Tutorial")) << "an app without a lesson";
  } else {
    ASSERT_NO_FATAL_FAILURE(MeetTheLesson(visit));
  }
  WaitForApp(visit.scene, visit.app);
  EXPECT_EQ(SceneManager::CurrentSceneId(), visit.scene);
  EXPECT_TRUE(driver.IsVisible(visit.landmark)) << Situation("the app's own screen");
  EXPECT_EQ(driver.IsVisible("Launcher/LauncherButton"), !kWithoutBar.contains(visit.app))
      << "the quick-launch button";
  Shot(fmt::format("journey_first_visit_{}", visit.app));
  if (visit.lesson != TutorialType::None)
    EXPECT_EQ(ServerLessonStep(visit.lesson), ToInt(visit.read))
        << "the lesson read, on the server";
  GoHome();
}

INSTANTIATE_TEST_SUITE_P(EveryApp, FirstVisitTest, ::testing::ValuesIn(kApps),
                         [](const auto& info) { return std::string(info.param.app); });

// The cases above are every app the home offers a player at the end of the first run.
TEST_F(NewPlayerAppsJourneyTest, TheVisitsCoverEveryAppOfTheHome) {
  ComeHomeAfterTheFirstRun();
  std::set<std::string> visited;
  for (const AppVisit& visit : kApps) visited.insert(visit.folder ? visit.folder : visit.icon);
  for (const auto& icon : TAVRO::SceneHome::UI::AppMenuManager::Instance()->Icons()) {
    const std::string& name = icon->gameObject()->name;
    EXPECT_TRUE(visited.contains(name) || kNotApps.contains(name)) << name << " is not visited";
  }
}

}  // namespace
}  // namespace NewPlayerAppsJourney
