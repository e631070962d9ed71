#pragma once

#include "core/scene/scene_manager.h"
#include "dance_battle/entry.h"

namespace TAVRO::Notice {

/// Watchers hold their notices back while this is so.
inline bool IsDanceBattleRunning() {
  return OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneBattle &&
         Battle::IsInBattle();
}

}  // namespace TAVRO::Notice
