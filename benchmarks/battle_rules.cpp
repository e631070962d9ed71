/*
 * Times the battle's rules frame by frame over one boss battle. A hand-made stage record goes to
 * BattleSystem and a set of waiting skills to PassiveSkillController, then each timed iteration
 * steps the game by one frame. Building the battle and taking it down stay outside the loop, so
 * the reported time is the average of a single frame.
 */
#include <benchmark/benchmark.h>

#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/scene/battle_child.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/system/stage_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/driver/stage.h"
#include "engine/step/frame.h"

namespace TAVRO::SceneBattle {
namespace {

using Master = Network::Response::MasterPassiveSkill::List;
using Stage = Network::Response::MasterBattleStage::List;

constexpr int kPassivesPerSide = 12;
constexpr int kTriggerKinds = 60;
// Forty seconds at 60 frames a second: 2400 iterations, fixed so that every run covers the same
// stretch of battle.
constexpr int kBattleFrames = 40 * 60;

Shared<Stage> BossStage() {
  auto stage = MakeShared<Stage>();
  stage->id = 1107;
  stage->is_boss = 1;
  stage->value_lv1 = 600;
  stage->value_lv2 = 1200;
  stage->value_lv3 = 1800;
  for (const int sin : {3, 5}) stage->sins_list->list.Add(MakeShared<Stage::SinsList::List>({sin}));
  return stage;
}

/// Twelve waiting skills a side, whose triggers run through every kind and whose effects stack.
void AddPassives(PassiveSkillController& engine) {
  for (const bool side : {true, false}) {
    for (int skill = 0; skill < kPassivesPerSide; ++skill) {
      PassiveSkillController::SkillData data;
      data.skill = MakeShared<Master>();
      // Skills 0 to 11 get triggers 0, 5, 10 up to 55 on the player's side and 2, 7, 12 up to 57
      // on the other, so no two skills share one.
      const int trigger = (skill * 5 + (side ? 0 : 2)) % kTriggerKinds;
      data.skill->trigger_type = trigger;
      data.skill->trigger_value = 1;
      data.skill->reuse_type = 3;
      data.skill->effect_type = 0;
      data.skill->value = 1;
      data.skill->probability = 100;
      data.skill->target_num = -1;
      data.skill->end_type = 1;
      data.skill->effect_time = 2;
      data.isPlayer = side;
      data.charaNo = skill % 3;
      // Skills 0 to 2 get tie type 0, 3 to 5 type 1, 6 to 8 type 2, and 9 to 11 type 0 again; with
      // charaNo, each of the nine pairs occurs.
      data.tieType = static_cast<PassiveSkillController::TieType>(skill / 3 % 3);
      data.probability = data.value = 100;
      engine.WaitingSkills.push_back(data);
    }
  }
}

/// The budget is 0.2 ms of rules a frame.
void FortySecondBossBattleAtSixtyFrames(benchmark::State& state) {
  CreateStage();
  Tutorial::TutorialManager::SetTutorialStep(Network::TutorialType::Prologue,
                                             Tutorial::TutorialStep::End, false);
  GameObject::Create(std::string(kSceneRootName));
  const Ref<GameObject> rules = GameObject::Create("Rules");
  const Ref<BattleSystem> system = rules->AddComponent<BattleSystem>();
  system->battleTimer = rules->AddComponent<BattleTimer>();
  BattleSystem::stageData().SetData(BossStage());
  BattleSystem::Initialize();
  // Added before the battle boots, so that the skills are already waiting when the first timed
  // frame runs.
  AddPassives(*PassiveSkillController::instance());
  BattleSystem::BootBattle();
  for (auto _ : state) RunFrame(1.0 / 60);
  state.counters["turns"] = static_cast<double>(system->GetTurn());
  BattleSystem::DestroySingleton();
  ShutDown();
}
BENCHMARK(FortySecondBossBattleAtSixtyFrames)
    ->Iterations(kBattleFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace TAVRO::SceneBattle
