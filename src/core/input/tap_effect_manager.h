#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "engine/render/camera.h"

namespace UI {

/// Sparkles at every new touch, which follow the finger until it lifts.
class TapEffectManager : public BehaviourSingleton<TapEffectManager> {
 public:
  /// Switching off also hides the running effects at once.
  static void SetEnable(bool enable);

 protected:
  void Update() override;

 private:
  Step Follow(Ref<GameObject> effect);
  void MoveToTouch(const GameObject& effect) const;

  OptionalRef<Camera> mainCamera;
  OptionalRef<GameObject> tapEffPrefab;
  bool bEnable = true;
  FIELDS(TapEffectManager, mainCamera, tapEffPrefab)
};

}  // namespace UI
