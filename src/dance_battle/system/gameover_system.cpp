/*
 * Forwards static calls to the screen object held by the singleton: DoProcess activates it, hands
 * it the tips and slides it in, after which callers poll its state and read or set the next scene.
 */
#include "dance_battle/system/gameover_system.h"

#include "dance_battle/gameover/battle_gameover_ui.h"
#include "dance_battle/system/battle_report.h"
#include "net/api/quest.h"

namespace TAVRO::SceneBattle {

COMPONENT(GameoverSystem)

void GameoverSystem::DoProcess() {
  const auto ui = Instance()->gameoverUI;
  SetActive(ui->gameObject(), true);
  // Only this battle's answer brings tips; after a failed report there are none.
  const auto reply = BattleReport::Reply();
  // A reply without a battle_result counts like no reply: Init gets empty tips.
  const auto& result = reply ? reply->response_data->battle_result : nullptr;
  ui->Init(result ? result->tips : UI::BattleGameoverUI::Tips{});
  ui->SlideIn();
}

bool GameoverSystem::IsFinished() { return Instance()->gameoverUI->isEnd; }

bool GameoverSystem::IsPlayingAnim() { return Instance()->gameoverUI->IsPlayingAnim(); }

SceneId GameoverSystem::nextSceneId() { return Instance()->gameoverUI->NextSceneId; }

void GameoverSystem::nextSceneId(SceneId id) { Instance()->gameoverUI->NextSceneId = id; }

}  // namespace TAVRO::SceneBattle
