/*
 * Carries out scene loads and unloads as steps that take turns through `_isLoading`, and hands
 * cameras to canvases. A load asks the woken roots to finish, records the new id and then starts
 * the engine's load. The engine's sceneLoaded event leads to OnSceneLoaded, which refreshes the
 * camera snapshot, serves the registered canvases and then fires DidChangeScene. The current id,
 * the woken roots and that event live in a global registry, apart from the manager instance.
 */
#include "core/scene/scene_manager.h"

#include <algorithm>

#include "core/input/event_system_instance.h"
#include "engine/ui/graphics/canvas.h"
#include "platform/analytics/event_manager.h"

namespace OrbisUtil::Scene {
namespace {

using CrashReporter = TAVRO::Util::Ad::Event::Manager;

// Matched against the scene's name. Loading one of these leaves the camera snapshot and the
// registered canvases as they were, though DidChangeScene still fires.
constexpr std::string_view kScenesWithOwnCameraRules[] = {
    "DebugBoot",          "Boot",       "SceneHomeDate", "SceneGlintly", "SceneRhythmGame",
    "SceneRoomDateVideo", "room000_00", "room000_01"};

struct SceneRegistry {
  SceneId CurrentSceneId = SceneId::SceneRoot;
  /// The roots that woke since the last load began.
  std::vector<Ref<SceneBase>> CurrentScenes;
  Event<> DidChangeScene;
};

// A root whose WillUnload throws is reported and passed over. Letting the exception end the load
// step would leave `_isLoading` set, and every later load would wait on it for ever.
Step RunWillUnloadSteps() {
  auto& roots = Global<SceneRegistry>().CurrentScenes;
  // Indexed, with the size read again on each pass: a root may wake and join the vector while this
  // step is suspended, which could invalidate iterators.
  for (size_t i = 0; i < roots.size(); ++i) {
    try {
      // The local copy keeps the reference usable across the wait even if the vector reallocates.
      if (const Ref<SceneBase> root = roots[i]) co_await root->WillUnload();
    } catch (...) {
      ReportCurrentException("SceneManager.WillUnload");
    }
  }
  // Cleared before the new scene loads, so that the roots waking in it are kept for the next load.
  roots.clear();
}

// The comparison is strict, so of equal depths the earlier camera wins: depths 1, 3, 3 give the
// second camera. Empty when no camera qualifies.
Ref<Camera> DeepestCamera(const SceneManager::Cameras& cameras, int layer) {
  Ref<Camera> deepest;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera || !camera->orthographic || !camera->Sees(layer)) continue;
    if (!deepest || camera->depth > deepest->depth) deepest = camera;
  }
  return deepest;
}

// A canvas that has a camera keeps it unless `force` is set. Even then the old one stays when
// neither the preferred cameras nor the active scene offers another.
void PickCamera(const Ref<Canvas>& canvas, bool force, const SceneManager::Cameras& preferred) {
  if (!canvas || (canvas->worldCamera && !force)) return;
  const int layer = canvas->gameObject()->layer;
  Ref<Camera> camera = DeepestCamera(preferred, layer);
  if (!camera) camera = SceneManager::GetCurrentCamera(layer);
  if (camera) canvas->worldCamera = camera;
}

/// In drawing order.
SceneManager::Cameras CamerasOf(const Ref<engine::Scene>& scene, SceneManager::Cameras cameras) {
  // Works on its own copy and keeps the order of what remains.
  std::erase_if(cameras, [&](const Ref<Camera>& camera) {
    return !camera || camera->gameObject()->scene() != scene;
  });
  return cameras;
}

}  // namespace

COMPONENT(SceneManager)

void SceneBase::Awake() { Global<SceneRegistry>().CurrentScenes.emplace_back(this); }

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::Awake() {
  BehaviourSingleton::Awake();
  // An instance flagged IsDestroy must not subscribe, or it would handle loads as well.
  if (IsDestroy) return;
  _currentSceneCameras = Camera::allCameras();
  Scenes::sceneLoaded().AddListener({this, &SceneManager::OnSceneLoaded});
}

void SceneManager::Load(SceneId id, bool bAdditive, bool bActive) {
  StartCoroutineByInstance(Instance()->LoadStep(id, false, bAdditive, bActive));
}

void SceneManager::LoadAsync(SceneId id, bool bAdditive, bool bActive) {
  StartCoroutineByInstance(Instance()->LoadStep(id, true, bAdditive, bActive));
}

void SceneManager::UnloadAsync(SceneId id) { StartCoroutineByInstance(Instance()->UnloadStep(id)); }

bool SceneManager::IsLoaded(SceneId id) { return static_cast<bool>(Scenes::Find(ToInt(id))); }
SceneId SceneManager::CurrentSceneId() { return Global<SceneRegistry>().CurrentSceneId; }
void SceneManager::SetCurrentSceneId(SceneId id) { Global<SceneRegistry>().CurrentSceneId = id; }
Event<>& SceneManager::DidChangeScene() { return Global<SceneRegistry>().DidChangeScene; }

