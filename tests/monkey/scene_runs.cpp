#include "tests/monkey/scene_runs.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "devserver/player/login_bonuses.h"
#include "devserver/player/wallet.h"
#include "engine/render/screen.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "quest/scene/scene_quest.h"
#include "tests/monkey/monkey_test.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneQuest::QuestState;

// Parts of the sample's first chapter: the fifth a story alone, the fourth a dance battle between
// two stories, the seventh a battle played as a rhythm song.
constexpr int kStoryPart = 1105, kStoryBattlePart = 1104, kSongPart = 1107;
// AP for a battle part's start however much of it the run's own play has spent.
constexpr int kApHeld = 999;
// The lantern festival, second in the event folder, and its box gacha's tokens.
constexpr int kFestivalPlace = 2, kFestivalTokens = 1610, kTokensHeld = 100000;

// Drags across a chapter's map, each of a third of the screen, and the glide after each.
constexpr int kMostMapDrags = 8;
constexpr float kMapDragPixels = 640, kSecondsForTheMapToGlide = 1;

// Seconds from the title to the login bonuses, past an offer to resume.
constexpr int kMostStepsToTheBonuses = 30;

// The layouts' size, and how far an app's picture in the event folder sits above its name.
constexpr float kLayoutWidth = 1920, kLayoutHeight = 1080, kNameToPicture = 120;

bool Loaded(SceneId scene) { return SceneManager::IsLoaded(scene); }

void AtTheTitle(MonkeyTest& test) { test.ReachTitle(); }

void AtTheLoginBonuses(MonkeyTest& test) {
  // A new day's bonuses are paid on the way to the home.
  test.ReachTitle();
  test.OnServer(
      [](devserver::Call& call) { call.Get<devserver::LoginBonusProgress>().invited.clear(); });
  test.server.game().AdvanceClock(TimeSpan::FromDays(1));
  test.Tap("GameStart");
  // Play stopped partway is offered first, and turned down.
  for (int step = 0; step < kMostStepsToTheBonuses && !Loaded(SceneId::SceneLogin); ++step) {
    if (!test.DeclineResume()) test.driver.Seconds(1);
  }
  test.driver.WaitUntil([] { return Loaded(SceneId::SceneLogin); }, "the login bonuses");
}

void InTheOptions(MonkeyTest& test) {
  test.Tap("HomeHeader/Counters/Option");
  test.WaitForScene(SceneId::SceneOption);
}

void InThePastEvents(MonkeyTest& test) {
  test.TapAppIcon("Icon_Eventlist");
  test.driver.WaitFor("EventList/Folder/Title");
  // The app's picture, which takes the tap, sits above its name: 120 units up in the layout.
  const float scale = std::min(static_cast<float>(Screen::width()) / kLayoutWidth,
                               static_cast<float>(Screen::height()) / kLayoutHeight);
  const Vec2 name =
      test.driver.Locate(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_APP_WANDERLING")));
  test.driver.TapAt(name + Vec2(0, kNameToPicture * scale));
  test.WaitForScene(SceneId::SceneWanderling);
}

void InAStory(MonkeyTest& test) {
  test.OpenQuestMap();
  test.TapQuestPart(kStoryPart);
  test.driver.WaitUntil([] { return Loaded(SceneId::SceneAdv); }, "the story");
}

void InADanceBattle(MonkeyTest& test) {
  test.SetServerCount(devserver::kApItemId, kApHeld);
  test.OpenQuestMap();
  test.StartQuestPart(kStoryBattlePart);
  test.ReadUntil([] { return Loaded(SceneId::SceneBattle); }, "the dance battle");
}

void InARhythmSong(MonkeyTest& test) {
  test.SetServerCount(devserver::kApItemId, kApHeld);
  test.OpenQuestMap();
  test.StartQuestPart(kSongPart);
  test.driver.WaitUntil([] { return Loaded(SceneId::SceneRhythmGame); }, "the rhythm game");
}

void InARoomDate(MonkeyTest& test) {
  test.OpenApp("Icon_RoomDate", SceneId::SceneHomeDate);
  test.Tap("Pin103");
  test.driver.WaitUntil([] { return Loaded(SceneId::room000_00) || Loaded(SceneId::room000_01); },
                        "the room");
}

void InTheBoxGacha(MonkeyTest& test) {
  test.SetServerCount(kFestivalTokens, kTokensHeld);
  test.OpenQuestMap();
  test.Tap("EventButtonControl/EventButton");
  test.Tap(fmt::format("Button_S_App_Quest_{}/EventButton", kFestivalPlace));
  test.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("EVENT_TOP_BOXGACHA_GO_BUTTON")));
  test.driver.WaitUntil([] { return Loaded(SceneId::SceneBoxGacha); }, "the box gacha");
}

