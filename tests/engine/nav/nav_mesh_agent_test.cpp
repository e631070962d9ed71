// Walking agents over baked ground: around what stands in the way, up to what cannot be reached,
// and through the small operations the game drives them with.
#include "engine/nav/nav_mesh_agent.h"

#include "core/extensions/extensions.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace {

/// A wall across the middle of the floor, from x -1 to 1 at z 0.
constexpr Vec3 kWallSize{2, 1, 0.4f};
/// A block too high to step onto: its top can be stood on but not reached.
constexpr Vec3 kBlockCentre{3.5f, 0.5f, 3.5f};
// The block covers x and z from 2.7 to 4.3, and its top lies at y 1.
constexpr Vec3 kBlockSize{1.6f, 1, 1.6f};
// The straight line from here to kBehindWall is 4 long and runs through the middle of the wall.
constexpr Vec3 kBeforeWall{0, 0, -2};
constexpr Vec3 kBehindWall{0, 0, 2};
/// Where no ground is.
constexpr Vec3 kNowhere{50, 0, 50};

// A floor with the wall and the block on it, all under one object with a surface. The wall
// separates the usual start from the usual goal, and the block offers ground that cannot be walked
// to.
class NavMeshAgentTest : public EngineTest {
 protected:
  NavMeshAgentTest() {
    // The floor is 0.1 thick and centred at y -0.05, so its upper side lies at y 0, the height the
    // tests take for the ground.
    AddBox(ground, {10, 0.1f, 10}, {0, -0.05f, 0});
    // Raised by half its height, so that the wall stands on the floor and is not sunk into it.
    AddBox(ground, kWallSize, {0, kWallSize.y / 2, 0});
    AddBox(ground, kBlockSize, kBlockCentre);
  }

  static Ref<GameObject> Ground() {
    const Ref<GameObject> ground = GameObject::Create("Ground");
    ground->AddComponent<NavMeshSurface>();
    return ground;
  }

  static void AddBox(const Ref<GameObject>& ground, Vec3 size, Vec3 centre) {
    const Ref<GameObject> box = GameObject::Create("Box");
    // The parent is set first and the position after it, so `centre` is a place in the world and
    // not an offset from the parent.
    box->transform()->SetParent(ground->transform());
    box->transform()->SetPosition(centre);
    box->AddComponent<MeshRenderer>()->mesh = MeshData::Box(size);
  }

  static Ref<NavMeshAgent> Agent(Vec3 at) {
    const Ref<GameObject> walker = GameObject::Create("Walker");
    // The walker is in place before the agent is added, so the agent begins there and not at the
    // origin.
    walker->transform()->SetPosition(at);
    return walker->AddComponent<NavMeshAgent>();
  }

  /// Runs frames while the agent is on its way, and gives the points it passed through.
  std::vector<Vec3> Walk(const Ref<NavMeshAgent>& agent) {
    std::vector<Vec3> passed;
    // A search still under way counts as being on the way. The limit on frames ends the loop for
    // an agent that does not arrive, so a caller that needs the arrival has to check hasPath
    // afterwards.
    for (int frame = 0; frame < kMostFrames && (agent->pathPending() || agent->hasPath());
         ++frame) {
      driver.Frames(1);
      passed.push_back(agent->transform()->position());
    }
    return passed;
  }

  static constexpr int kMostFrames = 600;
  // Set before the constructor's body runs, which already adds boxes to it.
  Ref<GameObject> ground = Ground();
};

/// A floor set with a grid of pillars, across which a way takes more than a frame to find.
class NavMeshAgentForestTest : public NavMeshAgentTest {
 protected:
  // The forest has a surface of its own, beside the ground that the base class has built by now.
  NavMeshAgentForestTest() {
    forest = Ground();
    AddBox(forest, {kPillars + 1, 0.1f, kPillars + 1}, {kForestAt.x, -0.05f, kForestAt.z});
    for (int row = 0; row < kPillars; ++row) {
      for (int column = 0; column < kPillars; ++column) {
        // Centres the grid on the forest: with 12 pillars the rows lie from 0 - 6 + 0.5 = -5.5 to
        // 11 - 6 + 0.5 = 5.5. They are 1 apart and 0.3 wide, which leaves gaps of 0.7 to walk
        // through.
        const Vec3 at(row - kPillars / 2 + 0.5f, 0.5f, column - kPillars / 2 + 0.5f);
        AddBox(forest, {0.3f, 1, 0.3f}, kForestAt + at);
      }
    }
  }

  static constexpr int kPillars = 12;
  /// Its centre, away from the other ground.
  static constexpr Vec3 kForestAt{40, 0, 0};
  // At 6 from the centre on both axes it lies outside the last pillars, which end at 5.65, and
  // inside the floor, which ends at 6.5.
  static constexpr Vec3 kCorner{kPillars / 2.0f, 0, kPillars / 2.0f};
  Ref<GameObject> forest;
};

