#pragma once

#include <optional>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "core/scene/scene_base.h"
#include "core/scene/scene_id.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace OrbisUtil::Scene {

/// Asks whether to quit: the dialog service registers one with REGISTER(QuitDialog, &Open). It
/// ends the program on the positive answer and sets quitAppli as the back action again on the
/// negative one.
struct QuitDialog {
  void (*open)();
};

/// Switches scenes, one load at a time, and gives canvases their cameras. Its object also hosts
/// the steps that must outlive their scene; a restart stops them all.
class SceneManager : public BehaviourSingleton<SceneManager> {
 public:
  using Cameras = std::vector<Ref<Camera>>;

  SceneManager();
  ~SceneManager() override;

  static void Create() { CreateInstance(); }

  /// These return at once; a request made during a load waits for that load to end.
  static void Load(SceneId id, bool bAdditive = false, bool bActive = false);
  static void LoadAsync(SceneId id, bool bAdditive = false, bool bActive = false);
  static void UnloadAsync(SceneId id);
  static bool IsLoading() { return Instance()->_isLoading; }
  static bool IsLoaded(SceneId id);

  /// The scene last asked for or made current.
  static SceneId CurrentSceneId();
  static void SetCurrentSceneId(SceneId id);
  /// Also makes it the active scene, when it is loaded.
  static void SetCurrentScene(SceneId id);
  static Event<>& DidChangeScene();

  /// A registered canvas is given a camera again after every load.
  static void RegisterCanvas(const Ref<Canvas>& canvas, bool bForceChange);
  static void UnRegisterCanvas(const Ref<Canvas>& canvas);
  /// Gives a camera to every canvas on the object and below it.
  static void SetCanvasCamera(const Ref<GameObject>& object, bool bForceChange);
  /// Takes a new snapshot of the cameras, then serves the registered canvases, from `cams` first.
  static void SetCamera(const Cameras& cams = {});
  /// The deepest orthographic camera of the active scene that draws `layer`.
  static Ref<Camera> GetCurrentCamera(int layer);
  static Cameras CurrentSceneCameras();

  /// Asks whether to quit: the back action of the outermost screens.
  static void quitAppli();

 protected:
  void Awake() override;

 private:
  struct RegisteredCanvas {
    Ref<Canvas> canvas;
    bool forceChange;
  };

  Step LoadStep(SceneId id, bool async, bool additive, bool active);
  Step UnloadStep(SceneId id);
  void OnSceneLoaded(Ref<engine::Scene> scene, LoadSceneMode mode);

  bool _isLoading = false;
  Cameras _currentSceneCameras;
  std::vector<RegisteredCanvas> canvasSetCamera;
};

}  // namespace OrbisUtil::Scene
