#include "engine/anim/animator.h"

namespace engine {

COMPONENT(Animator)

void Animator::Play(std::string_view state, float normalizedTime) {
  current_ = state;
  if (const Ref<AnimationState> clip = State(current_)) {
    clip->SetNormalizedTime(normalizedTime);
    Begin(*clip);
  }
}

Animator::StateInfo Animator::GetCurrentStateInfo() {
  const Ref<AnimationState> state = State(current_);
  if (!state || state->length() == 0) return {current_};
  return {current_, state->length(), state->normalizedTime(), state->loop};
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  if (current_.empty() && !states().empty()) Play(states().front()->name);
}

void Animator::OnDisable() {
  if (!gameObject()->activeInHierarchy()) current_.clear();
}

void Animator::Advance(float seconds) {
  const Ref<AnimationState> state = State(current_);
  bool ended = true;
  if (state) {
    state->speed = speed * (parameters_.contains(speedParameter) ? GetFloat(speedParameter) : 1);
    ended = Move(*state, seconds);
  }
  for (const Transition& transition : transitions) {
    const bool leavesHere =
        transition.from.empty() ? transition.to != current_ : transition.from == current_;
    if (leavesHere &&
        (transition.when.empty() ? ended : GetBool(transition.when) == transition.value)) {
      return Play(transition.to);
    }
  }
}

}  // namespace engine
