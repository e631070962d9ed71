/*
 * Moves a state machine through its states and compares the log with the order expected of it.
 * Changes come from outside through Execute or from within a state through NextSeq, and both end
 * the old state before they enter the new one. The log is shared, and Take empties it as it reads
 * it, so an expectation covers just what happened since the one before.
 */
#include "core/sequence/sequence.h"

#include "tests/engine/core/probe.h"

namespace {

using namespace TAVRO::Util::Sequence;

class StateScene : public Component {};

/// Logs "init<number><-<previous state>", "run<number>" in every frame, and "exit<number>".
template <int N>
class LoggedState : public SequenceBase<StateScene> {
 public:
  void Init(const Ref<SequenceManagerBase<StateScene>>& owner,
            const Shared<SequenceOptionBase>& given) override {
    SequenceBase::Init(owner, given);
    ProbeLog::Add(fmt::format("init{}<-{}", N, given->prevSeq));
  }
  Step Execute() override {
    for (;;) {
      ProbeLog::Add(fmt::format("run{}", N));
      co_await NextFrame();
    }
  }
  void Exit() override { ProbeLog::Add(fmt::format("exit{}", N)); }
};

/// Moves on before its first wait, and goes on to that wait.
class HastyState : public LoggedState<1> {
 public:
  Step Execute() override {
    // The whole change happens inside this call: state 1 exits, and state 2 is entered and makes
    // its first run. Only then does NextSeq return, which is why "after-next" stands behind "run2"
    // in the log.
    NextSeq(2);
    ProbeLog::Add("after-next");
    co_await NextFrame();
    ProbeLog::Add("never");
  }
};

class States : public SequenceManagerBase<StateScene> {
 public:
  void Start(const Ref<StateScene>& owner) override {
    // Registration comes before the base Start, because that call already enters state 0.
    Register<LoggedState<0>>(0);
    Register<HastyState>(1);
    Register<LoggedState<2>>(2);
    Register<LoggedState<4>>(4);
    SequenceManagerBase::Start(owner);
  }
  int PrevSeq() const { return prevSeq; }
};

class SequenceTest : public EngineTest {
 protected:
  Ref<States> states = New<States>();
  Ref<StateScene> scene = GameObject::Create("scene")->AddComponent<StateScene>();
};

TEST_F(SequenceTest, EachStateIsFreshAndLeavesBeforeTheNextArrives) {
  states->Start(scene);
  EXPECT_EQ(ProbeLog::Take(), "init0<-0 run0");
  const Ref<SequenceBase<StateScene>> first = states->CurrentSeqObj();

  states->Execute(2);
  states->Execute(4);
  EXPECT_EQ(ProbeLog::Take(), "exit0 init2<-0 run2 exit2 init4<-2 run4");
  // The option keeps the state that was left, 2, while the machine's own prevSeq already holds 4,
  // ready to be given to the next state.
  EXPECT_EQ(states->CurrentSeqOption()->prevSeq, 2);
  EXPECT_EQ(states->CurrentSequence, 4);
  EXPECT_EQ(states->PrevSeq(), 4);

  states->Execute(0);
  EXPECT_NE(states->CurrentSeqObj(), first);
  driver.Frames(1);
  EXPECT_EQ(ProbeLog::Take(), "exit4 init0<-4 run0 run0");
}

TEST_F(SequenceTest, AStateThatMovesOnBeforeItsFirstWaitLeavesTheNextOneInCharge) {
  states->Start(scene);
  states->Execute(1);
  EXPECT_EQ(ProbeLog::Take(), "init0<-0 run0 exit0 init1<-0 exit1 init2<-1 run2 after-next");
  EXPECT_EQ(states->CurrentSequence, 2);
  EXPECT_EQ(states->PrevSeq(), 2);
  driver.Frames(2);
  EXPECT_EQ(ProbeLog::Take(), "run2 run2");

  // The state that started inside the call can be stopped like any other.
  states->Execute(9);
  driver.Frames(2);
  EXPECT_EQ(ProbeLog::Take(), "exit2");
  // No state is registered as 9, so the running one exits and none follows. The current number
  // still becomes 9, but prevSeq stays at 2.
  EXPECT_EQ(states->CurrentSequence, 9);
  EXPECT_EQ(states->PrevSeq(), 2);
}

TEST_F(SequenceTest, AStateOutlivesItsSceneUntilTheMachineMovesOn) {
  states->Start(scene);
  Destroy(scene->gameObject());
  driver.Frames(2);
  EXPECT_EQ(ProbeLog::Take(), "init0<-0 run0 run0 run0");
  // Letting go of the machine ends the running state without an exit in the log.
  states = nullptr;
  driver.Frames(1);
  EXPECT_EQ(ProbeLog::Take(), "");
}

}  // namespace
