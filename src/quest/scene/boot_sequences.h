// The first states of every load of the quest scene: the chapters from the server, whether a
// story-then-battle part is under way, the map, and the result of the part just played.
#pragma once

#include "net/records/part_save.h"
#include "quest/scene/scene_quest.h"

namespace TAVRO::SceneQuest::Sequence {

class QuestBootSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  /// Covers the screen and waits for quest/getChapter, which follows any quest/endPart queued.
  Step Enter() override;
  Step Update() override;
};

class QuestBeginSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  /// Drops a story-then-battle part whose start failed or whose battle was lost; otherwise,
  /// unless one goes on, sets up the map's controller.
  Step Enter() override;
  Step Update() override;

  /// Marks the opening story as played when the save shows it begun and the closing one not yet.
  static Shared<Network::Response::PartSave> SetPartSaveStatus(
      Shared<Network::Response::PartSave> save);
};

class QuestCreateMapSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  /// Builds the map once per scene and shows it; a story-then-battle part builds none.
  Step Enter() override;
  Step Update() override;
  Step Exit() override;

  /// The next step of a story-then-battle part, from the held part save.
  static void SetAdvBattleBootStatus();

 private:
  bool isLoaded = false;
};

class QuestBattleResultUpdateSequence : public IBaseSceneQuestSequence {
 public:
  using IBaseSceneQuestSequence::IBaseSceneQuestSequence;
  Step Enter() override;
  Step Update() override;
};

}  // namespace TAVRO::SceneQuest::Sequence
