/*
 * Plays named clips one at a time by switching the enabled flag of their states. Play enables one
 * state and rewinds the others, Advance moves whatever is enabled, and a state that ends is
 * switched off and put back to time 0 without being posed again.
 */
#include "engine/anim/animation.h"

#include <algorithm>

namespace engine {
namespace {

void StopAndRewind(AnimationState& state) {
  state.enabled = false;
  state.time = 0;
}

}  // namespace

COMPONENT(Animation)

bool Animation::Play(std::string_view name) {
  const Ref<AnimationState> wanted = name.empty() ? DefaultState() : State(name);
  if (!wanted) return false;
  for (const Ref<AnimationState>& state : states()) {
    if (state != wanted && state->enabled) StopAndRewind(*state);
  }
  // A state that was only enabled to show its last frame starts over.
  if (wanted->enabled && !wanted->loop && wanted->speed > 0 && wanted->time >= wanted->length())
    StopAndRewind(*wanted);
  if (!wanted->enabled) Begin(*wanted);
  return true;
}

void Animation::Stop() {
  for (const Ref<AnimationState>& state : states()) StopAndRewind(*state);
}

void Animation::Stop(std::string_view name) {
  if (const Ref<AnimationState> state = State(name)) StopAndRewind(*state);
}

void Animation::Rewind() {
  for (const Ref<AnimationState>& state : states()) state->time = 0;
}

void Animation::Sample() {
  for (size_t i = 0; i < states().size(); ++i) {
    if (const Ref<AnimationState> state = states()[i]; state->enabled) Pose(*state);
  }
}

bool Animation::isPlaying() {
  for (const Ref<AnimationState>& state : states()) {
    // A destroyed component counts as not playing, even while a state is still enabled.
    if (state->enabled) return !IsDestroyed();
  }
  return false;
}

bool Animation::IsPlaying(std::string_view name) {
  const Ref<AnimationState> state = State(name);
  return state && state->enabled && !IsDestroyed();
}

Ref<AnimationState> Animation::DefaultState() {
  // The first state stands in only when no default is named, not when the named one is missing.
  if (!defaultClip.empty()) return State(defaultClip);
  return states().empty() ? nullptr : states().front();
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  // States that kept running while only the component was off go on, instead of giving way to the
  // default clip.
  if (playAutomatically && !isPlaying()) Play();
}

void Animation::OnDisable() {
  // Switching off the component alone leaves its states as they are, to go on later.
  if (!gameObject()->activeInHierarchy()) Stop();
}

void Animation::Advance(float seconds) {
  // The size and the state are read anew on each turn, as an event raised by Move may change the
  // list.
  for (size_t i = 0; i < states().size(); ++i) {
    if (!states()[i]->enabled) continue;
    const Ref<AnimationState> state = states()[i];  // An event may replace the clip.
    if (Move(*state, seconds)) StopAndRewind(*state);
  }
}

}  // namespace engine
