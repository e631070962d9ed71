// Opening an app over the home or over other apps.
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "home/entry.h"
#include "phone_frame/entry.h"
#include "title/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneHome::App {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

/// Extra units of the loading bar that an app's preparation fills.
int PrepareProgressCount(SceneId id) {
  switch (id) {
    case SceneId::SceneJOBS:
      return 1;
    case SceneId::SceneCardStory:
    case SceneId::ScenePhone:
    case SceneId::SceneChat:
    case SceneId::SceneVestaire:
    case SceneId::SceneMission:
    case SceneId::SceneContacts:
    case SceneId::SceneGacha:
    case SceneId::SceneDailyQuest:
      return 2;
    default:
      return 0;
  }
}

/// Until the splash has called back.
Step Splash(bool cover, int texType) {
  const auto done = std::make_shared<bool>(false);
  const Action<> callback{kNoOwner, [done] { *done = true; }};
  cover ? SplashScreen::FadeInScreen(texType, callback) : SplashScreen::FadeOutScreen(callback);
  co_await Until([done] { return *done; });
}

Step WhileScenesLoad() {
  co_await While([] { return SceneManager::IsLoading(); });
}

}  // namespace

void AppSceneManager::StartOpening(SceneId loadScene, int texType, bool useSplashScreen,
                                   Action<> appLoadedAction, LoadOption option,
                                   Action<> openSplashAction) {
  const Ref<AppSceneManager> manager = Instance();
  if (manager->loadAppSceneProc.IsRunning()) return;
  manager->loadAppSceneProc = manager->StartCoroutine(
      manager->LoadAppSceneProc(loadScene, texType, useSplashScreen, std::move(appLoadedAction),
                                option, std::move(openSplashAction)));
}

Step AppSceneManager::LoadAppSceneProc(SceneId loadScene, int texType, bool useSplashScreen,
                                       Action<> appLoadedAction, LoadOption option,
                                       Action<> openSplashAction) {
  // A close that is still running would otherwise unload apps while this loads one, over the same
  // app list, and the first of the two to end would clear the flag while the other still runs.
  co_await While([] { return IsLoading(); });
  SetIsLoading(true);
  if (useSplashScreen &&
      !Data::SaveData::Instance().exeAppDataMng.UpdateExecuteAppTime(ToInt(loadScene), true)) {
    texType = -1;  // The picture shows only at the first opening of the game day.
  }
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressMax(PrepareProgressCount(loadScene) + 1);
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_HOMETOAPP"));
  co_await Splash(true, useSplashScreen ? texType : -1);
  openSplashAction();

  if (Home::IsLauncherOpen()) co_await Home::CloseLauncher(false);
  const bool launcherEnable = Home::IsLauncherEnabled();
  Home::SetLauncherEnable(false);
  PhoneFrame::SetFrameActive(false);
  Home::CloseEventListImmediate();
  co_await SoundProc(false, true);
  if (NoticeWidManager::IsOpen()) co_await NoticeWidManager::Close(false);
  NoticeWidManager::SetEnable(false);
  const bool enableNoticeToast = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);

  if (IsLoadedScene(loadScene)) {
    if (loadedAppScenes.size() == 1) {
      option = LoadOption::RemoveAppScene;
    } else {
      StopWatch();
      co_await UnloadLoadedApps(loadScene);
    }
  }
  size_t liveCount = loadedAppScenes.size();
  bool additive = true;
  if (option != LoadOption::None) {
    co_await RemoveLoadedAppScenes(true);
    liveCount = 0;
    additive =
        option == LoadOption::RemoveAppScene && SceneManager::IsLoaded(SceneId::SceneHomeNew);
  }
  SceneManager::LoadAsync(loadScene, additive, true);
  isAppSceneLoading = true;
  co_await WhileScenesLoad();

  Home::SetLauncherEnable(launcherEnable);
  PhoneFrame::SetFrameActive(true);
  NoticeWidManager::SetEnableNoticeToastImmediate(enableNoticeToast, false);
  isAppSceneLoading = false;

  const Ref<AppSceneBase> app = loadedAppScenes.size() > liveCount ? LatestScene() : nullptr;
  if (app) {
    if (app->SceneID() != SceneId::SceneQuest) {
      LoadingManager::AddProgressCount();
      LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_APPPREPARE"));
    }
    co_await PrepareProc(std::move(appLoadedAction), false);
  }
  if (app) {
    PlayBgm(app->BgmPath());
    co_await Splash(false, -1);
    co_await RunAppStep(app, app->Intro());
  } else {
    // The scene held no app, or a full-screen scene replaced the apps as this one prepared. Left
    // up, the splash would cover the screen for good. And with no app left, the quick-launch
    // button given back above would stay on the home, which hides it only as it comes up.
    co_await Splash(false, -1);
    if (!LatestScene()) Home::SetLauncherEnable(false);
  }
  SetIsLoading(false);
  loadAppSceneProc = nullptr;
}

Step AppSceneManager::PrepareProc(Action<> appLoadedAction, bool withIntro) {
  const Ref<AppSceneBase> prev = PrevScene();
  const Ref<AppSceneBase> app = LatestScene();
  if (!app) co_return;
  co_await WhileScenesLoad();
  // A full-screen scene may replace the apps as this one loads or prepares: nothing is left to
  // open.
  if (!app) co_return;
  SceneManager::SetCurrentScene(app->SceneID());
  InvokePlayAppScene();

  co_await RunAppStep(app, app->FirstPrepare());
  if (prev) co_await RunAppStep(prev, prev->InterrputBeforePrepare());
  co_await RunAppStep(app, app->Prepare());
  if (!app) co_return;
  if (prev) {
    co_await RunAppStep(prev, prev->Interrput());
    AddSceneRestoreState(prev->SceneID(), prev->RestoreState());
  }
  AddCameraDepth();
  SceneManager::SetCamera();
  if (IsStopBgm(app->BgmPath())) co_await SoundProc(true, true);
  appLoadedAction();
  co_await RunAppStep(app, app->AfterPrepare());
  co_await Home::InitializeLauncher();
  if (LoadingManager::IsViewSimple()) LoadingManager::SetSimpleLoading(false, false, true, false);
  RestartWatch();
  // A full-screen scene may have replaced the app as it finished preparing.
  if (withIntro && app) {
    PlayBgm(app->BgmPath());
    co_await RunAppStep(app, app->Intro());
  }
}

}  // namespace TAVRO::SceneHome::App
