#include "core/boot/scene_root.h"

#include "content/sound/sound_manager.h"
#include "core/fade/fade.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "engine/input/input.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::SceneRoot {

using OrbisUtil::Scene::SceneManager;

COMPONENT(SceneRoot)
// The music is stopped and its source dropped, so that no track of the last run plays over the
// title while it starts.
RESET_ON_RESTART(StopBgm, [] { ::Sound::Manager::StopBGM(0, true); })
RESET_ON_RESTART(StopVoice, &::Sound::Manager::StopVoice)

namespace {

struct FirstScene {
  std::string name;
};

}  // namespace

void SceneRoot::SetFirstScene(std::string name) { Global<FirstScene>().name = std::move(name); }

bool SceneRoot::StartsAt(std::string_view name) { return Global<FirstScene>().name == name; }

// One touch is tracked; a scene that wants more turns multi-touch on for itself.
void SceneRoot::Awake() {
  Input::SetMultiTouchEnabled(gameObject()->scene(), false);
  Util::Ad::Event::Manager::SetLowMemoryCallback();
}

Step SceneRoot::Run() {
  RunRestartResets();
  // After a restart, the load of this very scene is still finishing.
  co_await While(&SceneManager::IsLoading);
  SceneManager::StopAllCoroutinesByInstance();
  // No template is handed over: the desktop's analytics write files and need no object of theirs.
  co_await Util::Ad::Event::Manager::Init();
  ::UI::Fade::In(0);
  for (const StartupCheck* check : Registered<StartupCheck>()) co_await check->run();
  if (const std::string& first = Global<FirstScene>().name; !first.empty()) {
    Scenes::Load(first, LoadSceneMode::Single);
  } else {
    SceneManager::Load(SceneId::SceneTitle);
  }
}

}  // namespace TAVRO::SceneRoot
