#pragma once

#include <string>

namespace TAVRO::Quest {

// Stands in until the quest map is built.
class QuestSystem {
 public:
  /// The quest and the star total of the map on screen.
  static std::string NowQuestCode() { return ""; }
  static int GetNowGetResultNum() { return 0; }
};

// Stands in until the quest map is built.
class QuestUI {
 public:
  static void InitAllSetCyalumesInfo() {}
};

}  // namespace TAVRO::Quest
