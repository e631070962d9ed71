#pragma once

#include "engine/step/step.h"
#include "net/master/master_battle.h"

namespace TAVRO::SceneQuest {

/// Resumes a part that an earlier run started and did not end, from the server's part save:
/// its story, its battle, the meeting after its battle, or the end of a part whose battle was won.
/// From there the part goes on as if started on the map.
class QuestPartSaveSystem {
 public:
  /// Starts the next step's scene; false, with the record reset, when nothing can be resumed.
  static bool Boot();

 private:
  static bool DeriveBootStatus();
  static bool BootScenario();
  static bool BootBattle();
  static bool BootTouch();
  static bool IsOnlyTheEndLeft();
  static bool BootPartEnd();
  static engine::Step EndPartAndShowMap();
  static void RecordPlayedBattle();
  static void SetupTeam();
  static void FailedStartPartSave();
};

}  // namespace TAVRO::SceneQuest
