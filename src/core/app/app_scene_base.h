#pragma once

#include <string>

#include "core/scene/scene_base.h"
#include "core/scene/scene_id.h"

namespace TAVRO::SceneHome {

/// What an app keeps of its state while it is covered, so that it can come back as it was after a
/// full-screen scene has replaced every app. Apps derive their own.
class RestoreSceneStateBase {
 public:
  virtual ~RestoreSceneStateBase() = default;
};

/// The root of an app scene of the phone. The app manager calls the steps in a fixed order; an app
/// asks to be closed by raising one of the flags, which the manager then acts on.
class AppSceneBase : public OrbisUtil::Scene::SceneBase {
 public:
  /// The title key that names the app.
  virtual std::string LocalizeLabel() const = 0;
  virtual SceneId SceneID() const = 0;
  /// Empty when the app brings no music of its own.
  virtual std::string BgmPath() const { return ""; }
  /// Read when the app is covered, and handed back to Restore.
  virtual Shared<RestoreSceneStateBase> RestoreState() {
    return MakeShared<RestoreSceneStateBase>();
  }

  /// Before anything happens to the app below.
  virtual Step FirstPrepare() { return {}; }
  /// The app's set-up: its requests and screens.
  virtual Step Prepare() = 0;
  /// After the opener's loaded action.
  virtual Step AfterPrepare() { return {}; }
  /// The entrance, each time the app comes to the top.
  virtual Step Intro() { return {}; }
  /// The last work before the app is removed.
  virtual Step Release() { return {}; }
  /// Another app is about to cover this one; then it has covered it.
  virtual Step InterrputBeforePrepare() { return {}; }
  virtual Step Interrput() { return {}; }
  /// The app above has closed and this one stayed loaded.
  virtual Step Resume() { return {}; }
  /// The app was loaded again from the history. `option` is what it gave when it was covered, or
  /// empty when it never was.
  virtual Step Restore(Shared<RestoreSceneStateBase> /*option*/) { return {}; }

  /// Close every app and show the home. The quick-launch bar's home button calls it on the top app.
  virtual void SetReturnHome() { isReturnHome = true; }
  /// Close this app and go back to the one below, or to the home. Also the back key's action: an
  /// app that goes back elsewhere overrides it.
  virtual void SetReturnPrevApp() { isReturnPrevApp = true; }
  /// With one of the two: close without resuming the app below.
  void SetDestroyOnly(bool flag) { isDestroyOnly = flag; }

  // Never cleared: a flagged app is always closed.
  bool IsReturnPrevApp() const { return isReturnPrevApp; }
  bool IsReturnHome() const { return isReturnHome; }
  bool IsDestroyOnly() const { return isDestroyOnly; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  /// The app's own back action: back to the app below.
  Action<> BackAction() { return {this, &AppSceneBase::SetReturnPrevApp}; }

 private:
  bool isReturnPrevApp = false;
  bool isReturnHome = false;
  bool isDestroyOnly = false;
};

}  // namespace TAVRO::SceneHome
