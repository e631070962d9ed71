#include "core/animation/animation_in_out.h"

namespace OrbisUtil::Animation {

COMPONENT(AnimationInOut)

Ref<ClipOperation> AnimationInOut::In(Action<> action, bool bImmediate, float speed) {
  return Run(AnimIndex::In, std::move(action), bImmediate, speed);
}

Ref<ClipOperation> AnimationInOut::Out(Action<> action, bool bImmediate, float speed) {
  return Run(AnimIndex::Out, std::move(action), bImmediate, speed);
}

Ref<ClipOperation> AnimationInOut::Run(AnimIndex index, Action<> action, bool bImmediate,
                                       float speed) {
  const std::string& name = ClipName(index);
  if (bImmediate && ShowLastFrame(name)) return FinishAtOnce(std::move(action));
  SetSpeed(name, speed);
  return PlayAndWatch(name, std::move(action));
}

// Found on first use rather than on waking: an object that was never active has not woken, and
// its immediate In or Out would otherwise find no clip and leave it in its unshown pose.
const std::string& AnimationInOut::ClipName(AnimIndex index) {
  FindAnimation();
  if (!bSet && cachedAnm) {
    const auto& states = cachedAnm->states();
    for (size_t i = 0; i < std::min(states.size(), anims.size()); ++i) anims[i] = states[i]->name;
    if (Contains(anims[0], "Out")) std::swap(anims[0], anims[1]);
    bSet = true;
  }
  return anims[ToInt(index)];
}

void AnimationInOut::SetSpeed(std::string_view name, float speed) {
  if (const Ref<AnimationState> state = cachedAnm ? cachedAnm->State(name) : nullptr)
    state->speed = speed;
}

void AnimationInOut::Play(std::string_view name, float speed) {
  FindAnimation();
  SetSpeed(name, speed);
  if (cachedAnm && !name.empty()) cachedAnm->Play(name);
}

void AnimationInOut::Stop(std::string_view name) {
  if (cachedAnm) cachedAnm->Stop(name);
}

void AnimationInOut::Stop() {
  Stop(ClipName(AnimIndex::In));
  Stop(ClipName(AnimIndex::Out));
}

void AnimationInOut::ResetAnimations() {
  for (const AnimIndex index : {AnimIndex::In, AnimIndex::Out}) {
    const std::string& name = ClipName(index);
    const Ref<AnimationState> state = cachedAnm && !name.empty() ? cachedAnm->State(name) : nullptr;
    if (!state) continue;
    state->time = 0;
    state->enabled = true;
    cachedAnm->Sample();
    // An enabled state plays on here, so left on, both clips would run by themselves after the
    // reset and the object would not keep the first frames it was posed in.
    state->enabled = false;
  }
}

void AnimationInOut::SetAnimationName(std::string nameIn, std::string nameOut) {
  anims = {std::move(nameIn), std::move(nameOut)};
  bSet = true;
}

}  // namespace OrbisUtil::Animation
