/*
 * Gives other code a few free functions into the settings, each handing straight on to the sound
 * dialog or the settings scene.
 */
#include "options/entry.h"

#include "options/root/scene_option.h"
#include "options/sound/sound_modal.h"

namespace TAVRO::Option {

engine::Step OpenSoundModal(engine::Ref<engine::Transform> parent) {
  const Ref<GameObject> prefab = Resources::Load<GameObject>(Sound::SoundModal::kPrefabPath);
  if (prefab) co_await RunSoundModal(Instantiate(prefab, parent));
}

engine::Step RunSoundModal(engine::Ref<engine::GameObject> dialog) {
  // Without a dialog, or with one lacking a `SoundModal`, the step ends at once and nothing is
  // opened.
  const Ref<Sound::SoundModal> modal = dialog ? dialog->GetComponent<Sound::SoundModal>() : nullptr;
  if (modal) co_await modal->Open();
}

void OpenIconChange() { SceneOption::SceneOption::OpenIconChange(); }
void OpenFrameChange() { SceneOption::SceneOption::OpenFrameChange(); }
void MarkIconReleased() { SceneOption::SceneOption::IsReleaseIcon = true; }

}  // namespace TAVRO::Option
