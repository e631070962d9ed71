#pragma once

#include "core/prelude.h"
#include "debug/boot/debug_boot_scene.h"
#include "debug/developer_scenes.h"

/// The debug boot scene's list of the developers' scenes: each entry is a button named after the
/// scene it opens. It sits beside the debug boot scene's component, which opens them.
class DeveloperSceneList : public Component {
 protected:
  void Awake() override;

 private:
  Ref<Transform> list;
  FIELDS(DeveloperSceneList, list)
};
