/*
 * Fades a scene in at its start, and on exit fades it out before changing the rotation and loading
 * the debug boot scene.
 */
#include "debug/tests/flickreel_scene.h"

#if TAVRO_DEVELOPER_SCENES

#include "core/fade/fade_manager.h"
#include "core/screen/screen_manager.h"
#include "core/ui/ui_base.h"
#include "debug/boot/debug_boot_scene.h"

COMPONENT(FlickreelScene)

void FlickreelScene::Awake() {
  UIBase::SetButtonListener(exitButton, {this, &FlickreelScene::OnExit});
}

void FlickreelScene::Start() { FadeManager::FadeIn(kFadeSeconds); }

void FlickreelScene::OnExit() {
  FadeManager::FadeOut(kFadeSeconds, {kNoOwner, [] {
                                        // Runs as the fade's callback, so neither the rotation nor
                                        // the scene changes at the moment the button is pressed.
                                        ScreenManager::ChangeRotate(false, false);
                                        Scenes::Load(DebugBootScene::kSceneName,
                                                     LoadSceneMode::Single);
                                      }});
}

#endif  // TAVRO_DEVELOPER_SCENES