TEST_F(NavMeshAgentTest, WalksAroundAWallAndStopsAtItsDestination) {
  const Ref<NavMeshAgent> agent = Agent(kBeforeWall);
  ASSERT_TRUE(agent->SetDestination(kBehindWall));
  // The bound is 4 + 2 / 4 = 4.5. Even a way that touches the wall's corners at x 1 is about 2.06
  // + 0.4 + 2.06 = 4.52 long, so a way through the wall fails here and one around it passes.
  EXPECT_GT(agent->remainingDistance(), glm::distance(kBeforeWall, kBehindWall) + kWallSize.x / 4)
      << "the way goes around the wall";
  const std::vector<Vec3> passed = Walk(agent);
  ASSERT_FALSE(agent->hasPath()) << "arrived within " << kMostFrames << " frames";
  for (const Vec3& point : passed) {
    // Tests the agent's middle only, not its width.
    const bool inWall = std::abs(point.x) < kWallSize.x / 2 && std::abs(point.z) < kWallSize.z / 2;
    ASSERT_FALSE(inWall) << Extensions::Print(point);
  }
  EXPECT_LT(glm::distance(agent->transform()->position(), kBehindWall), 0.05f);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_EQ(agent->velocity, Vec3(0));
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, AGoalThatCannotBeReachedGivesAPartialWayAndOneOffTheGroundIsRefused) {
  const Ref<NavMeshAgent> agent = Agent(kBeforeWall);
  EXPECT_FALSE(agent->SetDestination(kNowhere));
  EXPECT_FALSE(agent->hasPath());

  // The goal is the top of the block, at y 0.5 + 0.5 = 1. There is ground there, so the goal is
  // accepted, but the way to it is only partial.
  ASSERT_TRUE(agent->SetDestination(kBlockCentre + Vec3(0, 0.5f, 0)));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  Walk(agent);
  // Compares x and z only, since the agent stays on the floor below the goal. The block's sides
  // are 0.8 from its centre, so 1.5 leaves 0.7 beside it.
  EXPECT_LT(glm::distance(Vec2(agent->transform()->position().x, agent->transform()->position().z),
                          Vec2(kBlockCentre.x, kBlockCentre.z)),
            1.5f)
      << "it ends beside the block";

  const Ref<NavMeshAgent> lost = Agent(kNowhere);
  EXPECT_FALSE(lost->isOnNavMesh());
  // The goal is a good one; it is refused because the agent itself stands on no ground.
  EXPECT_FALSE(lost->SetDestination(kBehindWall));
}

TEST_F(NavMeshAgentTest, TheOperationsTellWhereTheAgentIsOnItsWay) {
  const Ref<NavMeshAgent> agent = Agent(kBeforeWall);
  EXPECT_TRUE(Extensions::IsOnNavmesh(agent));
  EXPECT_TRUE(Extensions::IsExistAgentPath(agent));
  EXPECT_FALSE(Extensions::IsAutoMove(agent, 0.1f, false)) << "no way yet";

  ASSERT_TRUE(agent->SetDestination(kBehindWall));
  EXPECT_FALSE(Extensions::IsCalcPath(agent)) << "a short way is found at once";
  // The number is the distance to the end within which the agent counts as arrived. The flag asks
  // in addition that it is moving, which is why the next line differs before the first frame.
  EXPECT_TRUE(Extensions::IsAutoMove(agent, 0.1f, false));
  EXPECT_FALSE(Extensions::IsAutoMove(agent, 0.1f, true)) << "it has not started moving";
  EXPECT_FALSE(Extensions::IsEnoughCloser(agent, 1));
  driver.Seconds(0.5f);
  EXPECT_TRUE(Extensions::IsAutoMove(agent, 0.1f, true));
  // No way on this floor is 100 long, so the agent counts as arrived although it is still walking.
  EXPECT_FALSE(Extensions::IsAutoMove(agent, 100, false)) << "within the threshold of the end";

  Extensions::PauseAutoMove(agent, true);
  const Vec3 held = agent->transform()->position();
  driver.Seconds(0.5f);
  // Compared exactly: a paused agent must not drift at all.
  EXPECT_EQ(agent->transform()->position(), held);
  EXPECT_FALSE(Extensions::IsAutoMove(agent, 0.1f, true)) << "it stands";
  EXPECT_TRUE(Extensions::IsAutoMove(agent, 0.1f, false)) << "yet keeps its way";
  Extensions::PauseAutoMove(agent, false);
  driver.Seconds(0.5f);
  EXPECT_NE(agent->transform()->position(), held);

  Extensions::EndAutoMove(agent);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity, Vec3(0));
  EXPECT_FALSE(Extensions::IsAutoMove(agent, 0.1f, false));

  Extensions::SetSpeed(agent, 2, true);
  EXPECT_EQ(agent->speed, 2);
  // The acceleration is set along with the speed, here to twice its value.
  EXPECT_EQ(agent->acceleration, 4);
}

