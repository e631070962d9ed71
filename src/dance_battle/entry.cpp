#include "dance_battle/entry.h"

#include "core/scene/scene_manager.h"
#include "dance_battle/system/battle_system.h"

namespace TAVRO::Battle {

using SceneBattle::BattleSystem;

bool IsInBattle() { return BattleSystem::IsInBattle(); }
bool IsErrorEnd() { return BattleSystem::IsErrorEnd(); }
void SetErrorEnd(bool isErrorEnd) { BattleSystem::SetErrorEnd(isErrorEnd); }
void ErrorStop() { BattleSystem::ErrorStop(); }

}  // namespace TAVRO::Battle

namespace TAVRO::SceneBattle {

bool LoadBattleScene() {
  OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneBattle, false, false);
  return true;
}

}  // namespace TAVRO::SceneBattle
