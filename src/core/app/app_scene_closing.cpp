// Closing apps: back to the app below, to an app of the history, or to the home.
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "events/entry.h"
#include "home/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneHome::App {
namespace {

using Common::Loading::LoadingManager;
using OrbisUtil::Scene::SceneManager;

Step WhileScenesBusy() {
  co_await While([] { return SceneManager::IsLoading(); });
}

void HideSimpleLoading() { LoadingManager::SetSimpleLoading(false, false, true, false); }

bool IsFlagged(const Ref<AppSceneBase>& app) {
  return app->IsReturnPrevApp() || app->IsReturnHome();
}

}  // namespace

Step AppSceneManager::WatchProc() {
  Ref<AppSceneBase> top = LatestScene();
  while (top) {
    if (loadedAppScenes.empty()) {
      InvokeEndAppScene();
      exeAppSceneProc = nullptr;
      co_return;
    }
    const SceneId topId = top->SceneID();
    co_await Until([&] { return IsFlagged(top) || loadedAppScenes.empty(); });
    if (!IsFlagged(top)) {
      // A full-screen scene replaced every app; the history stays for a later restore.
      exeAppSceneProc = nullptr;
      _EndAppScene = nullptr;
      SetIsLoading(false);
      co_return;
    }

    // Only the flag: a toast on screen as the app goes plays to its end, and the strip is left
    // as it is.
    const bool enableNoticeToast = NoticeWidManager::EnableNoticeToast();
    NoticeWidManager::SetEnableNoticeToast(false);
    SetIsLoading(true);
    const size_t liveCount = loadedAppScenes.size();
    HideSimpleLoading();
    co_await LoadingManager::SetScreenCaptureLoading(false);
    co_await CloseTop(top, topId);

    if (top->IsDestroyOnly()) {
      SceneManager::UnloadAsync(topId);
      co_await NextFrame();
      co_await WhileScenesBusy();
      HideSimpleLoading();
      // The toasts stay off: what lies below is not resumed, and whoever closed the app this way
      // (a story under the shop) keeps its own say over them.
      SetIsLoading(false);
      InvokeEndAppScene();
      exeAppSceneProc = nullptr;
      co_return;
    }
    bool fromHistory = false;
    if (top->IsReturnHome() || loadedAppScenes.size() == liveCount)
      fromHistory = co_await ReplaceLastApp(topId);
    co_await Home::InitializeLauncher();

    top = LatestScene();
    if (!top) {
      // The home shows no quick-launch button: it hides it as it shows, and a return by the back
      // key does not show the home anew, so the last app's button would stay on it.
      Home::SetLauncherEnable(false);
      SceneManager::SetCurrentScene(SceneId::SceneHomeNew);
      SceneManager::SetCamera();
      SetIsLoading(false);
      InvokeEndAppScene();
      exeAppSceneProc = nullptr;
      co_return;
    }
    co_await ShowNewTop(top, fromHistory);
    NoticeWidManager::SetEnableNoticeToast(enableNoticeToast);
    SetIsLoading(false);
  }
}

Step AppSceneManager::CloseTop(Ref<AppSceneBase> top, SceneId topId) {
  if (top->IsReturnPrevApp()) {
    co_await UnLoadAppSceneProc(top, topId);
  } else {
    Home::ResetViewEvent();
    co_await RemoveLoadedAppScenes(false);
    ResetStackScenes();
    SceneQuest::UI::Event::EventTopModalSetting::DestroyModals();
    BackButtonManager::AllDeleteBackAction();
  }
}

StepOf<bool> AppSceneManager::ReplaceLastApp(SceneId topId) {
  if (!stackLoadSceneIDs.empty()) {
    co_await AppRestoreProc();
    co_return true;
  }
  if (!SceneManager::IsLoaded(SceneId::SceneHomeNew)) {
    Home::PlayHomeScene(false, false, true, 0);
    co_await WhileScenesBusy();
  } else if (SceneManager::IsLoaded(topId)) {
    SceneManager::UnloadAsync(topId);
    co_await WhileScenesBusy();
  }
  co_return false;
}

Step AppSceneManager::ShowNewTop(Ref<AppSceneBase> app, bool fromHistory) {
  SceneManager::SetCurrentScene(app->SceneID());
  if (!fromHistory) co_await RunAppStep(app, app->Resume());
  co_await SoundProc(IsStopBgm(app->BgmPath()), true);
  SceneManager::SetCamera();
  PlayBgm(app->BgmPath());
  HideSimpleLoading();
  co_await RunAppStep(app, app->Intro());
}

Step AppSceneManager::UnLoadAppSceneProc(Ref<AppSceneBase> scene, SceneId scene_id) {
  BackButtonManager::BackStop(true);
  co_await RunAppStep(scene, scene->Release());
  RemoveSceneLoadStack(scene_id);
  // The only live app stays until the watch step knows what replaces it.
  if (loadedAppScenes.size() > 1) {
    SceneManager::UnloadAsync(scene_id);
    co_await While([&] { return SceneManager::IsLoaded(scene_id) || SceneManager::IsLoading(); });
  }
  BackButtonManager::BackStop(false);
}

Step AppSceneManager::RemoveLoadedAppScenes(bool stop) {
  const bool isHomeLoaded = SceneManager::IsLoaded(SceneId::SceneHomeNew);
  if (loadedAppScenes.empty()) {
    Modal::ModalManager::RemoveAllModalObjects();
    co_return;
  }
  if (stop) {
    StopWatch();
    _EndAppScene = nullptr;
  }
  for (size_t index = loadedAppScenes.size(); index-- > 0;) {
    index = std::min(index, loadedAppScenes.size() - 1);
    const Ref<AppSceneBase> app = loadedAppScenes[index];
    const SceneId id = app->SceneID();
    co_await RunAppStep(app, app->Release());
    RemoveSceneLoadStack(id);
    if (isHomeLoaded) {
      SceneManager::UnloadAsync(id);
      co_await WhileScenesBusy();
    }
    if (loadedAppScenes.empty()) break;
  }
  Modal::ModalManager::RemoveAllModalObjects();
}

Step AppSceneManager::UnloadLoadedApps(SceneId id) {
  std::vector<Ref<AppSceneBase>> collected;
  bool found = false;
  for (auto app = loadedAppScenes.rbegin(); app != loadedAppScenes.rend(); ++app) {
    found = found || (*app)->SceneID() == id;
    if (found) collected.push_back(*app);
  }
  for (const Ref<AppSceneBase>& app : collected) co_await UnLoadAppSceneProc(app, app->SceneID());
}

Step AppSceneManager::AppRestoreProc() {
  if (stackLoadSceneIDs.empty()) co_return;
  const SceneId id = stackLoadSceneIDs.back();
  // Loaded as the only scene. It registers as it wakes, and is not prepared while IsLoading.
  SceneManager::LoadAsync(id, false, false);
  co_await WhileScenesBusy();
  if (const Ref<AppSceneBase> app = LatestScene())
    co_await RunAppStep(app, app->Restore(StoredRestoreState(id)));
}

}  // namespace TAVRO::SceneHome::App
