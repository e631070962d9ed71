// What a transition plays, as layouts write it.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/anim/animation_curve.h"

namespace Dervane::Coffee::Transition {

ENUM(State, None = 0, Show = 1, Idle = 2, Hide = 4, Press = 16, Click = 32)
ENUM(PlayDirection, Reverse = -1, Forward = 1)
/// Go on from where the tweens are, start over, or jump to the end.
ENUM(PlayMode, Play, Replay, Skip)

/// One tween of one property.
struct UITweenData {
  NESTED_ENUM(LoopMode, Once, Loop, DelayedLoop, PingPong, DelayedPingPong)
  /// Custom drives nothing but takes part in the timing.
  NESTED_ENUM(PropertyType, Position, Rotation, Scale, Size, Alpha, Custom)

  /// Whether `movement` is added to the rest value or is the target itself.
  bool relative = true;
  float duration = 0.2f;
  float delay = 0;
  AnimationCurve curve;
  LoopMode loop = LoopMode::Once;
  PropertyType propertyType = PropertyType::Custom;
  Vec3 movement{0};
  FIELDS(UITweenData, relative, duration, delay, curve, loop, propertyType, movement)
};

class UIAnimationPreset;
class UITransitionPreset;

/// The tweens of one state; at most one for each property.
struct UIAnimationData {
  /// The preset's when there is one.
  const std::vector<UITweenData>& tweenDatas() const;

  State m_State = State::None;
  OptionalRef<UIAnimationPreset> m_Preset;
  std::vector<UITweenData> m_TweenDatas;
  FIELDS(UIAnimationData, m_State, m_Preset, m_TweenDatas)
};

struct UITransitionData {
  /// The preset's when there is one.
  const std::vector<UIAnimationData>& animationDatas() const;

  OptionalRef<UITransitionPreset> m_Preset;
  std::vector<UIAnimationData> m_AnimationDatas;
  FIELDS(UITransitionData, m_Preset, m_AnimationDatas)
};

// A preset is shared by making it a layout of its own.
class UIAnimationPreset : public Component {
 public:
  UIAnimationData m_AnimationData;
  FIELDS(UIAnimationPreset, m_AnimationData)
};

class UITransitionPreset : public Component {
 public:
  UITransitionData m_TransitionData;
  FIELDS(UITransitionPreset, m_TransitionData)
};

inline const std::vector<UITweenData>& UIAnimationData::tweenDatas() const {
  return m_Preset ? m_Preset->m_AnimationData.m_TweenDatas : m_TweenDatas;
}

inline const std::vector<UIAnimationData>& UITransitionData::animationDatas() const {
  return m_Preset ? m_Preset->m_TransitionData.m_AnimationDatas : m_AnimationDatas;
}

}  // namespace Dervane::Coffee::Transition
