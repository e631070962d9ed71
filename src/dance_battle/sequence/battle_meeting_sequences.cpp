// The hand-off from a won battle to a touch visit, and back.
#include "core/scene/scene_manager.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/sequence/battle_sequences.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/quests/scene_option.h"
#include "quest/entry.h"
#include "touch/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneBattle::Sequence {
namespace {

using Common::Loading::LoadingManager;
using OrbisUtil::Scene::SceneManager;

// Gives the touch scene the battle's curtain texture, so both callers run it before OpenVisit
// starts loading that scene. Without a battle UI or a curtain nothing is handed over.
void HandOverCurtain() {
  const auto ui = BattleUI::instance();
  const auto curtain = ui ? ui->StageCurtainTexture() : nullptr;
  if (curtain) SceneTouch::Entry::SetBattleCurtainTexture(curtain->texture);
}

void HideBattle() {
  const auto ui = BattleUI::instance();
  if (!ui) return;
  ui->SetActiveBattleUI(false);
  ui->SetActivePlayerCharacters(false);
  ui->SetActiveEnemyCharacters(false);
}

void ShowOverlay() { LoadingManager::SetSimpleLoading(true, false, true, false); }

/// Starts the visit over the battle and takes the overlay away once it has loaded.
Step OpenVisit(Ref<SceneBattle> scene) {
  scene->ToTouchScene();
  co_await While([] { return SceneManager::IsLoading(); });
  LoadingManager::SetSimpleLoading(false, false, true, false);
}

}  // namespace

Step BattleMeetingSequence::UpdateEnter() {
  HandOverCurtain();
  ShowOverlay();
  co_await OpenVisit(mainScene);
  // The battle is hidden only after the load, so it stays in place behind the overlay while the
  // visit loads; a resumed meeting hides it first instead.
  HideBattle();
}

Step BattleMeetingSequence::UpdateMain() { co_await AfterVisit(mainScene); }

Step BattleMeetingSequence::AfterVisit(Ref<SceneBattle> scene) {
  // OpenVisit has waited for the load, so the touch scene is there when this wait starts, and the
  // wait ends once that scene is gone.
  co_await While([] { return SceneManager::IsLoaded(SceneId::SceneTouch); });
  // BattleResultSequence leaves the part's end out when a meeting follows a win, so it is done
  // here, after the visit.
  if (BattleSystem::IsWin()) co_await Quest::QuestSystem::EndPart_Battle();
  scene->NextSequence(SceneBattle::BattleState::BattleToScene);
}

Step BattleResumeMeetingSequence::UpdateEnter() {
  HideBattle();
  BattleSettingSequence::SettingStageInfo();
  ShowOverlay();
  const StageData& stage = BattleSystem::stageData();
  const auto& row = stage.stage();
  if (row && row->sins_list) {
    const bool boss = stage.isBoss();
    const auto& sins = row->sins_list->list;
    // A boss stage ends on its last attribute.
    const int sin = boss && !sins.empty() && sins.back() ? sins.back()->sin : stage.mainSins;
    // One attribute alone is loaded, for example 5 for a boss stage whose list is 1, 3, 5; the
    // same value then picks the model, curtain and title.
    co_await Loader::BattleLoader::LoadStage({sin}, boss);
    BattleSystem::SetStageModel(sin);
    BattleSystem::SetStageCurtain(sin, boss ? 1 : 0);
    BattleSystem::SetStageTitle(sin);
  }
  HandOverCurtain();
  co_await OpenVisit(mainScene);
}

Step BattleResumeMeetingSequence::UpdateMain() {
  co_await BattleMeetingSequence::AfterVisit(mainScene);
}

}  // namespace TAVRO::SceneBattle::Sequence
