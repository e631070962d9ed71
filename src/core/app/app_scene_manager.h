#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/app/app_scene_base.h"
#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::SceneHome::App {

/// How an app opens: over the live apps; after removing them, over the home; or as the only
/// scene, replacing the home too.
ENUM(LoadOption, None = 0, RemoveAppScene = 1, RemoveAllScene = 2)

/// Runs the phone's apps over the home: the stack of live apps, the history of opened apps with
/// what each kept when it was covered, and the one transition that may run at a time. Opening is
/// in app_scene_opening.cpp, closing and restoring in app_scene_closing.cpp.
class AppSceneManager : public BehaviourSingleton<AppSceneManager> {
 public:
  using RestoreState = Shared<RestoreSceneStateBase>;

  static constexpr std::string_view HomeSceneLabel = "COMMON_HOME";

  /// Opens an app behind the splash picture `texType` (-1 for none). Dropped while another open
  /// runs; an open asked for during a close waits for it.
  static void LoadAppScene(SceneId loadScene, int texType, Action<> appLoadedAction,
                           LoadOption option, Action<> openSplashAction) {
    StartOpening(loadScene, texType, true, std::move(appLoadedAction), option,
                 std::move(openSplashAction));
  }
  /// Without the splash picture.
  static void LoadAppScene(SceneId loadScene, Action<> appLoadedAction = nullptr,
                           LoadOption option = LoadOption::None) {
    StartOpening(loadScene, -1, false, std::move(appLoadedAction), option, nullptr);
  }

  /// An app opens, closes or is restored.
  static bool IsLoading();
  static void SetIsLoading(bool loading);

  /// Run once, when the next app's preparation starts.
  static void OnPlayAppScene(Action<> action);
  static void AddOnPlayAppScene(Action<> action);
  /// Run once, when the last app has closed.
  static void OnEndAppScene(Action<> action) { Instance()->_EndAppScene = std::move(action); }

  /// The top live app, and the one below it; empty when there is none.
  static Ref<AppSceneBase> LatestScene();
  static Ref<AppSceneBase> PrevScene();
  /// The app opened before `sceneId`, or the home.
  static SceneId PrevSceneID(SceneId sceneId);
  /// Its localised title, for the caption of a back button; empty for an app without one.
  static std::string PrevSceneNameToLocalized(SceneId sceneId);
  static int NumExecuteAppScenes(bool isIncludeLoadingScene);
  static void ResetStackScenes();
  /// The history, oldest first.
  static const std::vector<SceneId>& StackLoadSceneIDs() { return Instance()->stackLoadSceneIDs; }
  /// Empty when the app was never covered, or is not in the history.
  static RestoreState StoredRestoreState(SceneId id);

  // An app's wake and destroy steps call these.
  static void AddLoadAppScene(const Ref<AppSceneBase>& app);
  static void RemoveLoadAppScene(const Ref<AppSceneBase>& app);

  static void StopBgmAndVoice(bool is_stop_bgm, bool is_stop_voice);
  /// Music plays, and `next_bgm_path` is other music.
  static bool IsStopBgm(const std::string& next_bgm_path);

  /// Title keys by app.
  static const std::map<SceneId, std::string>& AppSceneLabels();

 protected:
  void Awake() override;

 private:
  static constexpr float stopSoundFadeTime = 0.5f;

  bool IsLoadedScene(SceneId id) const;
  void AddSceneLoadStack(SceneId id);
  void AddSceneRestoreState(SceneId id, RestoreState record);
  void RemoveSceneLoadStack(SceneId id);
  void AddCameraDepth();
  static void PlayBgm(const std::string& path);
  void InvokePlayAppScene();
  void InvokeEndAppScene() { std::exchange(_EndAppScene, nullptr)(); }
  void RestartWatch();
  void StopWatch();

  /// A step of `app` that fails is reported and passed over, and one still running when the app
  /// has gone is dropped, so that the transition still ends.
  static Step RunAppStep(Ref<AppSceneBase> app, Step step);

  // Opening.
  static void StartOpening(SceneId loadScene, int texType, bool useSplashScreen,
                           Action<> appLoadedAction, LoadOption option, Action<> openSplashAction);
  Step LoadAppSceneProc(SceneId loadScene, int texType, bool useSplashScreen,
                        Action<> appLoadedAction, LoadOption option, Action<> openSplashAction);
  Step PrepareProc(Action<> appLoadedAction, bool withIntro);
  Step SoundProc(bool is_stop_bgm, bool is_stop_voice);

  // Closing.
  Step WatchProc();
  Step CloseTop(Ref<AppSceneBase> top, SceneId topId);
  /// True when the app that replaced it came from the history.
  StepOf<bool> ReplaceLastApp(SceneId topId);
  Step ShowNewTop(Ref<AppSceneBase> app, bool fromHistory);
  Step UnLoadAppSceneProc(Ref<AppSceneBase> scene, SceneId scene_id);
  Step RemoveLoadedAppScenes(bool stop);
  Step UnloadLoadedApps(SceneId id);
  Step AppRestoreProc();

  std::map<SceneId, RestoreState> loadSceneStack;
  std::vector<SceneId> stackLoadSceneIDs;
  std::vector<Ref<AppSceneBase>> loadedAppScenes;
  Coroutine loadAppSceneProc;
  Coroutine exeAppSceneProc;
  std::vector<Action<>> _PlayAppScene;
  Action<> _EndAppScene;
  bool isAppSceneLoading = false;
  FIELDS(AppSceneManager, loadedAppScenes, _PlayAppScene, _EndAppScene)
};

}  // namespace TAVRO::SceneHome::App
