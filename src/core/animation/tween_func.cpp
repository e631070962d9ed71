/*
 * Begin readies a tween on the object and stores the callback before Restart, so the run starts
 * with it set.
 */
#include "core/animation/tween_func.h"

namespace OrbisUtil::Tween {

COMPONENT(TweenFunc)

Ref<TweenFunc> TweenFunc::Begin(const Ref<GameObject>& go, float duration, Action<float> onUpdate) {
  const Ref<TweenFunc> tween = Prepare<TweenFunc>(go, duration, 0);
  tween->OnUpdateFunc = std::move(onUpdate);
  tween->Restart();
  return tween;
}

}  // namespace OrbisUtil::Tween
