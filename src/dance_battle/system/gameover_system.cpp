#include "dance_battle/system/gameover_system.h"

#include "dance_battle/system/battle_report.h"

namespace TAVRO::SceneBattle {

COMPONENT(GameoverSystem)
COMPONENT(BattleGameoverUI)

void BattleGameoverUI::Awake() {
  UIBase::Awake();
  SetButtonListener(okButton, {this, [this] { isEnd = true; }}, true);
}

void BattleGameoverUI::Init(std::string tips) {
  isEnd = false;
  SetText(tipsLbl, std::move(tips));
  SetActive(gameObject(), true);
}

void GameoverSystem::DoProcess() {
  const auto ui = Instance()->gameoverUI;
  if (ui) ui->Init(BattleReport::Tips());
}

bool GameoverSystem::IsFinished() {
  const auto ui = Instance()->gameoverUI;
  return !ui || ui->isEnd;
}

bool GameoverSystem::IsPlayingAnim() {
  const auto ui = Instance()->gameoverUI;
  return ui && ui->isPlayingAnim;
}

SceneId GameoverSystem::nextSceneId() {
  const auto ui = Instance()->gameoverUI;
  return ui ? ui->NextSceneId : SceneId::Max;
}

void GameoverSystem::nextSceneId(SceneId id) {
  if (const auto ui = Instance()->gameoverUI) ui->NextSceneId = id;
}

}  // namespace TAVRO::SceneBattle
