/*
 * Gives the rest of the program its way into the battle: state calls passed on to BattleSystem,
 * the start of the scene load, and the loading of a stage's data beforehand.
 */
#include "dance_battle/entry.h"

#include "core/scene/scene_manager.h"
#include "dance_battle/loader/stage_loader.h"
#include "dance_battle/system/battle_system.h"
#include "net/master/battle_stage_data_manager.h"

namespace TAVRO::Battle {

using SceneBattle::BattleSystem;

bool IsInBattle() { return BattleSystem::IsInBattle(); }
bool IsErrorEnd() { return BattleSystem::IsErrorEnd(); }
void SetErrorEnd(bool isErrorEnd) { BattleSystem::SetErrorEnd(isErrorEnd); }
void ErrorStop() { BattleSystem::ErrorStop(); }

}  // namespace TAVRO::Battle

namespace TAVRO::SceneBattle {

// The load is only started here, so true does not mean that the scene is ready.
bool LoadBattleScene() {
  OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneBattle, false, false);
  return true;
}

// Stops at the first entry that reports damage and returns its text; an empty result also covers
// an unknown stage or one without a list.
std::optional<std::string> PrepareStage(int stageId) {
  const auto stage = Data::BattleStageDataManager::Get(stageId);
  if (!stage || !stage->sins_list) return std::nullopt;
  Loader::StageLoader loader;
  for (const auto& entry : stage->sins_list->list) {
    if (!entry) continue;
    if (auto damage = loader.LoadStage(entry->sin, stage->is_boss)) return damage;
  }
  return std::nullopt;
}

}  // namespace TAVRO::SceneBattle
