#pragma once

#include <algorithm>
#include <vector>

#include "core/app/app_scene_manager.h"
#include "engine/scene/scenes.h"

namespace TAVRO::Gacha {

// Stands in until the gacha app is built: it keeps the gacha to open, and opens the app only
// when its scene is part of the build.
class SceneGacha {
 public:
  /// False when the app cannot be opened.
  static bool PlayGachaScene(int gachaId) {
    Global<Start>().gachaId = gachaId;
    if (!Scenes::Exists("SceneGacha")) return false;
    SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneGacha);
    return true;
  }
  /// The gacha that the app opens at; 0 for its first.
  static int StartGachaId() { return Global<Start>().gachaId; }

  /// What a notice hands to the app before opening it.
  struct SceneOption {
    /// The gacha to show first; 0 for the app's own choice.
    int initGachaId = 0;
    /// Gachas announced since the app last looked, which it asks the server about again.
    std::vector<int> checkGachaIds;

    static void InitCheckGachaIdListAdd(int gachaId) {
      std::vector<int>& ids = SceneGacha::option().checkGachaIds;
      if (std::ranges::find(ids, gachaId) == ids.end()) ids.push_back(gachaId);
    }
  };
  static SceneOption& option() { return Global<SceneOption>(); }

 private:
  struct Start {
    int gachaId = 0;
  };
};

}  // namespace TAVRO::Gacha
