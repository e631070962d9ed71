#pragma once

#include "core/behaviour/behaviour_base.h"

namespace TAVRO::SceneRoot {

/// The first scene, and the way to restart: it resets the game's state and loads the title.
class SceneRoot : public BehaviourBase {
 protected:
  void Awake() override;
  void Start() override { StartCoroutine(Run()); }

 private:
  Step Run();
};

}  // namespace TAVRO::SceneRoot
