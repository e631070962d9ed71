#include "core/app/app_scene_manager.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "engine/render/camera.h"

namespace TAVRO::SceneHome::App {
namespace {

using OrbisUtil::Scene::SceneManager;

struct AppTransition {
  bool isLoading = false;
};

/// Until the step has ended, in the frame in which it ends, or its app has gone.
class WhileAppStepRuns final : public Wait {
 public:
  WhileAppStepRuns(Coroutine running, Ref<AppSceneBase> app)
      : running_(std::move(running)), app_(std::move(app)) {}
  void await_suspend(std::coroutine_handle<> frame) {
    running_.routine()->WakeCurrentAtEnd();
    Wait::await_suspend(frame);
  }
  bool IsOver() override { return !running_.IsRunning() || !app_; }

 private:
  Coroutine running_;
  Ref<AppSceneBase> app_;
};

Step Reported(Step step) {
  try {
    co_await step;
  } catch (...) {
    ReportCurrentException("AppSceneManager");
  }
}

void DestroyManager() {
  AppSceneManager::DestroySingleton();
  AppSceneManager::SetIsLoading(false);  // A transition that was cut short must not hold the next.
}

}  // namespace

COMPONENT(AppSceneManager)
RESET_ON_RESTART(AppScene, &DestroyManager)

const std::map<SceneId, std::string>& AppSceneManager::AppSceneLabels() {
  static const std::map<SceneId, std::string> labels{
      {SceneId::SceneQuest, "HOME_APP_QUEST"},
      {SceneId::SceneBirthday, "HOME_APP_USER_BIRTHDAY"},
      {SceneId::SceneCardStory, "HOME_APP_CARDSTORY"},
      {SceneId::SceneChat, "HOME_APP_CHAT"},
      {SceneId::SceneContacts, "CONTACTS_SCENE_NAME"},
      {SceneId::SceneDailyQuest, "HOME_APP_WEEKQUEST"},
      {SceneId::SceneUmbracast, "HOME_APP_UMBRACAST"},
      {SceneId::SceneGacha, "HOME_APP_GACHA"},
      {SceneId::SceneJOBS, "HOME_APP_PARTTIME"},
      {SceneId::SceneWanderling, "HOME_APP_WANDERLING"},
      {SceneId::SceneVestaire, "HOME_APP_VESTAIRE"},
      {SceneId::SceneMission, "MISSION_SCENE_NAME"},
      {SceneId::SceneOption, "OPTION_TOP_TITLE"},
      {SceneId::ScenePhone, "HOME_APP_PHONE"},
      {SceneId::ScenePost, "HOME_APP_POST"},
      {SceneId::SceneShop, "HOME_APP_SHOP"},
  };
  return labels;
}

void AppSceneManager::Awake() {
  BehaviourSingleton::Awake();
  if (!IsDestroy) SetIsLoading(false);
}

bool AppSceneManager::IsLoading() { return Global<AppTransition>().isLoading; }
void AppSceneManager::SetIsLoading(bool loading) { Global<AppTransition>().isLoading = loading; }

void AppSceneManager::OnPlayAppScene(Action<> action) {
  Instance()->_PlayAppScene = {std::move(action)};
}

void AppSceneManager::AddOnPlayAppScene(Action<> action) {
  Instance()->_PlayAppScene.push_back(std::move(action));
}

void AppSceneManager::InvokePlayAppScene() {
  for (const Action<>& action : std::exchange(_PlayAppScene, {})) action();
}

Ref<AppSceneBase> AppSceneManager::LatestScene() {
  const auto& apps = Instance()->loadedAppScenes;
  return apps.empty() ? nullptr : apps.back();
}

Ref<AppSceneBase> AppSceneManager::PrevScene() {
  const auto& apps = Instance()->loadedAppScenes;
  return apps.size() < 2 ? nullptr : apps[apps.size() - 2];
}

SceneId AppSceneManager::PrevSceneID(SceneId sceneId) {
  const auto& ids = Instance()->stackLoadSceneIDs;
  const auto found = std::ranges::find(ids, sceneId);
  return found == ids.end() || found == ids.begin() ? SceneId::SceneHomeNew : *std::prev(found);
}

std::string AppSceneManager::PrevSceneNameToLocalized(SceneId sceneId) {
  const SceneId previous = PrevSceneID(sceneId);
  if (previous == SceneId::SceneHomeNew) return Localize::LocalizeManager::Get(HomeSceneLabel);
  const auto label = AppSceneLabels().find(previous);
  if (label != AppSceneLabels().end()) return Localize::LocalizeManager::Get(label->second);
  // The table names no room-date map, yet it is the one unlisted app that players find behind
  // another (a room): its back button would stand empty. Other unlisted apps give no text.
  static const std::map<SceneId, std::string_view> unlisted{
      {SceneId::SceneHomeDate, "HOME_APP_ROOMDATE"},
  };
  const auto named = unlisted.find(previous);
  return named == unlisted.end() ? "" : Localize::LocalizeManager::Get(named->second);
}

int AppSceneManager::NumExecuteAppScenes(bool isIncludeLoadingScene) {
  const Ref<AppSceneManager> manager = Instance();
  const bool counted = isIncludeLoadingScene && manager->isAppSceneLoading;
  return static_cast<int>(manager->loadedAppScenes.size()) + (counted ? 1 : 0);
}

void AppSceneManager::ResetStackScenes() {
  Instance()->stackLoadSceneIDs.clear();
  Instance()->loadSceneStack.clear();
}

AppSceneManager::RestoreState AppSceneManager::StoredRestoreState(SceneId id) {
  const auto& records = Instance()->loadSceneStack;
  const auto found = records.find(id);
  return found == records.end() ? nullptr : found->second;
}

bool AppSceneManager::IsLoadedScene(SceneId id) const {
  return std::ranges::any_of(loadedAppScenes,
                             [id](const Ref<AppSceneBase>& app) { return app->SceneID() == id; });
}

void AppSceneManager::AddSceneLoadStack(SceneId id) {
  loadSceneStack.try_emplace(id);
  std::erase(stackLoadSceneIDs, id);
  stackLoadSceneIDs.push_back(id);
}

void AppSceneManager::AddSceneRestoreState(SceneId id, RestoreState record) {
  if (std::ranges::count(stackLoadSceneIDs, id) != 0) loadSceneStack[id] = std::move(record);
}

void AppSceneManager::RemoveSceneLoadStack(SceneId id) {
  std::erase(stackLoadSceneIDs, id);
  loadSceneStack.erase(id);
}

void AppSceneManager::AddLoadAppScene(const Ref<AppSceneBase>& app) {
  const Ref<AppSceneManager> manager = Instance();
  if (std::ranges::count(manager->loadedAppScenes, app) != 0) return;
  manager->loadedAppScenes.push_back(app);
  manager->AddSceneLoadStack(app->SceneID());
  // Loaded by other means, such as a scenario that ends by loading the app again.
  if (!manager->loadAppSceneProc.IsRunning() && !IsLoading())
    manager->StartCoroutine(manager->PrepareProc(nullptr, true));
}

void AppSceneManager::RemoveLoadAppScene(const Ref<AppSceneBase>& app) {
  std::erase(Instance()->loadedAppScenes, app);
}

void AppSceneManager::StopBgmAndVoice(bool is_stop_bgm, bool is_stop_voice) {
  Instance()->StartCoroutine(Instance()->SoundProc(is_stop_bgm, is_stop_voice));
}

bool AppSceneManager::IsStopBgm(const std::string& next_bgm_path) {
  const std::string playing = ::Sound::Manager::CurrentBgmId();
  return !playing.empty() && !next_bgm_path.empty() && playing != next_bgm_path;
}

Step AppSceneManager::SoundProc(bool is_stop_bgm, bool is_stop_voice) {
  if (is_stop_voice) ::Sound::Manager::StopVoice();
  if (!is_stop_bgm) co_return;
  ::Sound::Manager::StopBGM(stopSoundFadeTime, false);
  co_await Seconds(stopSoundFadeTime);
}

void AppSceneManager::PlayBgm(const std::string& path) {
  if (!path.empty()) ::Sound::Manager::PlayBGM(path, ::Sound::BgmFadeType::CutInOut, 0, true);
}

// The new app's cameras draw above those of the scenes below that draw the same layers.
void AppSceneManager::AddCameraDepth() {
  const SceneManager::Cameras cameras = SceneManager::CurrentSceneCameras();
  const Ref<engine::Scene> active = Scenes::Active();
  for (const Ref<Camera>& camera : cameras) {
    if (!camera || camera->gameObject()->scene() != active) continue;
    float deepest = -1;
    for (const Ref<Camera>& other : cameras) {
      if (other && other->gameObject()->scene() != active &&
          (other->cullingMask & camera->cullingMask) != 0)
        deepest = std::max(deepest, other->depth);
    }
    if (deepest >= 0) camera->depth = deepest + 1;
  }
}

Step AppSceneManager::RunAppStep(Ref<AppSceneBase> app, Step step) {
  // An app that a full-screen scene replaced while its transition waited has let go of its parts:
  // none of its steps begins.
  if (!app) co_return;
  // A step may wait for what went with its app, such as a callback that the app owned. So it runs
  // beside the transition, which drops it once a full-screen scene has replaced the app.
  const Coroutine running = Instance()->StartCoroutine(Reported(std::move(step)));
  co_await WhileAppStepRuns(running, std::move(app));
  running.Stop();
}

void AppSceneManager::StopWatch() { std::exchange(exeAppSceneProc, nullptr).Stop(); }

void AppSceneManager::RestartWatch() {
  StopWatch();
  exeAppSceneProc = StartCoroutine(WatchProc());
}

}  // namespace TAVRO::SceneHome::App
