/*
 * Moves the tweened properties of one object along their curves, around the values it had at rest.
 * Play sets the direction and the listeners. Update then does the work of a frame: it takes the
 * rest values if none are held, advances the rates, writes the blended values and fires the
 * listeners once all tweens are done. Rates and waits are kept by property, not by tween. The rest
 * values stay held after the tweens end, until Stop puts them back and lets go of them.
 */
#include "core/transition/ui_animation_helper.h"

namespace Dervane::Coffee::Transition {
namespace {

// In seconds. It keeps Advance from dividing by a duration of 0.
constexpr float kShortestDuration = 0.01f;

}  // namespace

COMPONENT(UIAnimationPreset)
COMPONENT(UITransitionPreset)

void UIAnimationHelper::ResetTime(PlayDirection dir, float rate, float delay) {
  playDirection = dir;
  m_Rates.fill(rate);
  // Negative, so that it is waited out before the tween's own delay: with 0.5 here and 0.2 in the
  // tween, the wait counts from -0.5 up to 0.2.
  m_Delays.fill(-delay);
}

// Replay starts from the end opposite to the direction, Skip from the end itself, and Play keeps
// rates and waits as they are. `delay` counts in Replay only.
void UIAnimationHelper::Play(PlayDirection dir, PlayMode mode, Action<> callback, float delay) {
  const float end = dir == PlayDirection::Forward ? 1 : 0;
  if (mode == PlayMode::Skip) ResetTime(dir, end, 0);
  if (mode == PlayMode::Replay) ResetTime(dir, 1 - end, delay);
  onFinished = {};
  onFinished.AddListener(std::move(callback));
  playDirection = dir;
  isPlaying = true;
}

void UIAnimationHelper::Stop(bool withCallback) {
  isPlaying = false;
  ResetTime(PlayDirection::Forward, 0, 0);
  // Clearing the flag makes the next Cache take new rest values, now that the object is back at
  // its old ones.
  if (std::exchange(m_Backuped, false)) RestoreBackup();
  const Event<> listeners = std::exchange(onFinished, {});
  if (withCallback) listeners.Invoke();
}

void UIAnimationHelper::Cache(const Component& target) {
  if (!m_Transform) {
    m_Transform = target.transform();
    m_CanvasGroup = target.GetComponent<CanvasGroup>();
  }
  if (!std::exchange(m_Backuped, true)) StoreBackup();
}

void UIAnimationHelper::StoreBackup() {
  // In the order of PropertyType, whose values index the array.
  restValues = {Vec3(m_Transform->anchoredPosition, m_Transform->localZ),
                m_Transform->eulerAngles(),
                m_Transform->localScale,
                Vec3(m_Transform->sizeDelta, 0),
                Vec3(m_CanvasGroup ? m_CanvasGroup->alpha : 1),
                Vec3(0)};
}

void UIAnimationHelper::RestoreBackup() {
  for (const PropertyType property : EnumValues<PropertyType>())
    Write(property, restValues[ToInt(property)]);
}

void UIAnimationHelper::Update(const Component& target, const std::vector<UITweenData>& datas,
                               bool ignoreTimeScale, bool evaluateReverse, bool onceOnly) {
  Cache(target);
  const float seconds = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  bool finished = true;
  // `&=` does not short-circuit, so a tween still advances after another has reported that it is
  // not done.
  for (const UITweenData& data : datas)
    finished &= Advance(data, onceOnly ? UITweenData::LoopMode::Once : data.loop, seconds);
  Apply(datas, evaluateReverse);
  isPlaying = !finished;
  // Taken out first, so that a listener may start the next animation with listeners of its own.
  if (finished) std::exchange(onFinished, {}).Invoke();
}

bool UIAnimationHelper::Advance(const UITweenData& data, UITweenData::LoopMode loop,
                                float seconds) {
  using enum UITweenData::LoopMode;
  float& rate = m_Rates.at(ToInt(data.propertyType));
  float& waited = m_Delays.at(ToInt(data.propertyType));
  const bool forward = playDirection == PlayDirection::Forward;
  const float period = loop == PingPong || loop == DelayedPingPong ? 2 : 1;
  if (waited < data.delay) {
    waited += seconds;
    if (waited < data.delay) return false;
    rate = forward ? 0 : period;
    seconds += waited - data.delay;
  }
  // The direction's value is the sign of the step: 0.05 seconds of a 0.2 second tween move the
  // rate by 0.25, up or down.
  rate += seconds * static_cast<float>(playDirection) / std::max(kShortestDuration, data.duration);

  if (loop == Once) {
    // Judged before the clamp, which would hide the overshoot: 1.15 is done and then rests at 1.
    const bool done = rate < 0 || rate > 1;
    rate = Clamp01(rate);
    return done;
  }
  const bool rests = (loop == DelayedLoop || loop == DelayedPingPong) && data.delay > 0;
  // The delay is waited out again after each round, in the pose the round ended in: 1 for a
  // forward DelayedLoop, otherwise 0.
  if (rests && (forward ? rate > period : rate < 0)) {
    waited = 0;
    rate = forward && loop == DelayedLoop ? 1 : 0;
  } else {
    // glm::mod rounds down, so a reverse loop wraps too: -0.25 becomes 0.75 with a period of 1.
    rate = glm::mod(rate, period);
  }
  return false;
}

void UIAnimationHelper::Apply(const std::vector<UITweenData>& datas, bool evaluateReverse) {
  for (const UITweenData& data : datas) {
    const int property = ToInt(data.propertyType);
    // Folds the way back of a ping-pong onto the way out: rates 0, 0.5, 1, 1.5 and 2 give 0, 0.5,
    // 1, 0.5 and 0.
    const float time = std::abs(glm::mod(m_Rates.at(property) + 1, 2.0f) - 1);
    const float blend =
        evaluateReverse ? 1 - data.curve.Evaluate(1 - time) : data.curve.Evaluate(time);
    const Vec3 rest = restValues.at(property);
    // With a rest value of 100, a movement of 50 and a blend of 0.5, a relative tween writes 125
    // and an absolute one 75.
    Write(data.propertyType, rest + blend * (data.relative ? data.movement : data.movement - rest));
  }
}

void UIAnimationHelper::Write(PropertyType property, Vec3 value) {
  if (!m_Transform) return;
  switch (property) {
    case PropertyType::Position:
      m_Transform->anchoredPosition = value;
      m_Transform->localZ = value.z;
      break;
    case PropertyType::Rotation: {
      // The angles are the world's.
      const Ref<Transform> parent = m_Transform->parent();
      // Setting the local angles turns them into a rotation, which is then set again as the
      // world's. Without a parent the two are the same.
      m_Transform->localEulerAngles = value;
      if (parent) m_Transform->SetRotation(m_Transform->localRotation());
      break;
    }
    case PropertyType::Scale:
      m_Transform->localScale = value;
      break;
    case PropertyType::Size:
      m_Transform->sizeDelta = value;
      break;
    case PropertyType::Alpha:
      if (m_CanvasGroup) m_CanvasGroup->alpha = value.x;
      break;
    case PropertyType::Custom:
      break;
  }
}

}  // namespace Dervane::Coffee::Transition
