/*
 * Its prepare step only waits, while the per-frame update turns a pointer release into a return to
 * the previous app.
 */
#include "debug/scenes/test_scene_home_app.h"

#if TAVRO_DEVELOPER_SCENES

#include "engine/input/input.h"

COMPONENT(Test_SceneHomeApp)

Step Test_SceneHomeApp::Prepare() { co_await Seconds(kPrepareSeconds); }

void Test_SceneHomeApp::Update() {
  if (Input::GetMouseButtonUp()) SetReturnPrevApp();
}

#endif  // TAVRO_DEVELOPER_SCENES
