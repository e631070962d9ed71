// The state machine that most scenes run: numbered states, each a fresh object with one step.
#pragma once

#include <map>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"

namespace TAVRO::Util::Sequence {

/// Features derive from it to pass data into a state.
struct SequenceOptionBase {
  virtual ~SequenceOptionBase() = default;

  /// The state that was started before this one.
  int prevSeq = 0;
};

/// A state's number, given as an int or as an enumerator.
struct SequenceNumber {
  template <class Number>
  constexpr SequenceNumber(Number number) : value(static_cast<int>(number)) {}
  int value;
};

template <class SCENE>
class SequenceManagerBase;

template <class SCENE>
class SequenceBase : public Object {
 public:
  virtual void Init(const Ref<SequenceManagerBase<SCENE>>& owner,
                    const Shared<SequenceOptionBase>& given) {
    manager = owner;
    option = given;
    scene = owner->scene;
  }
  /// Runs on the scene manager's object, so it goes on while the scene is inactive.
  virtual Step Execute() = 0;
  virtual void Exit() = 0;

  /// Called from Execute, the code after it still runs up to the step's next wait.
  void NextSeq(SequenceNumber seq, const Shared<SequenceOptionBase>& next = nullptr) {
    if (manager) manager->Execute(seq, next);
  }
  static void SetTouchEnable(bool flag) { EventSystemInstance::SetEnabled(flag); }

 protected:
  Weak<SequenceManagerBase<SCENE>> manager;
  Shared<SequenceOptionBase> option;
  Ref<SCENE> scene;
};

/// The scene lists its manager among its FIELDS (as an OptionalRef), which ends the cycle between
/// the scene and its state when the scene is destroyed. A manager that is freed stops its state:
/// the state's step would otherwise wake on the persistent host into the destroyed screens of its
/// scene, and fail there.
template <class SCENE>
class SequenceManagerBase : public Object {
 public:
  ~SequenceManagerBase() override { coSeq.Stop(); }

  /// An override registers its states and then calls this.
  virtual void Start(const Ref<SCENE>& owner) { Start(owner, 0, nullptr); }
  virtual void Start(const Ref<SCENE>& owner, SequenceNumber seq,
                     const Shared<SequenceOptionBase>& given) {
    scene = owner;
    Execute(seq, given);
  }

  /// Leaves the current state and enters `seq`. An unknown number leaves nothing running.
  virtual void Execute(SequenceNumber seq, const Shared<SequenceOptionBase>& given = nullptr) {
    const Ref<SequenceManagerBase> self = this;
    CurrentSequence = seq.value;
    std::exchange(coSeq, nullptr).Stop();
    if (const Ref<SequenceBase<SCENE>> leaving = currentSeq) leaving->Exit();
    option = given ? given : MakeShared<SequenceOptionBase>();
    option->prevSeq = prevSeq;
    const auto found = seqs.find(seq.value);
    if (found == seqs.end()) return;

    const Ref<SequenceBase<SCENE>> state = currentSeq = found->second();
    state->Init(this, option);
    // The number and the handle are stored before the state runs. A state that moves on before its
    // first wait would otherwise have its successor's number overwritten by its own, and the
    // successor's step would not be stopped by the next change.
    prevSeq = seq.value;
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(Run(this, state));
  }

  /// Ends the running state's step, whose waits would otherwise outlive the scene on the
  /// persistent host. Its Exit does not run: the screens it would reset are gone.
  void Stop() { std::exchange(coSeq, nullptr).Stop(); }

  const Ref<SequenceBase<SCENE>>& CurrentSeqObj() const { return currentSeq; }
  const Shared<SequenceOptionBase>& CurrentSeqOption() const { return option; }

  /// The state last asked for.
  int CurrentSequence = 0;

 protected:
  template <class State>
  void Register(SequenceNumber seq) {
    seqs[seq.value] = []() -> Ref<SequenceBase<SCENE>> { return New<State>(); };
  }

  std::map<int, Ref<SequenceBase<SCENE>> (*)()> seqs;
  Weak<SCENE> scene;
  int prevSeq = 0;

 private:
  friend class SequenceBase<SCENE>;

  static Step Run(Weak<SequenceManagerBase> manager, Ref<SequenceBase<SCENE>> state) {
    manager->coSeq = Coroutine(&Routine::Current());
    co_await state->Execute();
  }

  Ref<SequenceBase<SCENE>> currentSeq;
  Coroutine coSeq;
  Shared<SequenceOptionBase> option;
};

}  // namespace TAVRO::Util::Sequence
