// The states that hand the part being played to the story player or to the dance battle.
#pragma once

#include "net/master/master_battle.h"
#include "quest/scene/scene_quest.h"

namespace TAVRO::SceneQuest::Sequence {

/// Plays the story of the scenario panel that was tapped; back to the map when it cannot.
class QuestToAdvSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;

 private:
  bool isFailedToAdv = false;
};

/// Boots the next step of a story-then-battle part from the held part save: its battle, or the
/// story before or after it. Back to BEGIN, which shows the map, when it cannot.
class QuestToAdvBattleSecuence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;

 private:
  Step BootBattle();
  Step BootScenario();
  void SavePlayBattleInfo();
  void SetSceneBattleInfo();

  int partID = 0;
  std::string partCode;
  Shared<Network::Response::MasterBattleStage::List> masterBattle;
  bool isFailedToAdvBattle = false;
};

}  // namespace TAVRO::SceneQuest::Sequence
