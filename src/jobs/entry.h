// How the rest of the game reaches the part-time jobs app. The app itself is not in this version:
// its scene is absent, so opening it says so (see missions/items/mission_jump.cpp).
#pragma once

#include "engine/base/global.h"

namespace TAVRO::SceneJOBS {

class SceneJOBS {
 public:
  /// Opened from a mission's button: leaving it returns to the missions.
  static bool& IsFromMission() { return engine::Global<Statics>().isFromMission; }

 private:
  struct Statics {
    bool isFromMission = false;
  };
};

}  // namespace TAVRO::SceneJOBS
