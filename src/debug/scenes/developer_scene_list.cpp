/*
 * Gives each list child's button a listener that passes the child's object name, taken at waking,
 * to the boot scene component beside this one.
 */
#include "debug/scenes/developer_scene_list.h"

#if TAVRO_DEVELOPER_SCENES

#include "core/ui/ui_base.h"
#include "debug/boot/debug_boot_scene.h"
#include "engine/ui/widgets/button.h"

COMPONENT(DeveloperSceneList)

void DeveloperSceneList::Awake() {
  const Ref<DebugBootScene> boot = GetComponent<DebugBootScene>();
  for (const Ref<Transform>& entry : list->children()) {
    const Ref<Button> button = entry->GetComponentInChildren<Button>(true);
    // The search includes inactive buttons; a child without one is skipped.
    if (!button) continue;
    UIBase::SetButtonListener(button, {this, [boot, scene = entry->gameObject()->name] {
                                         if (boot) boot->OnDeveloperScene(scene);
                                       }});
  }
}

#endif  // TAVRO_DEVELOPER_SCENES
