#pragma once

#include <string>

#include "battle_prep/entry.h"
#include "engine/step/step.h"

namespace TAVRO::Quest {

/// What the rest of the game asks of the quest map, and how it hands a part back to it.
class QuestSystem {
 public:
  /// The map on screen: "" and 0 while no map is built.
  static std::string NowQuestCode();
  static int NowChapterNum();
  static int NowMapType();
  /// The stars earned on the map on screen.
  static int GetNowGetResultNum();
  /// The last quest start was refused: a story of that start clears nothing.
  static bool IsQuestStartFailed();
  // The two ends of a part belong to the hand-off record (SceneOption); they live here because they
  // send the quest map's own requests, which the record's layer cannot reach.
  /// At the end of a story started from the map: a story part is cleared; after the closing
  /// story of a won battle, the part. `tutorialType` and `tutorialStep` go with the report.
  static engine::Step EndPart_Scenario(int tutorialType = 0, int tutorialStep = 0);
  /// At the end of a dance battle: a battle-only part is cleared; a story-then-battle part waits
  /// for its closing story.
  static engine::Step EndPart_Battle();
  /// Refreshes the home's data, then opens the quest app in place of the current one.
  static engine::Step LoadSceneQuest();
  /// Opens the quest map on its own with the top page of the event of `eventCode`, when the
  /// player has that event.
  static engine::Step LoadSceneQuestFromPromo(std::string eventCode);
};

/// Resumes a part that an earlier run left unfinished.
class QuestPartSaveSystem {
 public:
  /// Starts the saved part's next step; false when it cannot, and the home goes on.
  static engine::StepOf<bool> Boot();
};

class QuestUI {
 public:
  /// Every team's glow sticks, and the preparation's choice of them, back to none.
  static void InitAllSetCyalumesInfo() { SceneQuest::InitAllSetCyalumesInfo(); }
};

}  // namespace TAVRO::Quest

namespace TAVRO::SceneQuest {

/// Starts the first-run tutorial's story part again; false when it has no story.
engine::StepOf<bool> StartPart_Tutorial23_18();

}  // namespace TAVRO::SceneQuest
