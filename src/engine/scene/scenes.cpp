/*
 * Keeps the list of loaded scenes and changes it on request. Load and Unload only queue a request
 * and hand back its operation; RunRequests, registered as a frame system, takes the queue, carries
 * it out in order and marks each operation done. A load copies the scene's layout, moves the
 * copy's children into a new scene, wakes them and then fires sceneLoaded. The state they share is
 * one global SceneList.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/lifecycle.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

struct SceneRequest {
  std::string name;
  /// Nothing for an unload.
  std::optional<LoadSceneMode> mode;
  // Made along with the request, so that the caller holds the same object that RunRequests later
  // marks done.
  Ref<SceneOperation> operation = New<SceneOperation>();
};

struct SceneList {
  std::vector<std::string> buildList;
  std::vector<Ref<Scene>> loaded;
  Ref<Scene> active;
  // Neither this scene nor the templates' one is in `loaded`, so Find, Unload and a Single load
  // pass them by.
  Ref<Scene> persistent = New<Scene>("Persistent", -1, true);
  Ref<Scene> templates = New<Scene>("Templates", -1, false);
  std::vector<SceneRequest> requests;
  Event<Ref<Scene>, LoadSceneMode> sceneLoaded;
  /// Set by a scene loaded alone: the next frame forgets the pictures that the scenes before it
  /// held, once their objects are gone.
  bool forgetUnusedPictures = false;
};

std::string SceneLayoutPath(std::string_view name) { return "Scenes/" + std::string(name); }

int BuildIndexOf(const std::string& name) {
  const auto& names = Global<SceneList>().buildList;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

template <class Predicate>
Ref<Scene> LoadedSceneWhere(Predicate matches) {
  const auto& loaded = Global<SceneList>().loaded;
  const auto found = std::find_if(loaded.begin(), loaded.end(), matches);
  return found == loaded.end() ? nullptr : *found;
}

// Callers pass a Ref of their own. One that referred to the list's own element would be
// overwritten by the erase that still compares against it.
void UnloadNow(const Ref<Scene>& scene) {
  DestroyImmediate(scene);
  std::erase(Global<SceneList>().loaded, scene);
}

// Ends when a pass finds the same roots as the one before. If destroying A makes B, the passes see
// {A}, {B}, {} and then {} again, which stops the loop; a root that cannot be destroyed yet stops
// it in the same way.
void DestroyRoots(const Scene& scene) {
  // Going objects may make new ones. One that is already on its way out cannot be helped along.
  for (std::vector<Ref<GameObject>> before, roots; (roots = scene.GetRootGameObjects()) != before;
       before = roots) {
    for (const Ref<GameObject>& root : roots) DestroyImmediate(root);
  }
}

// A scene's layout is only ever copied, so nothing but the index and the templates' scene holds it.
void ForgetLayout(std::string_view name) {
  const std::string path = SceneLayoutPath(name);
  // Looked up only when held: a load here would read the whole layout just to let go of it.
  if (!Resources::IsLoaded(typeid(GameObject), path)) return;
  if (const RefBase layout = Resources::Load(typeid(GameObject), path)) {
    Resources::Unload(layout);
    DestroyImmediate(layout);
  }
}

// The layouts of the scenes that a scene loaded alone replaces are read again on a later visit, so
// that the pictures they hold can go with the next frame's forgetting.
void ForgetLayoutsLeft(const std::vector<std::string>& left, const std::string& next) {
  for (const std::string& name : left) {
    // A scene loaded over itself is in `left` too; its layout has just been used and stays.
    if (name != next) ForgetLayout(name);
  }
}

}  // namespace

FRAME_SYSTEM(Phase::Scenes, Scenes::RunRequests)

Scene::Scene(std::string name, int buildIndex, bool isRunning)
    : name_(std::move(name)), buildIndex_(buildIndex), isRunning_(isRunning) {}

// Catches what is left in a scene that goes without DestroyNow having run.
Scene::~Scene() { DestroyRoots(*this); }

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
  std::vector<Ref<GameObject>> objects;
  for (const Ref<Transform>& root : roots_) objects.push_back(root->gameObject());
  return objects;
}

// A root finds its siblings through the scene's roots_, so the objects go while the scene is still
// whole.
void Scene::DestroyNow() {
  DestroyRoots(*this);
  Object::DestroyNow();
}

void Scenes::SetBuildList(std::vector<std::string> names) {
  Global<SceneList>().buildList = std::move(names);
}

bool Scenes::Exists(std::string_view name) {
  return Resources::Exists<GameObject>(SceneLayoutPath(name));
}

Ref<SceneOperation> Scenes::Load(std::string name, LoadSceneMode mode) {
  return Global<SceneList>().requests.emplace_back(std::move(name), mode).operation;
}

Ref<SceneOperation> Scenes::Load(int buildIndex, LoadSceneMode mode) {
  // An index outside the build list, negative ones included, throws std::out_of_range here, before
  // anything is queued.
  return Load(Global<SceneList>().buildList.at(buildIndex), mode);
}

void Scenes::Prepare(std::string_view name) {
  try {
    Resources::Load(typeid(GameObject), SceneLayoutPath(name));
  } catch (const std::exception&) {
    // The load reads it again and reports what is wrong with it, as it would have unprepared.
  }
}

void Scenes::ForgetPrepared(std::string_view name) {
  if (!Find(name)) ForgetLayout(name);
}

Ref<SceneOperation> Scenes::Unload(std::string name) {
  // With no mode given, `mode` stays empty, which RunRequests takes as an unload.
  return Global<SceneList>().requests.emplace_back(std::move(name)).operation;
}

// Looks the scene up at the call, not when the request runs: one whose load is still queued is not
// found, and the caller gets an empty Ref instead of an operation.
Ref<SceneOperation> Scenes::Unload(int buildIndex) {
  const Ref<Scene> scene = Find(buildIndex);
  return scene ? Unload(scene->name()) : nullptr;
}

Event<Ref<Scene>, LoadSceneMode>& Scenes::sceneLoaded() { return Global<SceneList>().sceneLoaded; }

Ref<Scene> Scenes::Find(std::string_view name) {
  return LoadedSceneWhere([name](const Ref<Scene>& scene) { return scene->name() == name; });
}

Ref<Scene> Scenes::Find(int buildIndex) {
  return LoadedSceneWhere([=](const Ref<Scene>& scene) {
    // Scenes known only by name share the index -1, so a negative index must not match them.
    return buildIndex >= 0 && scene->buildIndex() == buildIndex;
  });
}

const std::vector<Ref<Scene>>& Scenes::Loaded() { return Global<SceneList>().loaded; }

Ref<Scene> Scenes::Active() {
  auto& scenes = Global<SceneList>();
  if (!scenes.active)
    scenes.active = LoadedSceneWhere([](const Ref<Scene>& scene) { return scene != nullptr; });
  // The nameless scene joins the loaded ones, so the next Single load removes it like any other.
  if (!scenes.active) scenes.active = scenes.loaded.emplace_back(New<Scene>("", -1, true));
  return scenes.active;
}

void Scenes::SetActive(const Ref<Scene>& scene) {
  if (scene) Global<SceneList>().active = scene;
}

void Scenes::MakePersistent(const Ref<GameObject>& object) {
  if (object && !object->transform()->parent()) MoveToScene(object, Persistent());
}

void Scenes::MoveToScene(const Ref<GameObject>& object, const Ref<Scene>& scene) {
  if (!object || !scene) return;
  object->MoveTo(*scene);
  Lifecycle::Refresh(*object);
}

Ref<Scene> Scenes::Persistent() { return Global<SceneList>().persistent; }
Ref<Scene> Scenes::Templates() { return Global<SceneList>().templates; }

std::vector<Ref<GameObject>> Scenes::AllRoots() {
  std::vector<Ref<GameObject>> roots;
  for (const Ref<Scene>& scene : Loaded())
    std::ranges::move(scene->GetRootGameObjects(), std::back_inserter(roots));
  std::ranges::move(Persistent()->GetRootGameObjects(), std::back_inserter(roots));
  return roots;
}

void Scenes::DestroyAll() {
  // Objects may make others as they go, in a loaded scene or the persistent one, so both are
  // emptied until neither has anything left. The flush comes last, to take what was put off
  // meanwhile.
  while (!Loaded().empty() || !Persistent()->roots().empty()) {
    while (!Loaded().empty()) UnloadNow(Ref(Loaded().back()));
    DestroyRoots(*Persistent());
  }
  DestroyRoots(*Templates());
  Lifecycle::FlushDestroyed();
}

void Scenes::RunRequests() {
  // Cleared before the requests run, so that a Single load among them can set it again for the
  // next frame.
  if (std::exchange(Global<SceneList>().forgetUnusedPictures, false)) {
    Resources::ForgetUnusedPictures();
  }
  // The queue is taken whole: a request made by a waking object or a sceneLoaded handler lands in
  // the fresh queue and waits for the next frame, and the loop's own list never grows under it.
  for (const SceneRequest& request : std::exchange(Global<SceneList>().requests, {})) {
    if (request.mode) {
      LoadNow(request.name, *request.mode);
    } else if (const Ref<Scene> scene = Find(request.name)) {
      UnloadNow(scene);
    }
    // Set for an unload that found no scene as well, so that nobody waits on it forever.
    request.operation->isDone = true;
  }
}

void Scenes::LoadNow(const std::string& name, LoadSceneMode mode) {
  std::vector<std::string> left;
  while (mode == LoadSceneMode::Single && !Loaded().empty()) {
    left.push_back(Loaded().back()->name());
    UnloadNow(Ref(Loaded().back()));
  }
  const Ref<Scene> scene = New<Scene>(name, BuildIndexOf(name), true);
  Global<SceneList>().loaded.push_back(scene);
  // Active before its objects wake, so that the top-level objects they create go into this scene.
  if (mode == LoadSceneMode::Single) SetActive(scene);
  // A failure in here leaves the scene loaded and listed; the steps below still run, and
  // sceneLoaded still fires.
  Guarded([&] {
    const Ref<GameObject> content =
        CopyAsTemplate(Resources::Require<GameObject>(SceneLayoutPath(name)));
    // Loops over a copy of the list, because MoveTo takes each child out of the original.
    for (const Ref<Transform>& root : std::vector(content->transform()->children())) {
      root->gameObject()->MoveTo(*scene);
    }
    DestroyImmediate(content);
  });
  // Wakes the objects only once all of them are in the scene.
  Lifecycle::Refresh(scene->GetRootGameObjects());
  if (mode == LoadSceneMode::Single) {
    ForgetLayoutsLeft(left, name);
    Global<SceneList>().forgetUnusedPictures = true;
  }
  sceneLoaded().Invoke(scene, mode);
}

}  // namespace engine
