/*
 * Checks how steps run as coroutines: when they start, wait, give results, fail and end with their
 * host. A component offers small steps that log their progress, and the tests start them on it,
 * advance frames by hand and compare the log. A step runs at once up to its first wait, so part of
 * the log is there before a frame has passed.
 */
#include "engine/step/background.h"
#include "tests/engine/core/probe.h"

namespace {

class Stepper : public Component {
 public:
  // With 0 frames the loop does not wait at all, so the answer comes within the caller's own turn.
  StepOf<int> Answer(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    ProbeLog::Add("inner");
    co_return 42;
  }
  Step Ask(int frames) {
    ProbeLog::Add("begin");
    ProbeLog::Add(std::to_string(co_await Answer(frames)));
  }
  Step RunThenWait(Action<> action) {
    co_await NextFrame();
    action();
    co_await Answer(0);
    // Reads a member after the action may have destroyed the host, so the running step has to keep
    // the object alive up to its next wait.
    ProbeLog::Add(word);
    co_await NextFrame();
    ProbeLog::Add("resumed");
  }
  Step Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  Step AwaitThrow() {
    co_await Throw();
    ProbeLog::Add("after the error");
  }
  Step Join(Shared<Coroutine> other) {
    co_await NextFrame();
    co_await *other;
    ProbeLog::Add("joined");
  }
  Step Sleep() {
    co_await Seconds(1);
    ProbeLog::Add("game");
  }
  Step SleepReally() {
    co_await RealSeconds(1);
    ProbeLog::Add("real");
  }
  StepOf<int> Work(int value) {
    co_return co_await InBackground(
        [value] { return value > 0 ? value * 2 : throw std::domain_error("negative"); });
  }

  std::string word = "ran-on";
};

class StepTest : public EngineTest {
 protected:
  // Held weakly, so that the fixture does not keep the component alive once a test destroys it.
  Weak<Stepper> stepper = GameObject::Create("host")->AddComponent<Stepper>();
};

TEST_F(StepTest, RunsAtOnceAndANestedEndCostsNoFrame) {
  // Ask(0) has ended by the time StartCoroutine returns, and the handle it gives then tests false.
  EXPECT_FALSE(stepper->StartCoroutine(stepper->Ask(0)));
  EXPECT_EQ(ProbeLog::Take(), "begin inner 42");

  const Coroutine handle = stepper->StartCoroutine(stepper->Ask(1));
  EXPECT_EQ(ProbeLog::Take(), "begin");
  driver.Frames(1);
  EXPECT_EQ(ProbeLog::Take(), "inner 42");
  // A handle to a step that did wait stays true after the end; only IsRunning tells that it is
  // over.
  EXPECT_TRUE(handle && !handle.IsRunning());
}

TEST_F(StepTest, OneThatEndsItsOwnHostRunsOnToItsNextWait) {
  const std::vector<void (*)(Ref<Stepper>)> endings = {
      [](Ref<Stepper> host) { host->StopAllCoroutines(); },
      [](Ref<Stepper> host) { host->gameObject()->SetActive(false); },
      [](Ref<Stepper> host) { DestroyImmediate(host->gameObject()); },
  };
  for (const auto ending : endings) {
    const Weak<Stepper> host = GameObject::Create("host")->AddComponent<Stepper>();
    host->StartCoroutine(host->RunThenWait({kNoOwner, [=] { ending(host); }}));
    host->StartCoroutine(host->Ask(2));
    driver.Frames(4);
    // "begin" comes from Ask(2), which is stopped with the host before its "inner". The other step
    // logs "inner ran-on" after the action has ended the host, and loses only "resumed", which
    // lies behind its next wait.
    EXPECT_EQ(ProbeLog::Take(), "begin inner ran-on");
  }
}

TEST_F(StepTest, OneHostedElsewhereKeepsItsDestroyedObject) {
  Start(stepper->RunThenWait(nullptr));
  DestroyImmediate(stepper->gameObject());
  driver.Frames(2);
  EXPECT_EQ(ProbeLog::Take(), "inner ran-on resumed");
  EXPECT_EQ(stepper.object(), nullptr);
}

TEST_F(StepTest, AnErrorEndsOnlyItsOwnStep) {
  stepper->StartCoroutine(stepper->AwaitThrow());
  stepper->StartCoroutine(stepper->Ask(2));
  driver.Frames(2);
  EXPECT_EQ(ProbeLog::Take(), "begin inner 42");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("[Stepper] broken"));
}

TEST_F(StepTest, AWaiterResumesInTheFrameInWhichTheAwaitedStepEnds) {
  const auto other = MakeShared<Coroutine>();
  // Join starts while the handle is still empty. Its first wait gives the line below time to fill
  // the handle before Join awaits it.
  stepper->StartCoroutine(stepper->Join(other));
  *other = stepper->StartCoroutine(stepper->Ask(3));
  driver.Frames(3);
  EXPECT_EQ(ProbeLog::Take(), "begin inner 42 joined");
}

TEST_F(StepTest, OnlyGameTimeFollowsTheTimeScale) {
  stepper->StartCoroutine(stepper->Sleep());
  stepper->StartCoroutine(stepper->SleepReally());
  // The game's clock stands still from here, so the 60 frames, one second, complete only the real
  // wait. The game's second is then counted in full after the scale is back at 1: 59 frames are
  // too few, and the 60th ends it.
  Time::SetTimeScale(0);
  driver.Frames(60);
  EXPECT_EQ(ProbeLog::Take(), "real");
  Time::SetTimeScale(1);
  driver.Frames(59);
  EXPECT_EQ(ProbeLog::Take(), "");
  driver.Frames(1);
  EXPECT_EQ(ProbeLog::Take(), "game");
}

TEST_F(StepTest, BackgroundWorkGivesItsResultOrItsErrorAndMayOutliveItsStep) {
  EXPECT_EQ(Run(stepper->Work(21)), 42);
  EXPECT_THROW(Run(stepper->Work(-1)), std::domain_error);
  stepper->StartCoroutine(stepper->Work(1));
  DestroyImmediate(stepper->gameObject());
}

}  // namespace
