#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/anim/animation.h"

namespace OrbisUtil::Animation {

/// What a step awaits for a clip to end. An operation that can no longer finish, because a later
/// call replaced it or its animation is gone, lets its waiter go without calling its action.
class ClipOperation : public Waitable {
 public:
  ClipOperation(const Ref<engine::Animation>& animation, Action<> action)
      : Animation(animation), action(std::move(action)) {}

  bool KeepWaiting() override { return !bFinished && Animation; }
  void Finish();
  void Abandon();

  Weak<engine::Animation> Animation;

 private:
  bool bFinished = false;
  Action<> action;
};

/// Tells when the clips of its object stop playing.
class AnimationFinishListener : public BehaviourBase {
 public:
  using Operation = ClipOperation;

  void AddEventListener(Action<> action) { onFinished.AddListener(std::move(action)); }
  bool IsPlaying() const { return cachedAnm && cachedAnm->isPlaying(); }

  /// The object's own animation unless the layout names another.
  OptionalRef<engine::Animation> cachedAnm;

 protected:
  void Awake() override { bPlay = false; }
  void Start() override { FindAnimation(); }
  void Update() override;
  void OnDestroy() override;

  void FindAnimation();
  /// Poses the object as at the clip's end. False when there is no such clip.
  bool ShowLastFrame(std::string_view name);
  /// Plays the clip with the operation as the only listener. Without such a clip, or on an inactive
  /// object, the operation finishes at once.
  Ref<Operation> PlayAndWatch(std::string_view name, Action<> action);
  Ref<Operation> FinishAtOnce(Action<> action);

 private:
  void AbandonPending();

  Event<> onFinished;
  Ref<Operation> pending;
  bool bPlay = false;
  FIELDS(AnimationFinishListener, cachedAnm, onFinished)
};

}  // namespace OrbisUtil::Animation
