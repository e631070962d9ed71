#include "debug/scenes/developer_scene_exit.h"

#if TAVRO_DEVELOPER_SCENES

#include "core/ui/ui_base.h"
#include "data/tutorial/tutorial_manager.h"
#include "debug/boot/debug_boot_scene.h"
#include "ui_common/modal/modal_manager.h"

COMPONENT(DeveloperSceneExit)

void DeveloperSceneExit::Awake() {
  UIBase::SetButtonListener(button, {this, &DeveloperSceneExit::OnExit});
}

// The overlays and dialogs that a scene left open go with it.
void DeveloperSceneExit::OnExit() {
  TAVRO::Tutorial::TutorialManager::RemoveAll();
  TAVRO::Modal::ModalManager::RemoveAllModalObjects();
  Scenes::Load(DebugBootScene::kSceneName, LoadSceneMode::Single);
}

#endif  // TAVRO_DEVELOPER_SCENES
