#pragma once

#include "core/prelude.h"
#include "engine/anim/animation.h"

namespace OrbisUtil::Animation {

/// Keeps the clips of its object and the active children running while the time scale is 0.
class AnimationIgnoreTimeScale : public Component {
 protected:
  void Start() override;
  void Update() override;

 private:
  struct AnimNameData {
    std::string animName;
    /// The real time at which the clip was first seen playing.
    double lastTime = 0;
    bool isActive = false;
    bool nextStop = false;
  };
  struct AnimData {
    Weak<engine::Animation> anim;
    std::vector<AnimNameData> animName;
  };

  static void Drive(const Ref<engine::Animation>& animation, AnimNameData& clip);

  /// Those of the object and of its children that were active when it started.
  std::vector<Ref<engine::Animation>> cachedAnims;
  std::vector<AnimData> anims;
  /// Its clips are recorded.
  bool isReady = false;
};

}  // namespace OrbisUtil::Animation
