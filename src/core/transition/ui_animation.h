#pragma once

#include "core/transition/ui_animation_helper.h"

namespace Dervane::Coffee::Transition {

/// Plays one set of tweens on its object, forwards or backwards.
class UIAnimation : public Component {
 public:
  void PlayForward() { Play(PlayDirection::Forward, PlayMode::Play, nullptr, 0); }
  void PlayReverse() { Play(PlayDirection::Reverse, PlayMode::Play, nullptr, 0); }
  void Play(PlayDirection dir, PlayMode mode, Action<> callback, float delay);
  void Stop();
  void Pause() { isPlaying = false; }
  void Resume() { isPlaying = true; }

  bool isPlaying = false;

 protected:
  void Awake() override;
  void LateUpdate() override;
  /// The helper is no field, so its listeners are not dropped with this object.
  void OnDestroy() override { helper.onFinished = {}; }

 private:
  bool m_PlayOnAwake = false;
  bool m_IgnoreTimeScale = false;
  UIAnimationData m_AnimationData;
  UIAnimationHelper helper;
  FIELDS(UIAnimation, m_PlayOnAwake, m_IgnoreTimeScale, m_AnimationData)
};

}  // namespace Dervane::Coffee::Transition
