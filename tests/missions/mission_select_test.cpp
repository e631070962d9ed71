// The chain and character screens, and go-buttons that leave the board and come back.
#include <gmock/gmock.h>

#include "data/quests/scene_option.h"
#include "jobs/scene_jobs.h"
#include "missions/items/mission_select_item_ui.h"
#include "missions/screens/mission_selector_screen_ui.h"
#include "tests/missions/mission_test.h"

namespace {

using TAVRO::SceneMission::MissionSelectorScreenUI;

constexpr int kRegular = 3001;    // Chains of quest clears.
constexpr int kCollector = 3002;  // Chains of draws and cards.
constexpr int kCardYouLack = 300204;
constexpr int kThirtyParts = 300103;  // In progress; its target is part 1-4.
constexpr int kPartOneFour = 1104;
constexpr int kOddJobs = 3003;  // One order for each app it leads to.
constexpr int kAJob = 300305;
constexpr int kAurend = 4001;
constexpr int kCorvash = 4002;

class MissionSelectTest : public MissionTest {
 protected:
  static Ref<MissionSelectorScreenUI> ScreenNamed(const std::string& name) {
    const Ref<GameObject> screen = GameObject::Find(name);
    return screen ? screen->GetComponent<MissionSelectorScreenUI>() : nullptr;
  }
};

TEST_F(MissionSelectTest, TheChainTabPicksItsFirstMissionAndASelectorShowsAnother) {
  OpenMissions();
  ShowTab("ChainTab", "ChainScreen/List");
  driver.Seconds(0.5f);
  Shot("missions_chain");
  EXPECT_EQ(Board()->GetNowMissionId(), kRegular);
  EXPECT_TRUE(driver.IsVisible(ByText("Clear a part")));
  EXPECT_FALSE(driver.IsTappable(fmt::format("Select{}", kRegular))) << "already picked";

  driver.Tap(fmt::format("Select{}", kCollector));
  driver.Seconds(0.5f);
  EXPECT_EQ(Board()->GetNowMissionId(), kCollector);
  EXPECT_TRUE(driver.IsVisible(ByText("Draw two hundred times")));

  // A card the player lacks opens where to get it, and the board stays.
  driver.Drag("ChainScreen/List", Vec2(0, 500));
  driver.Seconds(1);
  driver.Tap(fmt::format("Order{}/Go", kCardYouLack));
  driver.WaitFor("Modal_HowToGet_Card");
  EXPECT_TRUE(SceneMission::Instance());
}

TEST_F(MissionSelectTest, TheCharacterTabShowsOneSlotPerCharacterInIdOrder) {
  OpenMissions();
  ShowTab("CharaTab", "CharaScreen/List");
  driver.Seconds(0.5f);
  Shot("missions_chara");
  const auto screen = ScreenNamed("CharaScreen");
  ASSERT_TRUE(screen);
  EXPECT_EQ(Board()->GetNowMissionId(), kAurend);
  EXPECT_TRUE(driver.IsVisible(fmt::format("Select{}", kCorvash)));
  driver.Tap(fmt::format("Select{}", kCorvash));
  driver.Seconds(0.5f);
  EXPECT_EQ(Board()->GetNowMissionId(), kCorvash);
}

// From a daily order to the gacha: the gacha's back brings the board back on that mission, with
// the tabs asked for again; a later plain opening shows the default tab.
TEST_F(MissionSelectTest, BackFromTheGachaAGoButtonOpenedReopensTheBoardOnItsMission) {
  OpenMissionsWithoutDrawsToday();
  ShowTab("DailyTab", "DailyScreen/List");
  driver.Drag("DailyScreen/List", Vec2(0, 500));
  driver.Seconds(1);
  driver.Tap(fmt::format("Order{}/Go", kDraw));
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha");
  EXPECT_TRUE(TAVRO::SceneGacha::SceneGacha::IsFromMission());
  driver.WaitFor("GachaHeader/BackApp");
  driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                   "the gacha to open");
  WaitForNetwork();
  driver.Seconds(2);
  server.ForgetReceived();
  driver.Tap("GachaHeader/BackApp");
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha to go");
  WaitForBoard();
  EXPECT_EQ(Board()->GetNowMissionId(), 1001);
  EXPECT_GE(server.Count("info/getMissionTabList"), 1);
  EXPECT_EQ(SceneMission::option().mission_id, 0);
}

// A part's go-button boots the quest map at that part; the map's back leads to the board on the
// mission it left from, with the tabs asked for again.
TEST_F(MissionSelectTest, APartsGoButtonOpensTheQuestMapWhoseBackReopensTheBoard) {
  using OrbisUtil::Scene::SceneManager;
  OpenMissions();
  ShowTab("ChainTab", "ChainScreen/List");
  driver.Drag("ChainScreen/List", Vec2(0, 500));
  driver.Seconds(1);
  driver.Tap(fmt::format("Order{}/Go", kThirtyParts));
  EXPECT_EQ(TAVRO::SceneQuest::Option().questBootInfo.bootPartID, kPartOneFour);
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneQuest); }, "the quest map");
  SettleApps();
  EXPECT_EQ(SceneMission::option().back_mission_Id, kRegular);
  driver.WaitUntil([&] { return driver.IsTappable("QuestHeader/BackApp"); }, "the map's header");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(ByText("Missions"))) << "its back names the board";
  server.ForgetReceived();
  driver.Tap("QuestHeader/BackApp");
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneQuest); }, "the map to go");
  WaitForBoard();
  EXPECT_EQ(Board()->GetNowMissionId(), kRegular);
  EXPECT_GE(server.Count("info/getMissionTabList"), 1);
}

// A job mission's go-button opens the jobs app, told that the missions sent it.
TEST_F(MissionSelectTest, AJobsGoButtonOpensTheJobsApp) {
  OpenMissions();
  ShowTab("ChainTab", "ChainScreen/List");
  driver.Tap(fmt::format("Select{}", kOddJobs));
  driver.Seconds(0.5f);
  driver.Drag("ChainScreen/List", Vec2(0, 500));
  driver.Seconds(1);
  driver.Tap(fmt::format("Order{}/Go", kAJob));
  driver.WaitUntil([] { return static_cast<bool>(TAVRO::SceneJOBS::SceneJOBS::Instance()); },
                   "the jobs app");
  EXPECT_TRUE(TAVRO::SceneJOBS::SceneJOBS::IsFromMission());
}

}  // namespace
