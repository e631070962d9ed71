#pragma once

#include "core/behaviour/behaviour_base.h"

namespace OrbisUtil::Scene {

/// The root component of a scene. An override of Awake calls this one.
class SceneBase : public BehaviourBase {
 public:
  /// The next load, additive or not, waits for this step.
  virtual Step WillUnload() { return {}; }

 protected:
  void Awake() override;
};

}  // namespace OrbisUtil::Scene
