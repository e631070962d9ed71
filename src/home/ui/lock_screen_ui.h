#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneHome::UI {

/// The lock screen that a start from the title shows first; its clip slides it away.
class LockScreenUI : public UIBase {
 public:
  /// Plays the unlock clip and hides the lock screen. Without a clip it hides it at once.
  Step PlayUnlockAnimation();

 private:
  OptionalRef<Animation> lockAnim;
  FIELDS(LockScreenUI, lockAnim)
};

}  // namespace TAVRO::SceneHome::UI
