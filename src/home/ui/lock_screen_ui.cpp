#include "home/ui/lock_screen_ui.h"

namespace TAVRO::SceneHome::UI {

COMPONENT(LockScreenUI)

Step LockScreenUI::PlayUnlockAnimation() {
  // A missing clip must not hold the home behind the lock screen.
  if (lockAnim && lockAnim->Play())
    co_await While([this] { return lockAnim && lockAnim->isPlaying(); });
  gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneHome::UI
