// The free AP hours: which window holds a time and whether its AP was taken, then the tab's claim
// by taps against the local server, whose windows are 12-13, 18-19 and 22-2 o'clock local time.
#include "missions/screens/mission_time_limit.h"

#include <gmock/gmock.h>

#include "tests/missions/mission_test.h"

namespace {

using TAVRO::Network::Response::TimeWindow;
using TAVRO::SceneMission::CheckTimeLimit;

/// Today's local midnight, `days` later, at hh:mm.
DateTime At(int days, int hour, int minute = 0) {
  // The hours are added to a bare date, so a case doesn't depend on the time of day the test runs:
  // At(1, 0, 1) is 00:01 tomorrow.
  return DateTime::Now().Date().AddDays(days).AddHours(hour).AddMinutes(minute);
}
/// A window as the server sends it: start and end on one date.
Shared<TimeWindow> Window(int startHour, int endHour) {
  // For 22 to 2 the end comes out twenty hours before the start, which is how a window running
  // over midnight looks to CheckTimeLimit.
  return MakeShared<TimeWindow>(
      {.start_time = At(0, startHour).ToString(), .end_time = At(0, endHour).ToString()});
}

// One row of the table: windows as pairs of start and end hour, the present time, the last claim,
// and the two answers expected for them.
struct TimeCase {
  const char* what;
  std::vector<std::pair<int, int>> windows;
  DateTime now;
  DateTime lastGet;
  bool open;
  bool taken;
};

// The rows for 22 to 2 show why comparing dates isn't enough. At 01:00 a claim from 23:30 the
// evening before belongs to the window still running, so it counts as taken. At 23:00 a claim from
// 01:30 on the same date belongs to the window that ended at 2, so it doesn't.
TEST(MissionTimeLimitTest, AWindowIsOpenAndTakenByItsLocalHours) {
  const DateTime never = DateTime::MinValue();
  const std::vector<TimeCase> cases = {
      {"taken earlier in this window",
       {{12, 13}, {18, 19}},
       At(0, 12, 30),
       At(0, 12, 5),
       true,
       true},
      {"the next window of the day",
       {{12, 13}, {18, 19}},
       At(0, 18, 10),
       At(0, 12, 5),
       true,
       false},
      {"between windows", {{12, 13}, {18, 19}}, At(0, 15), At(0, 12, 5), false, false},
      {"the same window yesterday", {{12, 13}}, At(1, 12, 30), At(0, 12, 5), true, false},
      {"never taken", {{12, 13}}, At(0, 12, 30), never, true, false},
      {"past midnight, taken last evening", {{22, 2}}, At(1, 1), At(0, 23, 30), true, true},
      {"this evening, taken this morning", {{22, 2}}, At(0, 23), At(0, 1, 30), true, false},
      {"this morning, taken this morning", {{22, 2}}, At(0, 1, 45), At(0, 1, 30), true, true},
      {"open at 23:59", {{22, 2}}, At(0, 23, 59), never, true, false},
      {"open at 00:01", {{22, 2}}, At(1, 0, 1), never, true, false},
      {"shut at 03:00", {{22, 2}}, At(1, 3), never, false, false},
      {"equal ends hold every hour", {{10, 10}}, At(0, 4), never, true, false},
  };
  for (const TimeCase& c : cases) {
    std::vector<Shared<TimeWindow>> windows;
    for (const auto& [start, end] : c.windows) windows.push_back(Window(start, end));
    // When no window holds the time, `taken` is expected false even if there was a claim earlier
    // that day, as in the row at 15:00.
    const auto state = CheckTimeLimit(windows, c.now, c.lastGet);
    EXPECT_EQ(state.open, c.open) << c.what;
    EXPECT_EQ(state.taken, c.taken) << c.what;
  }
}

class MissionTimeLimitBoardTest : public MissionTest {
 protected:
  /// Moves the server's clock on to the next local hh:30.
  void ClockTo(int hour) {
    // The windows are in local hours, so the clock is converted before its date is taken; another
    // zone's midnight would shift the target.
    const DateTime now = TestClockNow().ToLocalTime();
    DateTime target = now.Date().AddHours(hour).AddMinutes(30);
    // The clock only goes forward. ClockTo(12) at 09:00 moves three and a half hours on, while at
    // 12:30 or later it goes to 12:30 tomorrow.
    if (target <= now) target = target.AddDays(1);
    server.game().AdvanceClock(target - now);
  }
};

TEST_F(MissionTimeLimitBoardTest, TheFreeApIsCollectedOncePerWindow) {
  // The clock is set before the board opens, so that the lists it loads already belong to 12:30,
  // inside the first window.
  ClockTo(12);
  OpenMissions();
  ScrollTabsDown();
  ShowTab("LimitedTab", "LimitedScreen/Card/Claim");
  driver.Seconds(0.5f);
  Shot("missions_time_limit");
  EXPECT_TRUE(driver.IsVisible(ByText("12:00 – 13:00")));
  EXPECT_TRUE(driver.IsVisible(ByText("22:00 – 2:00")));
  EXPECT_TRUE(driver.IsVisible(ByText("Collect")));
  EXPECT_TRUE(driver.IsVisible("LimitedTab/Badge"));

  server.ForgetReceived();
  driver.Tap("LimitedScreen/Card/Claim");
  driver.WaitFor(ByText("Received AP×30."));
  WaitForNetwork();
  driver.Frames(2);
  EXPECT_EQ(server.Count("info/receiveMissionTimeLimit"), 1);
  EXPECT_TRUE(driver.IsVisible(ByText("Collected")));
  EXPECT_FALSE(driver.IsVisible("LimitedTab/Badge"));
  EXPECT_TRUE(SceneMission::option().bForceGetMissionList) << "the next opening fetches afresh";

  // A claim the server refuses shows nothing, not the stored reply of the one before.
  driver.Seconds(3);
  server.Fail("info/receiveMissionTimeLimit", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("LimitedScreen/Card/Claim");
  WaitForNetwork();
  driver.Seconds(1);
  // This needs the first claim's message to have left the screen, hence the three seconds before
  // the refused tap.
  EXPECT_FALSE(driver.IsVisible(ByText("Received AP×30.")));
  EXPECT_TRUE(driver.IsVisible(ByText("Collected")));

  // The button still takes taps after a claim, and this one gets the server's real answer: the
  // failure set above is expected to cover a single request. At 12:30 the next window is the one
  // at 18:00.
  driver.Tap("LimitedScreen/Card/Claim");
  driver.WaitFor(ByText("Already collected. The next hours begin at 18:00."));
  WaitForNetwork();

  driver.Seconds(3);
  driver.Tap("Header/HeaderCommon/Home");
  driver.WaitUntil([] { return !SceneMission::Instance(); }, "the board to close");
  WaitForHomePage();
  WaitForNetwork();
  ShowAppList();
  ShowAppPageOf("Icon_Todo");
  // The tap also clears the received requests, so the counts below cover this second opening
  // alone.
  TapMissionIcon();
  WaitForBoard();
  EXPECT_GE(server.Count("info/getMissionTabList"), 1);
  EXPECT_GE(server.Count("info/getMissionList"), 1);
  // The flag raised by the claim has to be down again after the fetch.
  EXPECT_FALSE(SceneMission::option().bForceGetMissionList);
  ScrollTabsDown();
  ShowTab("LimitedTab", "LimitedScreen/Card/Claim");
  EXPECT_TRUE(driver.IsVisible(ByText("Collected"))) << "the server's word on this window";
  EXPECT_FALSE(driver.IsVisible("LimitedTab/Badge"));
}

// Taken elsewhere, say on another device: the stored list still offers the window, until the
// server's "already collected" closes it, home badge and all.
TEST_F(MissionTimeLimitBoardTest, AnAlreadyCollectedAnswerClosesTheWindowForTheBadge) {
  ClockTo(12);
  OpenMissions();
  ScrollTabsDown();
  ShowTab("LimitedTab", "LimitedScreen/Card/Claim");
  driver.Tap("LimitedScreen/Card/Claim");
  driver.WaitFor(ByText("Received AP×30."));
  WaitForNetwork();
  driver.Seconds(3);
  const auto cached = TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::InfoGetMissionList>();
  // The cached reply is edited in place below, so both pointers must be there first.
  ASSERT_TRUE(cached && cached->mission);
  // Emptying the stored time takes the client back to before the claim, while the server still
  // remembers it.
  cached->mission->time_limit_last_time.clear();
  // Counted after the edit, so that it includes the window now on offer again; the answer below
  // must take exactly that one off.
  const int offered = TAVRO::SceneMission::MissionBadgeCount();

  driver.Tap("LimitedScreen/Card/Claim");
  driver.WaitFor(ByText("Already collected. The next hours begin at 18:00."));
  WaitForNetwork();
  EXPECT_EQ(TAVRO::SceneMission::MissionBadgeCount(), offered - 1);
}

// 15:30 lies between the windows ending at 13 and starting at 18. The button can be tapped even
// then, and the refusal comes as a message.
TEST_F(MissionTimeLimitBoardTest, OutsideTheHoursTheServerSaysSo) {
  ClockTo(15);
  OpenMissions();
  ScrollTabsDown();
  ShowTab("LimitedTab", "LimitedScreen/Card/Claim");
  EXPECT_TRUE(driver.IsVisible(ByText("Outside the hours")));
  driver.Tap("LimitedScreen/Card/Claim");
  driver.WaitFor(ByText("This is outside the free AP hours."));
  WaitForNetwork();
}

}  // namespace
