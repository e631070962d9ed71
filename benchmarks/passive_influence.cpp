/*
 * Times one GetSkillInfluence query against a controller that holds 24 skills, twelve for each
 * side. The stage, the skills and a fixed turn are set up before the timed loop, which then varies
 * the query's arguments.
 */
#include <benchmark/benchmark.h>

#include "dance_battle/passive/influence.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/scene/battle_child.h"
#include "engine/driver/stage.h"
#include "engine/step/frame.h"

namespace TAVRO::SceneBattle {
namespace {

// Twelve effects a side, of kinds that every query walks past, and one that it counts.
constexpr int kEffectsPerSide = 12;

// Appends to ValidSkills without clearing it, the player's side first. Even effects target -1 and
// odd ones 1: effect 3 gets target 1 and value 4.
void FillEffects(PassiveSkillController& engine) {
  for (const bool side : {true, false}) {
    for (int effect = 0; effect < kEffectsPerSide; ++effect) {
      PassiveSkillController::SkillData data;
      data.skill = MakeShared<Network::Response::MasterPassiveSkill::List>();
      data.skill->effect_type = effect;
      data.skill->target_num = effect % 2 == 0 ? -1 : 1;
      data.skill->end_type = 2;
      data.targetCharaNo = data.skill->target_num;
      data.isTargetPlayer = side;
      data.value = effect + 1;
      engine.ValidSkills.push_back(data);
    }
  }
}

/// The budget is 2 µs a query.
void SkillInfluenceOverTwelveEffectsASide(benchmark::State& state) {
  CreateStage();
  GameObject::Create(std::string(kSceneRootName));
  const Ref<PassiveSkillController> engine = PassiveSkillController::instance();
  engine->SetTurnFunc({kNoOwner, [] { return 3; }});
  FillEffects(*engine);
  int kind = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        engine->GetSkillInfluence(kind, kind % 2 == 0, -1, kind % 3, kind % 4 == 0));
    // Wraps before confusion, so that kind is never asked for. Kind 5 asks with false, -1, 2,
    // false.
    kind = (kind + 1) % ToInt(SkillInfluence::confusion);
  }
  ShutDown();
}
BENCHMARK(SkillInfluenceOverTwelveEffectsASide)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace TAVRO::SceneBattle
