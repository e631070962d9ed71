#pragma once

#include <string>

#include "quest/quest_types.h"

namespace TAVRO::SceneQuest::UI {

/// The last map played, kept for the whole run so that the quest app reopens on it. A restart
/// of the game forgets it.
class MapInfo {
 public:
  static MapType LastPlayMapType() { return State().lastPlayMapType; }
  static int LastPlayChapterNum() { return State().lastPlayChapterNum; }
  static std::string LastPlayQuestCode() { return State().lastPlayQuestCode; }
  /// Set once the quest map has been built in this run.
  static bool IsFirstLoadedSceneQuest() { return State().isFirstLoadedSceneQuest; }
  static void SetIsFirstLoadedSceneQuest(bool flag) { State().isFirstLoadedSceneQuest = flag; }
  /// Whether the next map reopens the last one played. A story-then-battle boot that failed
  /// counts the map as built without having kept one: then the map is chosen as on a first build,
  /// rather than a map of no quest.
  static bool ReopensLastPlayMap() {
    return IsFirstLoadedSceneQuest() && LastPlayChapterNum() >= 1;
  }

  /// The map now built, unless none is.
  static void SaveLastPlayMapInfo();
  static void SaveLastPlayMapInfo(std::string questCode, int chapterNum, MapType mapType);
  static void Reset() { State() = {}; }

 private:
  struct Memory {
    MapType lastPlayMapType = static_cast<MapType>(0);
    int lastPlayChapterNum = 0;
    std::string lastPlayQuestCode;
    bool isFirstLoadedSceneQuest = false;
  };
  static Memory& State();
};

}  // namespace TAVRO::SceneQuest::UI
