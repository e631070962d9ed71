// Claims that do not go as planned: the first visit's lesson, a refused claim, a claim that came
// too late, and leaving while one is in flight.
#include <gmock/gmock.h>

#include "data/tutorial/tutorial_manager.h"
#include "net/api/system.h"
#include "tests/missions/mission_test.h"

namespace {

using TAVRO::Network::TutorialType;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;

// Drives the mission board by taps through the first-visit lesson and through claims that are
// refused, late or stalled. The claim tests open the daily tab first, because Claim finds its
// button by order id on that list. A fault for info/receiveMission is set before the tap that
// sends the claim, and afterwards both the order's status and the screen are checked.
class MissionClaimTest : public MissionTest {
 protected:
  void OpenDaily() {
    OpenMissions();
    ShowTab("DailyTab", "DailyScreen/List");
  }
  void Claim(int orderId) { driver.Tap(fmt::format("Order{}/Claim", orderId)); }
};

TEST_F(MissionClaimTest, TheFirstVisitShowsTheLessonAndPassesItsStepToTheServer) {
  ReachAppList();
  // The step goes back to Start before the icon is tapped, because the lesson is expected as the
  // board opens.
  TutorialManager::SetTutorialStep(TutorialType::Mission, TutorialStep::Start, false);
  TapMissionIcon();
  driver.WaitFor(ByText("Missions are the theatre's to-do list."));
  driver.Seconds(0.5f);
  Shot("missions_lesson");
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.WaitFor(ByText("When an order is done, tap Claim"));
  // Forgetting here, on the last card, leaves only requests sent from the closing tap on to be
  // counted below.
  server.ForgetReceived();
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  ASSERT_GE(server.Count("system/stepTutorial"), 1);
  const auto step = server.LastBody<TAVRO::Network::Api::SystemStepTutorial>();
  EXPECT_EQ(step.tutorial_type, 10);
  EXPECT_EQ(step.tutorial_step, 1);
  EXPECT_TRUE(driver.IsTappable("DailyTab"));
}

// The refused claim ends without a dialog; what an earlier claim brought is not shown again.
TEST_F(MissionClaimTest, ARefusedClaimShowsNothingAndLeavesTheOrderToClaim) {
  OpenDaily();
  Claim(kDropByTheTheatre);
  driver.WaitFor(ByText("Received Coin×500."));
  WaitForNetwork();
  // Lets the first toast run out; otherwise its text could still be on screen when the check below
  // expects it gone.
  driver.Seconds(3);

  server.Fail("info/receiveMission", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Claim(kCheckOnTheCast);
  WaitForNetwork();
  driver.Seconds(2);
  EXPECT_FALSE(driver.IsVisible(ByText("Received Coin×500.")));
  EXPECT_FALSE(driver.IsVisible(ByText("Received Moon Bun×1.")));
  EXPECT_EQ(StatusOf(kCheckOnTheCast), 1);
  // An id left here would mean the refused claim still counts as in flight.
  EXPECT_TRUE(MissionApiManager::loadingOrderId().empty());
  ASSERT_TRUE(driver.IsTappable(fmt::format("Order{}/Claim", kCheckOnTheCast)))
      << "the board takes taps and the order can be claimed";

  // Recover is not called first, so this claim succeeds only if the fault above was used up by one
  // request.
  Claim(kCheckOnTheCast);
  driver.WaitFor(ByText("Received Moon Bun×1."));
  WaitForNetwork();
  EXPECT_EQ(StatusOf(kCheckOnTheCast), 2);
}

TEST_F(MissionClaimTest, AClaimTooLateShowsTheTimeOverDialogAndRebuilds) {
  OpenDaily();
  server.Fail("info/receiveMission",
              Fault::Reply(R"({"api_status":{"api_status":1},"mission_result":{"is_ok":2}})"));
  Claim(kDropByTheTheatre);
  driver.WaitFor(ByText("The time to claim this reward has ended."));
  Shot("missions_time_over");
  EXPECT_EQ(StatusOf(kDropByTheTheatre), 2) << "the claim still marks it";
  driver.Tap(ByText("OK"));
  driver.WaitUntilGone(ByText("The time to claim this reward has ended."));
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("DailyTab"));
}

// The player is still told what the claim brought, as the board goes.
TEST_F(MissionClaimTest, LeavingDuringAClaimWaitsForItsReplyAndStillToastsIt) {
  OpenDaily();
  // The reply is held until Recover, so the tap on Home falls inside the claim.
  server.Fail("info/receiveMission", Fault::Stall());
  Claim(kDropByTheTheatre);
  driver.Frames(5);
  driver.Tap("Header/HeaderCommon/Home");
  // Gives the board time to close, so that finding it still there means something.
  driver.Seconds(1);
  EXPECT_TRUE(SceneMission::Instance()) << "the board waits for the reply";
  server.Recover();
  driver.WaitFor(ByText("Received Coin×500."));
  driver.WaitUntil([] { return !SceneMission::Instance(); }, "the board to close");
  EXPECT_TRUE(MissionApiManager::loadingOrderId().empty());
  EXPECT_EQ(StatusOf(kDropByTheTheatre), 2);
}

}  // namespace
