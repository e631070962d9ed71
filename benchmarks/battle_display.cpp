// What a frame of the dance battle costs with its display at its busiest: six dancers dancing on
// the 3D stage, a pattern of hearts, two skill cut-ins and both passive rows.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_scenes.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/display/hearts/battle_heart_root_ui.h"
#include "dance_battle/entry.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/teams/team_data_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::SceneBattle::BattleHeartRootUI;
using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::BattleUI;

constexpr int kBattleStage = 1104;
constexpr int kOffer = 700;
constexpr int kDensePattern = 5;
constexpr int kTurnFrames = 120;

/// From the home into a battle, launched as the quest map launches it, until its clock runs.
void EnterBattle(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  auto& option = TAVRO::SceneBattle::CurrentOption();
  TAVRO::Data::TeamDataManager::battle().useTeamNo = 1;
  option.stageId = kBattleStage;
  OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneBattle, false, true);
  game.WaitUntil([] { return BattleSystem::IsInBattle(); }, "the battle");
  TAVRO::Common::Loading::LoadingManager::SetTouchBlock(false);
}

}  // namespace

KeepBusy InBusyBattle(GameSession& game) {
  EnterBattle(game);
  const Ref<BattleUI> ui = BattleUI::instance();
  BattleSystem::Instance()->battleTimer->StopTimer();
  for (const bool side : {true, false}) {
    TAVRO::SceneBattle::UI::BattleCutInSkillUI::CutInData cutIn;
    cutIn.SetData(3, 1200, side, "Centre Stage", !side, -1, 0);
    ui->SkillCutin(cutIn);
  }
  return [ui, frame = 0]() mutable {
    if (BattleHeartRootUI::heartNum() == 0) ui->Hearts()->SetHeart(kOffer, kDensePattern);
    // A turn every two seconds, as the clock would give.
    if (frame++ % kTurnFrames == 0) {
      ui->PlayPlayerDance({}, {}, {});
      ui->PlayEnemyDance({}, {}, {});
    }
  };
}

namespace {

/// The dancers go on dancing the turn they began, and the hearts come back as they are taken.
void BattleDisplayFrameOutsideGl(benchmark::State& state) {
  GameSession game;
  MeasureFramesOutsideGl(state, InBusyBattle(game));
}
BENCHMARK(BattleDisplayFrameOutsideGl)->Apply(AsFrames);

}  // namespace
