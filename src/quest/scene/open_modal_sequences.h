// The states that open a dialog over the freshly built map while the quest app is still opening.
#pragma once

#include "quest/scene/scene_quest.h"

namespace TAVRO::SceneQuest::Sequence {

/// The battle preparation of the part that the boot names.
class QuestOpenBattlePrepareSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;

 private:
  static Step OfferPendingSales();
};

/// The top page of the event that the boot names.
class QuestOpenEventTopSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;
};

}  // namespace TAVRO::SceneQuest::Sequence
