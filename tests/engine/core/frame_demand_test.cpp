// A still screen lets the host rest: only what moves, steps that go on and pending work ask for
// the next frame, and a step that waits for time says when it is due.
#include "engine/step/frame_demand.h"

#include "engine/anim/animation.h"
#include "engine/anim/particle_system.h"
#include "engine/host/frame_pacer.h"
#include "engine/render/renderer.h"
#include "engine/step/background.h"
#include "tests/engine/core/probe.h"

namespace {

// Offers one step for each kind of wait, so that a test can start the kind whose demand for frames
// it wants to see.
class Waiter : public Component {
 public:
  Step Ticking() {
    for (;;) co_await NextFrame();
  }
  Step Sleeping(double seconds) { co_await Seconds(seconds); }
  Step SleepingReally(double seconds) { co_await RealSeconds(seconds); }
  Step Watching() {
    co_await Until([this] { return seen; });
  }

  // Set by a test between frames to fulfil the condition that Watching waits on.
  bool seen = false;
};
COMPONENT(Waiter)

class FrameDemandTest : public EngineTest {
 protected:
  // Once ends after half a second, so its demand must stop. Drift loops and moves 12 times a
  // second, which is slower than the frames and lets a test count its steps.
  FrameDemandTest() {
    WriteFile(dataDir() / "assets/demand.clips", R"(<Clips>
      <Clip name="Once"><Track field="anchoredPosition.x" keys="0: 0; 0.5: 100"/></Clip>
      <Clip name="Drift" loop="true" stepsPerSecond="12">
        <Track field="anchoredPosition.x" keys="0: 0; 10: 100"/>
      </Clip>
    </Clips>)");
    Resources::AddFolder(dataDir() / "assets");
  }

  /// Whether the next frame, drawn as a host draws it, asks for one more.
  bool BusyAfterAFrame() {
    Renderer::DrawFrame();
    driver.Frames(1);
    return FrameDemand::IsBusy();
  }

