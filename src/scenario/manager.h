// Stands in until the scenario player is built: the story ends as soon as it begins, and the
// scene that asked for it is loaded again.
#pragma once

#include <string>

#include "core/scene/scene_manager.h"

namespace TAVRO::Adv {

class Manager {
 public:
  static void PlayWithScene(const std::string& /*scenarioCode*/, SceneId returnScene,
                            bool /*bParameter*/) {
    OrbisUtil::Scene::SceneManager::LoadAsync(returnScene);
  }
};

}  // namespace TAVRO::Adv
