// The states that move the map to another chapter or to the chapter's other map.
#pragma once

#include "quest/scene/scene_quest.h"

namespace TAVRO::SceneQuest::Sequence {

/// The chapter list over the map, until a chapter is picked or the list is closed.
class QuestChapterSelectSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;
  Step Exit() override;
};

/// Rebuilds the map for the chapter that QuestSystem names, behind a covering animation.
class QuestChapterChangeSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;
  Step Exit() override;
};

/// Switches the chapter on screen between its normal and its secret map.
class QuestMapChangeSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;
  Step Exit() override;
};

}  // namespace TAVRO::SceneQuest::Sequence