// The id is recorded even when the scene is not loaded; the active scene then stays as it was.
void SceneManager::SetCurrentScene(SceneId id) {
  if (const Ref<engine::Scene> scene = Scenes::Find(ToInt(id))) {
    CrashReporter::CrashlyticsSetCustomKey("Scene", EnumName(id));
    Scenes::SetActive(scene);
  }
  SetCurrentSceneId(id);
}

Step SceneManager::LoadStep(SceneId id, bool async, bool additive, bool active) {
  // Nothing may suspend between this wait and setting the flag, or a second step could pass the
  // same test.
  co_await While([this] { return _isLoading; });
  _isLoading = true;
  CrashReporter::CrashlyticsSetCustomKey("IsSceneLoading", "true");
  CrashReporter::CrashlyticsSetCustomKey("Scene", EnumName(id));
  // Must come before the load, since a Single load replaces the scenes these roots belong to.
  // During WillUnload, CurrentSceneId still gives the previous scene.
  co_await RunWillUnloadSteps();
  SetCurrentSceneId(id);

  const Ref<SceneOperation> load =
      Scenes::Load(EnumName(id), additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
  // A plain Load that is not to be made active goes on without awaiting the operation. Activation
  // needs the wait, because the scene is looked up by name right after it.
  if (async || active) co_await load;
  if (active) Scenes::SetActive(Scenes::Find(EnumName(id)));
  co_await NextFrame();

  // Input is switched on after every load, whatever its state was before.
  EventSystemInstance::SetEnabled(true);
  CrashReporter::CrashlyticsSetCustomKey("IsSceneLoading", "false");
  _isLoading = false;
}

Step SceneManager::UnloadStep(SceneId id) {
  co_await While([this] { return _isLoading; });
  _isLoading = true;
  co_await Scenes::Unload(EnumName(id));
  // The cast works because SceneId values are build indexes. Unloading a scene that lay over
  // another thus returns the id to whichever scene is active now.
  SetCurrentSceneId(static_cast<SceneId>(Scenes::Active()->buildIndex()));
  _isLoading = false;
}

// The engine draws every base camera in ascending depth, each over the ones before, which is the
// picture a stack of one base camera and its overlays gives: no stack needs building.
void SceneManager::OnSceneLoaded(Ref<engine::Scene> scene, LoadSceneMode) {
  if (std::ranges::count(kScenesWithOwnCameraRules, scene->name()) == 0) {
    SetCamera(CamerasOf(scene, Camera::allCameras()));
  }
  // Comes after the camera work, so listeners find the canvases already served.
  DidChangeScene().Invoke();
}

void SceneManager::RegisterCanvas(const Ref<Canvas>& canvas, bool bForceChange) {
  if (!canvas) return;
  auto& registered = Instance()->canvasSetCamera;
  // Registering a canvas again changes nothing: the first `bForceChange` stands until it is
  // unregistered.
  if (std::ranges::none_of(registered,
                           [&](const RegisteredCanvas& entry) { return entry.canvas == canvas; })) {
    registered.push_back({canvas, bForceChange});
  }
}

void SceneManager::UnRegisterCanvas(const Ref<Canvas>& canvas) {
  if (!IsExistInstance()) return;
  std::erase_if(Instance()->canvasSetCamera,
                [&](const RegisteredCanvas& entry) { return entry.canvas == canvas; });
}

void SceneManager::SetCanvasCamera(const Ref<GameObject>& object, bool bForceChange) {
  if (!object) return;
  for (const Ref<Canvas>& canvas : object->GetComponentsInChildren<Canvas>(true))
    PickCamera(canvas, bForceChange, {});
}

void SceneManager::SetCamera(const Cameras& cams) {
  const Ref<SceneManager> manager = Instance();
  // Refreshed before the canvases are served, because PickCamera falls back on GetCurrentCamera,
  // which reads this snapshot.
  manager->_currentSceneCameras = Camera::allCameras();
  // Drops canvases that went away without being unregistered.
  std::erase_if(manager->canvasSetCamera,
                [](const RegisteredCanvas& entry) { return !entry.canvas; });
  for (const auto& [canvas, force] : manager->canvasSetCamera) PickCamera(canvas, force, cams);
}

void SceneManager::quitAppli() {
  // Without a registered dialog the call does nothing; with several, the first one opens.
  const std::vector<const QuitDialog*>& dialogs = Registered<QuitDialog>();
  if (!dialogs.empty()) dialogs.front()->open();
}

Ref<Camera> SceneManager::GetCurrentCamera(int layer) {
  // Searches the last snapshot, so a camera created since then is not found until SetCamera runs
  // again.
  return DeepestCamera(CamerasOf(Scenes::Active(), CurrentSceneCameras()), layer);
}

SceneManager::Cameras SceneManager::CurrentSceneCameras() {
  return Instance()->_currentSceneCameras;
}

}  // namespace OrbisUtil::Scene
