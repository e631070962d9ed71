// The states that move the map to another chapter or to the chapter's other map.
#pragma once

#include "quest/scene/scene_quest.h"

namespace TAVRO::SceneQuest::Sequence {

/// What the map and the chapter list do with a chapter or map change that a button asked for:
/// move `scene` on to it, unless the chapter has no map of that kind, when the button's request
/// is dropped and taps come back.
void NextForChapterOrMapChange(const Ref<SceneQuest>& scene);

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
