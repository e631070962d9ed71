#pragma once

#include "core/scene/scene_manager.h"
#include "net/enums/home.h"

namespace TAVRO::Home {

// Stands in until the home is built.
class HomeSystem {
 public:
  static void UpdateAppIconBadge(Network::HomeIcon) {}
};

// Stands in until the home is built: it only asks for the home's scene.
class SceneHome {
 public:
  static void PlayHomeScene(bool /*bLockAnim*/, bool bAdditive, bool bActive, int /*openEventId*/) {
    OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneHomeNew, bAdditive, bActive);
  }
};

}  // namespace TAVRO::Home
