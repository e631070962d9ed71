// Tweens. An object has one of each kind, which Begin restarts; it is enabled while it runs.
#pragma once

#include "engine/anim/easing.h"
#include "engine/scene/game_object.h"

namespace engine {

class Tween : public Component {
 public:
  NESTED_ENUM(Style, Once, Loop, PingPong)

  /// Shows the state at `progress` (0..1, before easing) without moving the tween.
  void Sample(float progress) { Apply(Ease(easeType, progress)); }
  /// From the beginning. With no duration it shows its end at once and stays disabled.
  void Restart();

  float duration = 1;
  float delay = 0;
  EaseType easeType = EaseType::linear;
  Style style = Style::Once;
  bool ignoreTimeScale = false;
  /// Fires after the tween has disabled itself. Begin removes the listeners of the run before.
  Event<> onFinished;

 protected:
  /// The object's `Kind`, set up for a new run but not yet restarted.
  template <class Kind>
  static Ref<Kind> Prepare(const Ref<GameObject>& object, float duration, float delay) {
    Ref<Kind> tween = object->GetOrAddComponent<Kind>();
    tween->duration = duration;
    tween->delay = delay;
    tween->style = Style::Once;
    tween->onFinished.RemoveAllListeners();
    return tween;
  }

  virtual void Apply(float factor) = 0;
  void Update() override;

 private:
  float elapsed_ = 0;

  FIELDS(Tween, duration, delay, easeType, style, ignoreTimeScale, onFinished)
};

/// A tween between two values.
template <class Kind, class T>
class TweenBetween : public Tween {
 public:
  static Ref<Kind> Begin(const Ref<GameObject>& object, T from, T to, float duration,
                         float delay = 0) {
    Ref<Kind> tween = Prepare<Kind>(object, duration, delay);
    tween->from = from;
    tween->to = to;
    tween->Restart();
    return tween;
  }

  T from{};
  T to{};
  /// As last shown.
  T value{};

 protected:
  virtual void Show() {}

 private:
  void Apply(float factor) final {
    value = factor == 1 ? to : from + (to - from) * factor;
    Show();
  }

  FIELDS(TweenBetween, from, to)
};

/// Drives nothing: read `value`, or listen to `onUpdate`.
class TweenValue : public TweenBetween<TweenValue, float> {
 public:
  Action<float> onUpdate;

 private:
  void Show() override { onUpdate(value); }
  FIELDS(TweenValue, onUpdate)
};

/// The anchored position, and z.
class TweenPosition : public TweenBetween<TweenPosition, Vec3> {
  void Show() override;
};

/// The local Euler angles.
class TweenRotation : public TweenBetween<TweenRotation, Vec3> {
  void Show() override { transform()->localEulerAngles = value; }
};

class TweenScale : public TweenBetween<TweenScale, Vec3> {
  void Show() override { transform()->localScale = value; }
};

/// The size delta.
class TweenSize : public TweenBetween<TweenSize, Vec2> {
  void Show() override { transform()->sizeDelta = value; }
};

/// The colour of the object's graphic.
class TweenColor : public TweenBetween<TweenColor, Color> {
  void Show() override;
};

/// The alpha of the object's canvas group or, without one, of its graphic.
class TweenAlpha : public TweenBetween<TweenAlpha, float> {
 public:
  /// With `includeChildren` and no canvas group, every graphic below is set as well.
  static Ref<TweenAlpha> Begin(const Ref<GameObject>& object, float from, float to, float duration,
                               float delay = 0, bool includeChildren = false);

  bool includeChildren = false;

 private:
  void Show() override;
  FIELDS(TweenAlpha, includeChildren)
};

}  // namespace engine