  // Created after the constructor of EngineTest and before this fixture's own body runs, so it may
  // use the engine but not the clips written there.
  Ref<Waiter> waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
};

TEST_F(FrameDemandTest, StepsAskForFramesOnlyWhileTheyGoOn) {
  EXPECT_FALSE(BusyAfterAFrame());
  const Coroutine watching = waiter->StartCoroutine(waiter->Watching());
  EXPECT_TRUE(BusyAfterAFrame()) << "a step that began between frames";
  EXPECT_FALSE(BusyAfterAFrame()) << "a step that waits on a condition";
  // No value, rather than 0, means that no step waits for time; a condition has no moment at which
  // it falls due.
  EXPECT_FALSE(FrameDemand::SecondsUntilTimer());
  waiter->seen = true;
  EXPECT_TRUE(BusyAfterAFrame()) << "the step that saw it went on";
  EXPECT_FALSE(BusyAfterAFrame());

  // This step resumes on each frame without end. Only its beginning counts as activity, otherwise
  // one polling loop would keep the host from ever resting.
  waiter->StartCoroutine(waiter->Ticking());
  EXPECT_TRUE(BusyAfterAFrame()) << "a step that began";
  EXPECT_FALSE(BusyAfterAFrame()) << "a step that only looks each frame for work";

  // The work counts as pending for as long as this object lives, here to the end of the test.
  const PendingWork transfer(PendingWork::Kind::Transfer);
  EXPECT_TRUE(BusyAfterAFrame()) << "while work is pending";
}

TEST_F(FrameDemandTest, TheFirstStepThatWaitsForTimeSaysWhenItIsDue) {
  waiter->StartCoroutine(waiter->Sleeping(2));
  waiter->StartCoroutine(waiter->SleepingReally(3));
  driver.Frames(1);
  // One frame of 1/60 second has passed, so the wait of 2 seconds has about 1.983 left and falls
  // due before the other.
  EXPECT_NEAR(*FrameDemand::SecondsUntilTimer(), 2 - 1.0 / 60, 1e-4);
  Time::SetTimeScale(0.5f);
  // At half speed the remaining 1.983 game seconds take about 3.967 real ones, so the real wait,
  // with 2.983 left, is now the first. At scale 0 the game wait has no due time and drops out of
  // the comparison.
  EXPECT_NEAR(*FrameDemand::SecondsUntilTimer(), 3 - 1.0 / 60, 1e-4) << "real time comes first";
  Time::SetTimeScale(0);
  EXPECT_NEAR(*FrameDemand::SecondsUntilTimer(), 3 - 1.0 / 60, 1e-4) << "game time stands";
  Time::SetTimeScale(1);
  driver.Seconds(3);
  EXPECT_FALSE(FrameDemand::SecondsUntilTimer());
}

TEST_F(FrameDemandTest, WhatMovesAsksForFramesUntilItStops) {
  const Ref<Animation> once = ShowXml(R"(<Panel clips="Once"/>)")->GetComponent<Animation>();
  once->Play("Once");
  EXPECT_TRUE(BusyAfterAFrame());
  // The clip's last key is at 0.5, so 0.6 seconds takes it past its end.
  driver.Seconds(0.6f);
  EXPECT_FALSE(BusyAfterAFrame()) << "a clip at its end";

  const auto particles = ShowXml(R"(<ParticleSystem burst="3" rate="0" lifetime="0.5" loop="false"
                                    duration="0.1"/>)")
                             ->GetComponent<ParticleSystem>();
  // The particles come as one burst and live for 0.5 seconds, so with no rate and no loop nothing
  // follows them, and after 0.6 seconds the system is done.
  EXPECT_TRUE(BusyAfterAFrame());
  driver.Seconds(0.6f);
  EXPECT_FALSE(particles->IsAlive());
  EXPECT_FALSE(BusyAfterAFrame()) << "particles that died out";
}

TEST_F(FrameDemandTest, SlowMotionsMoveInStepsOnTheSameFramesAndParticlesKeepTheirPlaces) {
  const Ref<Animation> drift = ShowXml(R"(<Panel clips="Drift"/>)")->GetComponent<Animation>();
  drift->Play("Drift");
  const auto particles = ShowXml(R"(<ParticleSystem rate="30" lifetime="0.2 0.4" speed="50"
                                    stepsPerSecond="12" prewarm="true"/>)")
                             ->GetComponent<ParticleSystem>();
  // Fills a fresh mesh on each call, so two results can be compared without one overwriting the
  // other.
  const auto vertices = [&] {
    Mesh mesh;
    particles->FillMesh(mesh, {});
    return mesh.vertices;
  };
  driver.Seconds(1);
  // Lifetimes differ and particles are born throughout, yet the number of vertices has to stay at
  // this value. The loop compares with it on each frame.
  const size_t places = vertices().size();
  std::vector<int> clipSteps, particleSteps;
  for (int frame = 0; frame < 60; ++frame) {
    const float x = drift->transform()->anchoredPosition.x;
    const auto before = vertices();
    driver.Frames(1);
    const auto after = vertices();
    // This has to stop the test before memcmp, which reads as many bytes from after as before
    // holds and would run past the end of a shorter list.
    ASSERT_EQ(after.size(), places) << "as particles are born and die";
    if (drift->transform()->anchoredPosition.x != x) clipSteps.push_back(frame);
    if (std::memcmp(before.data(), after.data(), before.size() * sizeof(Vertex)) != 0) {
      particleSteps.push_back(frame);
    }
  }
  // Sixty frames make one second, so 12 steps a second mean a change about once in five frames.
  // The frames themselves must match too, since motions that stepped on different frames would
  // together ask for more of them.
  EXPECT_EQ(clipSteps.size(), 12u);
  EXPECT_EQ(clipSteps, particleSteps);
  // After 2 of 10 seconds the clip is due at 20. One step covers 100 / 10 / 12, about 0.83, and
  // the position may lag by that much.
  EXPECT_NEAR(drift->transform()->anchoredPosition.x, 100.0f * 2 / 10, 100.0f / 10 / 12 + 1e-3f);
}

TEST_F(FrameDemandTest, ThePacerRestsOnAStillScreenUntilInputOrATimer) {
  using Clock = FramePacer::Clock;
  FramePacer pacer;
  driver.Frames(1);
  // The first argument says whether the frame drew, the second is the rate: 60 a second puts the
  // next frame at most about 16.7 ms away, hence the bound of 17.
  pacer.FrameEnded(true, 60);
  EXPECT_FALSE(pacer.isResting()) << "a frame that drew";
  EXPECT_LE(pacer.due(), Clock::now() + std::chrono::milliseconds(17));

  pacer.FrameEnded(false, 60);
  EXPECT_TRUE(pacer.isResting());
  // Half of the longest rest is enough to tell a rest from a frame's wait, and allows for the real
  // time that passes between the two calls.
  EXPECT_GT(pacer.due(), Clock::now() + FramePacer::kLongestRest / 2);
  EXPECT_LE(pacer.due(), Clock::now() + FramePacer::kLongestRest);

  waiter->StartCoroutine(waiter->SleepingReally(0.05));
  driver.Frames(1);
  pacer.FrameEnded(false, 60);
  // A timer shortens the rest: the step asked for 0.05 seconds, so the pacer may not sleep longer
  // than 50 ms.
  EXPECT_LE(pacer.due(), Clock::now() + std::chrono::milliseconds(50));

  const PendingWork transfer(PendingWork::Kind::Transfer);
  // Pending work overrules the still frame. The due time must be counted anew, not from the end of
  // the rest before it.
  pacer.FrameEnded(false, 60);
  EXPECT_FALSE(pacer.isResting()) << "while work is pending";
  EXPECT_LE(pacer.due(), Clock::now() + std::chrono::milliseconds(17)) << "after a rest";
}

}  // namespace
