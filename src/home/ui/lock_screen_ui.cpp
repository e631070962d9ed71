#include "home/ui/lock_screen_ui.h"

namespace TAVRO::SceneHome::UI {

COMPONENT(LockScreenUI)

Step LockScreenUI::PlayUnlockAnimation() {
  if (!lockAnim) co_return;
  // A missing clip must not hold the home behind the lock screen.
  if (lockAnim->Play()) co_await While([this] { return lockAnim && lockAnim->isPlaying(); });
  if (lockAnim) lockAnim->gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneHome::UI
