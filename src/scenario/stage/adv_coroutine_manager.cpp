#include "scenario/stage/adv_coroutine_manager.h"

#include "engine/scene/scenes.h"

namespace TAVRO::Adv {

COMPONENT(AdvCoroutineManager)

Ref<AdvCoroutineManager> AdvCoroutineManager::Create() {
  return GameObject::CreateIn(Scenes::Persistent(), "AdvCoroutineManager")
      ->AddComponent<AdvCoroutineManager>();
}

}  // namespace TAVRO::Adv
