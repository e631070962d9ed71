#include "core/animation/unscaled_animation.h"

#include <cmath>

COMPONENT(UnscaledAnimation)

void UnscaledAnimation::Play(std::string name) {
  Clips()->defaultClip = std::move(name);
  // A clip the object lacks does not play: with game time stopped its own clock would look for it
  // in every frame and throw.
  m_isPlaying = Clips()->Play();
}

void UnscaledAnimation::Stop() {
  Clips()->Stop();
  m_isPlaying = false;
}

bool UnscaledAnimation::IsPlaying() const {
  return Time::timeScale() > 0 ? Clips()->isPlaying() : m_isPlaying;
}

void UnscaledAnimation::OnEnable() {
  if (Clips()->playAutomatically) m_isPlaying = true;
}

void UnscaledAnimation::Update() {
  if (Time::timeScale() > 0 || !m_isPlaying) return;
  const Ref<AnimationState> state = Clips()->DefaultState();
  if (state->loop) {
    state->time = static_cast<float>(std::fmod(Time::realtimeSinceStartup(), state->length()));
    return;
  }
  state->time = std::min(state->time + Time::unscaledDeltaTime(), state->length());
  m_isPlaying = state->time < state->length();
}
