#pragma once

#include "quest/scene/scene_quest.h"

namespace TAVRO::SceneQuest::Sequence {

/// Brings the map to its final look with motion: the lines grow, newly reached panels open, the
/// mark slides on, and the offers that follow a first clear are made.
class QuestExtendLineToComaSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;
};

}  // namespace TAVRO::SceneQuest::Sequence