TEST_F(NavMeshAgentTest, AnAgentMovedByHandOrLeftWithoutGroundGoesOnFromThere) {
  const Ref<NavMeshAgent> agent = Agent(kBeforeWall);
  // Moved past the wall and 0.3 above the floor without the agent being told; the agent has to
  // find its new place by itself.
  agent->transform()->SetPosition(kBehindWall + Vec3(0, 0.3f, 0));
  ASSERT_TRUE(agent->isOnNavMesh());
  EXPECT_LT(agent->transform()->position().y, 0.05f) << "it stands on the ground below";
  ASSERT_TRUE(agent->SetDestination(kBehindWall + Vec3(1, 0, 0)));
  // The goal is 1 away from the new place, and 0.05 is left for rounding. From the old place the
  // way would be over 4.
  EXPECT_LT(agent->remainingDistance(), 1.05f) << "from where it was put, not from the wall";

  driver.Seconds(0.2f);
  // The ground goes while the agent is still on its way, so the way has to end with it.
  Destroy(ground);
  driver.Frames(2);  // one to destroy it, one for the agent to find it gone
  EXPECT_FALSE(Extensions::IsOnNavmesh(agent));
  EXPECT_FALSE(agent->hasPath());
  Extensions::PauseAutoMove(agent, true);
  EXPECT_FALSE(agent->isStopped) << "only an agent on the ground is paused";
  Extensions::EndAutoMove(agent);
  EXPECT_EQ(agent->velocity, Vec3(0)) << "yet one is always stopped";
}

TEST_F(NavMeshAgentTest, StartDestinationReportsTheEndOnce) {
  // One walk: where it starts and ends, what the callback is to be told, and the least number of
  // frames before it is told. With 0 frames the answer has to come within the call that starts the
  // walk.
  struct Case {
    Vec3 from;
    Vec3 to;
    bool reached;
    int leastFrames;
  };
  const Case cases[] = {
      {kBeforeWall, kBehindWall, true, 60},
      {kBeforeWall, kBlockCentre + Vec3(0, 0.5f, 0), true, 60},  // as near as it can get
      {kBeforeWall, kNowhere, false, 0},
      {kNowhere, kBehindWall, false, 0},
  };
  for (const Case& c : cases) {
    const Ref<NavMeshAgent> agent = Agent(c.from);
    // Shared with the callback, which holds the list by itself for as long as the step keeps it.
    auto ends = std::make_shared<std::vector<bool>>();
    const int start = static_cast<int>(Time::frameCount());
    Start(Extensions::StartDestination(
        agent, c.to, {kNoOwner, [ends](bool reached) { ends->push_back(reached); }}));
    if (c.leastFrames == 0) EXPECT_EQ(ends->size(), 1u) << "a refusal is told at once";
    driver.WaitUntil([&] { return !ends->empty(); });
    // Guards against an end reported while the agent is still walking.
    EXPECT_GE(Time::frameCount() - start, c.leastFrames) << Extensions::Print(c.to);
    // Two more frames give a second report time to show up; the list must still hold just the one.
    driver.Frames(2);
    EXPECT_EQ(*ends, std::vector<bool>{c.reached}) << Extensions::Print(c.to);
    // The next case brings an agent of its own, so this one must not stand in its way.
    Destroy(agent->gameObject());
  }
  // Without a callback it simply ends.
  Run(Extensions::StartDestination(Agent(kBeforeWall), kBehindWall));
  // Refused at once, with no callback to tell; the step still has to end, or Run would not return.
  Run(Extensions::StartDestination(Agent(kBeforeWall), kNowhere));
}

TEST_F(NavMeshAgentForestTest, StartDestinationWaitsForALongSearchAndThenTheWalk) {
  // From corner to corner the way is at least 12 * sqrt(2), about 17, between the pillars, which
  // makes the search last beyond the call.
  const Ref<NavMeshAgent> agent = Agent(kForestAt - kCorner);
  auto ends = std::make_shared<std::vector<bool>>();
  Start(Extensions::StartDestination(
      agent, kForestAt + kCorner, {kNoOwner, [ends](bool reached) { ends->push_back(reached); }}));
  EXPECT_TRUE(Extensions::IsCalcPath(agent));
  EXPECT_TRUE(Extensions::IsAutoMove(agent, 0.1f, true)) << "a search counts as on the way";
  // The length is not known before the search has ended, so it reads as infinite and not as 0,
  // which would look like an arrival.
  EXPECT_TRUE(std::isinf(agent->remainingDistance()));
  driver.WaitUntil([&] { return !Extensions::IsCalcPath(agent); });
  // The end of the search must not be taken for the end of the walk: the callback waits for both.
  EXPECT_TRUE(ends->empty()) << "the walk has only begun";
  driver.WaitUntil([&] { return !ends->empty(); });
  EXPECT_EQ(*ends, std::vector<bool>{true});
  EXPECT_LT(glm::distance(agent->transform()->position(), kForestAt + kCorner), 0.05f);
}

}  // namespace
