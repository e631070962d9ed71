/*
 * Drives clips from the real clock while game time stands still. Start records the clips once, so
 * one added later is not driven; Update then sets the time of the recorded clips that are playing.
 */
#include "core/animation/animation_ignore_time_scale.h"

namespace OrbisUtil::Animation {

COMPONENT(AnimationIgnoreTimeScale)

void AnimationIgnoreTimeScale::Start() {
  cachedAnims = GetComponentsInChildren<engine::Animation>();
  const double now = Time::realtimeSinceStartup();
  for (const Ref<engine::Animation>& animation : cachedAnims) {
    AnimData& data = anims.emplace_back(animation);
    for (const Ref<AnimationState>& state : animation->states())
      data.animName.push_back({.animName = state->name, .lastTime = now});
  }
  isReady = true;
}

void AnimationIgnoreTimeScale::Update() {
  if (Time::timeScale() != 0) return;
  for (AnimData& data : anims) {
    if (!data.anim) continue;
    for (AnimNameData& clip : data.animName) Drive(data.anim, clip);
  }
}

void AnimationIgnoreTimeScale::Drive(const Ref<engine::Animation>& animation, AnimNameData& clip) {
  if (!animation->IsPlaying(clip.animName)) {
    // A clip that is played again later is timed from its new start.
    clip.isActive = clip.nextStop = false;
    return;
  }
  // Timing begins at about 0 when the clip is first seen here, so one already half played starts
  // over.
  if (!std::exchange(clip.isActive, true)) clip.lastTime = Time::realtimeSinceStartup();
  const Ref<AnimationState> state = animation->State(clip.animName);
  const auto elapsed = static_cast<float>(Time::realtimeSinceStartup() - clip.lastTime);
  state->time = std::min(elapsed, state->length());
  if (elapsed < state->length()) return;
  // The last pose stays for one frame.
  if (std::exchange(clip.nextStop, !clip.nextStop)) animation->Stop();
}

}  // namespace OrbisUtil::Animation
