/*
 * Hands playback to a helper, which LateUpdate advances while isPlaying holds. The flag is copied
 * back from the helper after each start and step, so a finished animation stops being updated.
 */
#include "core/transition/ui_animation.h"

namespace Dervane::Coffee::Transition {

COMPONENT(UIAnimation)

void UIAnimation::Play(PlayDirection dir, PlayMode mode, Action<> callback, float delay) {
  helper.Play(dir, mode, std::move(callback), delay);
  isPlaying = helper.isPlaying;
}

void UIAnimation::Stop() {
  helper.Stop(false);
  isPlaying = false;
}

void UIAnimation::Awake() {
  if (m_PlayOnAwake) PlayForward();
}

void UIAnimation::LateUpdate() {
  if (!isPlaying) return;
  helper.Update(*this, m_AnimationData.tweenDatas(), m_IgnoreTimeScale, false, false);
  isPlaying = helper.isPlaying;
}

}  // namespace Dervane::Coffee::Transition
