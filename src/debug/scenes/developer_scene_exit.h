#pragma once

#include "core/prelude.h"
#include "debug/developer_scenes.h"
#include "engine/ui/widgets/button.h"

/// The close button of a developers' scene: it goes back to the debug boot scene.
class DeveloperSceneExit : public Component {
 public:
  void OnExit();

 protected:
  void Awake() override;

 private:
  Ref<Button> button;
  FIELDS(DeveloperSceneExit, button)
};
