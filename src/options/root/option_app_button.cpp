/*
 * Makes a press of its button play the small decide sound and load the settings scene through the
 * app scene manager.
 */
#include "options/root/option_app_button.h"

#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"

namespace TAVRO::Option {

COMPONENT(OptionAppButton)

void OptionAppButton::Awake() { SetButtonListener(button, {this, &OptionAppButton::Open}); }

void OptionAppButton::Open() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneOption);
}

}  // namespace TAVRO::Option
