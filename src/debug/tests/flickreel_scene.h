#pragma once

#include "core/prelude.h"
#include "debug/developer_scenes.h"
#include "engine/ui/widgets/button.h"

/// A developers' scene of the short-video app, outside the app framework: it fades in, and its
/// exit goes back to the debug boot scene in landscape.
class FlickreelScene : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  void OnExit();

 protected:
  void Awake() override;
  void Start() override;

 private:
  OptionalRef<Button> exitButton;
  FIELDS(FlickreelScene, exitButton)
};
