#include "core/animation/animation_base.h"

namespace OrbisUtil::Animation {

COMPONENT(AnimationBase)

Ref<ClipOperation> AnimationBase::Play(std::string_view name, Action<> action, bool isImmediate) {
  if (isImmediate && isActiveAndEnabled() && ShowLastFrame(name))
    return FinishAtOnce(std::move(action));
  return PlayAndWatch(name, std::move(action));
}

Step AnimationBase::WaitSkip(std::string name) {
  // Callers run this on a persistent object: one whose clip went away before it was ever shown
  // would otherwise be polled for as long as the game runs.
  co_await Until([this] { return isActiveAndEnabled() || IsDestroyed(); });
  Skip(name);
}

}  // namespace OrbisUtil::Animation
