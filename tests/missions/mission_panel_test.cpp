// The panel screen: the beginner tab's two missions as pages, by taps against the local server.
#include <gmock/gmock.h>

#include "engine/anim/particle_system.h"
#include "missions/screens/mission_panel_list_ui.h"
#include "missions/screens/mission_screen_to_panel_ui.h"
#include "tests/missions/mission_test.h"

namespace {

using TAVRO::SceneMission::MissionPanelListUI;
using TAVRO::SceneMission::MissionScreenToPanelUI;

// The sample's beginner tab: two panel missions.
constexpr int kNewStageManager = 2001;
// Second page of the tab, locked while the mission before it has orders left to receive.
constexpr int kCurtainCall = 2002;
constexpr int kArriveInVesper = 200101;    // Done by the login; 50 Nocta.
constexpr int kLookOverTheBoard = 200104;  // Done by the login; 300 coins.

class MissionPanelTest : public MissionTest {
 protected:
  // Looks the screen up afresh on each call and gives null while no PanelScreen exists, so a board
  // opened again is found without a stale reference.
  static Ref<MissionScreenToPanelUI> Screen() {
    const Ref<GameObject> screen = GameObject::Find("PanelScreen");
    return screen ? screen->GetComponent<MissionScreenToPanelUI>() : nullptr;
  }
  // Needs the panel screen to exist, since Screen() is used unchecked; null means no page belongs
  // to that mission.
  static Ref<MissionPanelListUI> PanelOf(int missionId) {
    for (const auto& panel : Screen()->Panels()) {
      if (panel->missionId() == missionId) return panel;
    }
    return nullptr;
  }
};

// The first beginner mission shows the sparkle, its picture on that copy's material alone.
TEST_F(MissionPanelTest, TheMissionsEffectShowsItsPictureOnItsOwnMaterial) {
  OpenMissions();
  driver.WaitFor("PanelScreen/PanelArea");
  const auto shown = Screen()->GetComponentsInChildren<ParticleSystem>(false);
  ASSERT_EQ(shown.size(), 1u);
  const Ref<ParticleSystem> sparkle = shown.front();
  // The picture may arrive after the screen does, and the material is tested first because it too
  // may not be there yet.
  driver.WaitUntil([&] { return sparkle->material && sparkle->material->mainTexture; },
                   "the sparkle's picture");
  EXPECT_EQ(sparkle->material->mainTexture->width(), 64);
  // Were the picture set on a material shared with the template, it would show up here as well.
  const Ref<ParticleSystem> kept =
      Resources::Load<GameObject>("Mission/MissionEffectSparkle")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(kept->material && kept->material->mainTexture) << "the template keeps no picture";
}

TEST_F(MissionPanelTest, TheBeginnerPagesLockInTurnAndShowTheirOwnMission) {
  OpenMissions();
  driver.WaitFor("PanelScreen/PanelArea");
  driver.Seconds(1);
  Shot("missions_panel");
  ASSERT_TRUE(Screen());
  EXPECT_EQ(Screen()->MaxPage(), 2);
  // Pages count from 1, so page 1 of 2 is the New Stage Manager mission, 2001.
  EXPECT_EQ(Screen()->Page(), 1) << "the first page with an order still to receive";
  EXPECT_EQ(Board()->GetNowMissionId(), kNewStageManager);
  EXPECT_FALSE(PanelOf(kNewStageManager)->IsLocked());
  EXPECT_TRUE(PanelOf(kCurtainCall)->IsLocked()) << "the page before still has work";
  EXPECT_TRUE(driver.IsVisible(ByText("Arrive in Vesper")));

  driver.Tap("PanelScreen/PanelRight");
  driver.Seconds(1.5f);
  Shot("missions_panel_page2");
  EXPECT_EQ(Screen()->Page(), 2);
  EXPECT_EQ(Board()->GetNowMissionId(), kCurtainCall) << "the page's own mission";
  // The panel's object name ends in its mission id, here kCurtainCall.
  EXPECT_TRUE(driver.IsVisible("PanelScreen/PanelArea/Panels/Panel2002/Lock"));
  EXPECT_TRUE(driver.IsTappable("PanelScreen/PanelLeft")) << "the board takes taps again";

  // A swipe to the right shows the previous page.
  driver.Drag("PanelScreen/PanelArea", Vec2(400, 0));
  // Lets the page finish turning before the page number and the board's mission are compared.
  driver.Seconds(1.5f);
  EXPECT_EQ(Screen()->Page(), 1);
  EXPECT_EQ(Board()->GetNowMissionId(), kNewStageManager);
}

TEST_F(MissionPanelTest, ClaimingACellMarksItReceivedInPlace) {
  OpenMissions();
  driver.WaitFor("PanelScreen/PanelArea");
  driver.Seconds(1);
  // Clears earlier requests so that the count of exactly one claim below belongs to this tap.
  server.ForgetReceived();
  driver.Tap("Panel2001/Cells/Cell1/Claim");
  driver.WaitFor(ByText("Received Nocta×50."));
  WaitForNetwork();
  driver.Seconds(1.5f);
  EXPECT_EQ(StatusOf(kArriveInVesper), 2);
  EXPECT_EQ(server.Count("info/receiveMission"), 1);
  // Order 200104 is still at status 1, unclaimed, so the mission is not finished and the page does
  // not move on.
  EXPECT_EQ(Screen()->Page(), 1) << "the panel still has orders to do";
  EXPECT_TRUE(driver.IsVisible("Panel2001/Cells/Cell1/Disable"));
  // The other finished order stays claimable: tapping one cell receives that order alone.
  EXPECT_EQ(StatusOf(kLookOverTheBoard), 1);

  // On the board opened again, the cell keeps its stamp.
  driver.Tap("Mission/Header/TitleBar/BackApp");
  // The old board has to be gone before the new one opens, or the lookups by name below could find
  // the old panel.
  driver.WaitUntil([] { return !SceneMission::Instance(); }, "the board to close");
  SettleApps();
  ShowAppList();
  ShowAppPageOf("Icon_Todo");
  TapMissionIcon();
  WaitForBoard();
  Shot("missions_panel_reopened");
  const Ref<Transform> cell = GameObject::Find("Panel2001")->transform()->Find("Cells/Cell1");
  // activeInHierarchy also requires every parent of the stamp to be active, so a stamp under a
  // hidden StampRoot would fail here.
  EXPECT_TRUE(cell->Find("StampRoot/Stamp")->gameObject()->activeInHierarchy());
}

}  // namespace
