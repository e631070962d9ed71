#include "options/entry.h"

#include "options/root/scene_option.h"
#include "options/sound/sound_modal.h"

namespace TAVRO::Option {

engine::Step OpenSoundModal(engine::Ref<engine::Transform> parent) {
  const Ref<GameObject> prefab = Resources::Load<GameObject>(Sound::SoundModal::kPrefabPath);
  if (!prefab) co_return;
  const Ref<Sound::SoundModal> dialog =
      Instantiate(prefab, parent)->GetComponent<Sound::SoundModal>();
  if (dialog) co_await dialog->Open();
}

void OpenIconChange() { SceneOption::SceneOption::OpenIconChange(); }
void OpenFrameChange() { SceneOption::SceneOption::OpenFrameChange(); }
void MarkIconReleased() { SceneOption::SceneOption::IsReleaseIcon = true; }

}  // namespace TAVRO::Option
