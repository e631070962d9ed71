#pragma once

#include "core/animation/animation_finish_listener.h"

namespace OrbisUtil::Animation {

/// Plays any clip of its object and reports its end.
class AnimationBase : public AnimationFinishListener {
 public:
  /// On an inactive object the operation finishes at once and nothing is shown.
  Ref<Operation> Play(std::string_view name, Action<> action = nullptr, bool isImmediate = false);
  /// Shows the clip's last frame.
  void Skip(std::string_view name) { ShowLastFrame(name); }
  /// Skips as soon as the object is active.
  Step WaitSkip(std::string name);
};

}  // namespace OrbisUtil::Animation
