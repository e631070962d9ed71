#include "dance_battle/system/gameover_system.h"

#include "dance_battle/gameover/battle_gameover_ui.h"
#include "dance_battle/system/battle_report.h"
#include "net/api/quest.h"

namespace TAVRO::SceneBattle {

COMPONENT(GameoverSystem)

void GameoverSystem::DoProcess() {
  const auto ui = Instance()->gameoverUI;
  if (!ui) return;
  SetActive(ui->gameObject(), true);
  // Only this battle's answer brings tips; after a failed report there are none.
  const auto reply = BattleReport::Reply();
  const auto& result = reply ? reply->response_data->battle_result : nullptr;
  ui->Init(result ? result->tips : UI::BattleGameoverUI::Tips{});
  ui->SlideIn();
}

bool GameoverSystem::IsFinished() {
  const auto ui = Instance()->gameoverUI;
  return !ui || ui->isEnd;
}

bool GameoverSystem::IsPlayingAnim() {
  const auto ui = Instance()->gameoverUI;
  return ui && ui->IsPlayingAnim();
}

SceneId GameoverSystem::nextSceneId() {
  const auto ui = Instance()->gameoverUI;
  return ui ? ui->NextSceneId : SceneId::Max;
}

void GameoverSystem::nextSceneId(SceneId id) {
  if (const auto ui = Instance()->gameoverUI) ui->NextSceneId = id;
}

}  // namespace TAVRO::SceneBattle
