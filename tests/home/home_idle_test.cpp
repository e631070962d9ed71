/*
 * Checks that the home's idle count keeps its value while stopped without a reset and then counts
 * on from there, and that a stop asked to reset it brings it to zero.
 */
#include "tests/home/home_test.h"

namespace {

class HomeIdleTest : public HomeTest {};

TEST_F(HomeIdleTest, APausedIdleCountGoesOnFromWhereItStoppedUnlessItWasReset) {
  ReachHome();
  WaitForSilence();
  const auto system = HomeSystem::Instance();
  driver.Seconds(2);
  HomeSystem::StopLeaveTimeCount(false);
  const float paused = system->LeavePlayTimeCount();
  // Two seconds were driven, so the bound of 1.5 leaves half a second of slack.
  EXPECT_GT(paused, 1.5f);
  driver.Seconds(3);
  EXPECT_EQ(system->LeavePlayTimeCount(), paused) << "nothing counts while it is stopped";
  HomeSystem::StartLeaveTimeCount();
  driver.Seconds(1);
  EXPECT_GT(system->LeavePlayTimeCount(), paused) << "it goes on from there";
  HomeSystem::StopLeaveTimeCount(true);
  EXPECT_EQ(system->LeavePlayTimeCount(), 0);
  HomeSystem::StopLeaveTimeCount(false);
  EXPECT_EQ(system->LeavePlayTimeCount(), 0) << "stopping a stopped count changes nothing";
}

}  // namespace
