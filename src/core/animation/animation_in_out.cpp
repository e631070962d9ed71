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

// Found on first use rather than on waking, because an inactive object may be posed too.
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
  // The in-clip comes last, so that the object is left as it is before it is shown.
  for (const AnimIndex index : {AnimIndex::Out, AnimIndex::In}) {
    const std::string& name = ClipName(index);
    const Ref<AnimationState> state = cachedAnm ? cachedAnm->State(name) : nullptr;
    if (!state) continue;
    cachedAnm->Stop();
    state->enabled = true;
    cachedAnm->Sample();
    state->enabled = false;
  }
}

void AnimationInOut::SetAnimationName(std::string nameIn, std::string nameOut) {
  anims = {std::move(nameIn), std::move(nameOut)};
  bSet = true;
}

}  // namespace OrbisUtil::Animation
