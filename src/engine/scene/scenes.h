#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Scene final : public Object {
 public:
  Scene(std::string name, int buildIndex, bool isRunning);
  ~Scene() override;

  const std::string& name() const { return name_; }
  /// -1 for a scene that is known only by name.
  int buildIndex() const { return buildIndex_; }
  /// False for the scene that holds templates, whose objects never wake.
  bool isRunning() const { return isRunning_; }
  const std::vector<Ref<Transform>>& roots() const { return roots_; }
  std::vector<Ref<GameObject>> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class Transform;

  void DestroyNow() override;

  std::string name_;
  int buildIndex_;
  bool isRunning_;
  std::vector<Ref<Transform>> roots_;
};

enum class LoadSceneMode { Single, Additive };

/// A load or unload that has been asked for.
class SceneOperation final : public Waitable {
 public:
  bool isDone = false;
  bool KeepWaiting() override { return !isDone; }
};

/// The loaded scenes. The scene "Name" is the layout "Scenes/Name". Loads and unloads take effect
/// at the start of the next frame, in the order they were asked for.
class Scenes {
 public:
  /// The names that build indices stand for.
  static void SetBuildList(std::vector<std::string> names);
  /// Whether there is a layout for the scene.
  static bool Exists(std::string_view name);

  /// A scene whose layout is missing or broken is reported and loads empty.
  static Ref<SceneOperation> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  static Ref<SceneOperation> Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// Reads the scene's layout now, so that a later load only copies it: for a scene that the
  /// player is about to enter, read while nothing moves on the screen. A missing or broken layout
  /// is left for the load to report.
  static void Prepare(std::string_view name);
  /// Lets go of a layout read by Prepare that no load took up; harmless for a loaded scene.
  static void ForgetPrepared(std::string_view name);
  /// Harmless for a scene that is not loaded.
  static Ref<SceneOperation> Unload(std::string name);
  static Ref<SceneOperation> Unload(int buildIndex);
  /// Fires after the scene's objects have woken, before they start.
  static Event<Ref<Scene>, LoadSceneMode>& sceneLoaded();

  /// Empty when the scene is not loaded.
  static Ref<Scene> Find(std::string_view name);
  static Ref<Scene> Find(int buildIndex);
  static const std::vector<Ref<Scene>>& Loaded();
  /// Where new top-level objects go. Before the first load it is a nameless scene.
  static Ref<Scene> Active();
  static void SetActive(const Ref<Scene>& scene);

  /// Lets a top-level object outlive its scene; does nothing for one with a parent.
  static void MakePersistent(const Ref<GameObject>& object);
  /// Detaches the object from its parent, if it has one, and puts it at the scene's top level.
  static void MoveToScene(const Ref<GameObject>& object, const Ref<Scene>& scene);
  static Ref<Scene> Persistent();
  static Ref<Scene> Templates();
  /// The top-level objects of the loaded scenes, then the persistent ones.
  static std::vector<Ref<GameObject>> AllRoots();

  /// For ShutDown.
  static void DestroyAll();
  /// For the frame loop.
  static void RunRequests();

 private:
  static void LoadNow(const std::string& name, LoadSceneMode mode);
};

}  // namespace engine