const SceneRun kRuns[] = {
    {"Title", {SceneId::SceneTitle}, true, nullptr, &AtTheTitle},
    {"LoginBonus", {SceneId::SceneLogin}, true, nullptr, &AtTheLoginBonuses},
    {"Home", {SceneId::SceneHomeNew}},
    {"Chat", {SceneId::SceneChat}, false, "Icon_Chat/Button"},
    {"Phone", {SceneId::ScenePhone}, false, "Icon_Phone/Button"},
    {"Cards", {SceneId::SceneContacts}, false, "Icon_Card"},
    {"CardStories", {SceneId::SceneCardStory}, false, "Icon_Cardstory"},
    {"Gacha", {SceneId::SceneGacha}, false, "Icon_Gacha"},
    {"BoxGacha", {SceneId::SceneBoxGacha}, false, nullptr, &InTheBoxGacha},
    {"Jobs", {SceneId::SceneJOBS}, false, "Icon_Jobs"},
    {"Mail", {SceneId::ScenePost}, false, "Icon_Mail"},
    {"Missions", {SceneId::SceneMission}, false, "Icon_Todo"},
    {"Shop", {SceneId::SceneShop}, false, "Icon_Shop"},
    {"Wardrobe", {SceneId::SceneVestaire}, false, "Icon_Vestaire"},
    {"Umbracast", {SceneId::SceneUmbracast}, false, "Icon_Umbracast"},
    {"Glintly", {SceneId::SceneGlintly}, false, "Icon_Flickreel"},
    {"PastEvents", {SceneId::SceneWanderling}, false, nullptr, &InThePastEvents},
    {"WeeklyQuest", {SceneId::SceneDailyQuest}, false, "Icon_Weekquest"},
    {"Options", {SceneId::SceneOption}, false, nullptr, &InTheOptions},
    {"QuestMap",
     {SceneId::SceneQuest},
     false,
     nullptr,
     [](MonkeyTest& test) { test.OpenQuestMap(); }},
    {"Story", {SceneId::SceneAdv}, false, nullptr, &InAStory},
    {"DanceBattle", {SceneId::SceneBattle}, false, nullptr, &InADanceBattle},
    {"RhythmSong", {SceneId::SceneRhythmGame}, false, nullptr, &InARhythmSong},
    {"DateMap", {SceneId::SceneHomeDate}, false, "Icon_RoomDate"},
    {"RoomDate", {SceneId::room000_00, SceneId::room000_01}, false, nullptr, &InARoomDate},
};

}  // namespace

std::span<const SceneRun> SceneRuns() { return kRuns; }

void MonkeyTest::OpenQuestMap() {
  OpenApp("Icon_Quest", SceneId::SceneQuest);
  driver.WaitUntil(
      [] {
        const Ref<GameObject> root = GameObject::Find("SceneQuest");
        const auto map = root ? root->GetComponent<TAVRO::SceneQuest::SceneQuest>() : nullptr;
        return map && map->CurrentState() == QuestState::MAIN && !map->IsSequenceChange() &&
               EventSystemInstance::Enabled();
      },
      "the quest map");
}

void MonkeyTest::TapQuestPart(int partId) {
  const auto panel = TAVRO::SceneQuest::Coma::ComaDataManager::Instance()->ComaOf(partId);
  ASSERT_TRUE(panel) << "no panel for " << partId;
  const std::string name = panel->gameObject()->name;
  // The map opens on the part played last, which random play may have left far from this one: it
  // is dragged along until the panel shows, one way and then the other.
  for (const float way : {-1.0f, 1.0f}) {
    for (int drag = 0; drag < kMostMapDrags && !driver.IsTappable(name); ++drag) {
      driver.Drag("MapCanvas/MapScroll", Vec2(way * kMapDragPixels, 0));
      driver.Seconds(kSecondsForTheMapToGlide);
    }
  }
  Tap(name);
}

void MonkeyTest::StartQuestPart(int partId) {
  TapQuestPart(partId);
  Tap("Page1/Next");
  Tap("Page2/Side/Start");
}
