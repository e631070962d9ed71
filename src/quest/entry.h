#pragma once

#include <string>

#include "battle_prep/entry.h"
#include "engine/step/step.h"

namespace TAVRO::Quest {

// Stands in until the quest map is built.
class QuestSystem {
 public:
  /// The quest and the star total of the map on screen.
  static std::string NowQuestCode() { return ""; }
  static int GetNowGetResultNum() { return 0; }
  /// Whether the last quest start was refused; a story of a refused start clears nothing.
  static bool IsQuestStartFailed() { return false; }
  /// Reports the story part `partId` cleared, and with it the tutorial step reached, if any.
  static engine::Step EndPartScenario(int partId, int tutorialType = 0, int tutorialStep = 0);
  /// Starts loading the quest map on the top of the event of `eventCode`, when the player has
  /// that event; until the map is built, nothing loads.
  static engine::Step LoadSceneQuestFromPromo(std::string /*eventCode*/) { co_return; }
};

/// Says in a toast that the quests are not part of the game yet.
void SayQuestNotBuilt();

// Stands in until resuming a part is built: nothing can be resumed yet, and the player hears so.
class QuestPartSaveSystem {
 public:
  /// Starts the saved part; false when it cannot.
  static engine::StepOf<bool> Boot() {
    SayQuestNotBuilt();
    co_return false;
  }
};

// Stands in until the quest map is built.
class QuestUI {
 public:
  static void InitAllSetCyalumesInfo() { SceneQuest::InitAllSetCyalumesInfo(); }
};

}  // namespace TAVRO::Quest

namespace TAVRO::SceneQuest {

// Stands in until the quest map is built: the first-run tutorial's story part cannot start yet,
// and the player hears so.
/// Starts the tutorial's saved story part; false when it cannot.
inline engine::StepOf<bool> StartPart_Tutorial23_18() {
  Quest::SayQuestNotBuilt();
  co_return false;
}

}  // namespace TAVRO::SceneQuest
