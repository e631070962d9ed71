#pragma once

#include "engine/step/step.h"

namespace TAVRO::SceneQuest::UI {

// Stands in until the battle preparation is built: opening it says so in a toast, and no dialog
// is ever open.
class BattlePrepareModalSetting {
 public:
  /// Creates and opens the dialog for the part; ends once it is ready for the player.
  static engine::Step CreateBattlePrepareModal(int partID);
  static bool IsExistBattlePrepareModal() { return false; }
  static void UpdateDropItemHaveNum() {}
  static void SetActiveAdModalButtonUI() {}
};

}  // namespace TAVRO::SceneQuest::UI
