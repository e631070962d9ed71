#include "core/animation/animation_finish_listener.h"

namespace OrbisUtil::Animation {

COMPONENT(AnimationFinishListener)

void ClipOperation::Finish() {
  bFinished = true;
  std::exchange(action, nullptr)();
}

void ClipOperation::Abandon() {
  bFinished = true;
  action = nullptr;
}

void AnimationFinishListener::FindAnimation() {
  if (!cachedAnm) cachedAnm = GetComponent<engine::Animation>();
}

void AnimationFinishListener::Update() {
  if (!cachedAnm) return;
  const bool playing = IsPlaying();
  if (std::exchange(bPlay, playing) && !playing) onFinished.Invoke();
}

void AnimationFinishListener::OnDestroy() {
  AbandonPending();
  BehaviourBase::OnDestroy();
}

void AnimationFinishListener::AbandonPending() {
  if (const Ref<Operation> replaced = std::exchange(pending, nullptr)) replaced->Abandon();
}

bool AnimationFinishListener::ShowLastFrame(std::string_view name) {
  FindAnimation();
  const Ref<AnimationState> state = cachedAnm ? cachedAnm->State(name) : nullptr;
  if (!state) return false;
  cachedAnm->Stop();  // Another clip that played on would undo the pose.
  state->time = state->length();
  state->enabled = true;
  cachedAnm->Sample();
  // An enabled state counts as playing here: left on at its end, the clip would be seen playing
  // for one more frame and its finish raised for whichever operation waits next. The pose stays
  // until something plays; a looping clip plays on.
  state->enabled = state->loop;
  state->time = 0;
  return true;
}

Ref<ClipOperation> AnimationFinishListener::PlayAndWatch(std::string_view name, Action<> action) {
  FindAnimation();
  const bool isRunning = enabled() && gameObject()->activeInHierarchy();
  if (!isRunning || name.empty() || !cachedAnm || !cachedAnm->Play(name))
    return FinishAtOnce(std::move(action));
  AbandonPending();
  pending = New<Operation>(cachedAnm, std::move(action));
  onFinished.RemoveAllListeners();
  onFinished.AddListener({pending, &Operation::Finish});
  // A clip stopped or ended before the next frame is noticed too; else the operation would never
  // finish and its waiter would hang.
  bPlay = true;
  return pending;
}

Ref<ClipOperation> AnimationFinishListener::FinishAtOnce(Action<> action) {
  const Ref<Operation> operation = New<Operation>(cachedAnm, std::move(action));
  operation->Finish();
  return operation;
}

}  // namespace OrbisUtil::Animation
