#include "scenario/stage/adv_coroutine_manager.h"

#include "content/sound/sound_manager.h"
#include "core/scene/restart.h"
#include "engine/scene/scenes.h"

namespace TAVRO::Adv {

COMPONENT(AdvCoroutineManager)

Ref<AdvCoroutineManager> AdvCoroutineManager::Create() {
  return GameObject::CreateIn(Scenes::Persistent(), "AdvCoroutineManager")
      ->AddComponent<AdvCoroutineManager>();
}

void AdvCoroutineManager::DestroyAll() {
  for (const Ref<GameObject>& root : Scenes::Persistent()->GetRootGameObjects()) {
    if (root->GetComponent<AdvCoroutineManager>()) Destroy(root);
  }
}

// The story scene goes with a restart, but its steps live on the hosts, and its looping sounds
// on the sound manager: both end with it.
RESET_ON_RESTART(Scenario, [] {
  AdvCoroutineManager::DestroyAll();
  ::Sound::Manager::StopAllSE();
})

}  // namespace TAVRO::Adv
