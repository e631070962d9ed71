#pragma once

#include "core/prelude.h"
#include "engine/anim/tween.h"

namespace OrbisUtil::Tween {

/// Hands its eased progress, 0 to 1, to a callback in every frame.
class TweenFunc : public engine::Tween {
 public:
  static Ref<TweenFunc> Begin(const Ref<GameObject>& go, float duration, Action<float> onUpdate);

  Action<float> OnUpdateFunc;

 private:
  void Apply(float factor) override { OnUpdateFunc(factor); }

  FIELDS(TweenFunc, OnUpdateFunc)
};

}  // namespace OrbisUtil::Tween
