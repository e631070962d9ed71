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

// The story scene and the steps of its play go with a restart; the story's looping sounds, which
// the sound manager keeps, go with them.
RESET_ON_RESTART(Scenario, [] { ::Sound::Manager::StopAllSE(); })

}  // namespace TAVRO::Adv
