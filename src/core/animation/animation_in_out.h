#pragma once

#include <array>

#include "core/animation/animation_finish_listener.h"

namespace OrbisUtil::Animation {

/// Shows and hides its object with two clips: the animation's first two, in either order, of which
/// only the hiding one has "Out" in its name.
class AnimationInOut : public AnimationFinishListener {
 public:
  /// `action` runs when the clip ends; with `bImmediate` the end is shown and it runs at once.
  Ref<Operation> In(Action<> action = nullptr, bool bImmediate = false, float speed = 1);
  Ref<Operation> Out(Action<> action = nullptr, bool bImmediate = false, float speed = 1);

  void Play(std::string_view name, float speed = 1);
  void Stop(std::string_view name);
  void Stop();
  /// Shows the first frame of each clip.
  void ResetAnimations();
  void SetAnimationName(std::string nameIn, std::string nameOut);

 private:
  enum class AnimIndex { In, Out };

  const std::string& ClipName(AnimIndex index);
  void SetSpeed(std::string_view name, float speed);
  Ref<Operation> Run(AnimIndex index, Action<> action, bool bImmediate, float speed);

  std::array<std::string, 2> anims;
  bool bSet = false;
};

}  // namespace OrbisUtil::Animation
