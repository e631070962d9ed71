#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/ui/blur/camera_blur_effect.h"
#include "data/dressup/dressup_set_manager.h"
#include "engine/assets/resources.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneHome::Sequence {
namespace {

using App::AppSceneManager;
using Common::Loading::LoadingManager;
using OrbisUtil::Scene::SceneManager;
using UI::HomeUI;

}  // namespace

Step AppScreenSequence::Execute() {
  NoticeWidManager::SetEnable(false);
  const Ref<HomeSystem> system = HomeSystem::Instance();
  co_await system->LeaveSceneHome();
  ShowHomeUnderApps(false);
  system->UI()->SetAvtiveUI(HomeUI::UINumber::MESSAGEBOX, false);
  system->UI()->ClosePlayerLevelUI();

  co_await While([] {
    return (AppSceneManager::NumExecuteAppScenes(true) > 0 || AppSceneManager::IsLoading()) &&
           SceneManager::IsLoaded(SceneId::SceneHomeNew);
  });
  // The last app's scene may still be unloading. Ending here on a load under way, as when another
  // scene takes over, would leave the home hidden with no app over it; a scene that replaces the
  // home unloads it, which the check below sees.
  co_await While([] { return SceneManager::IsLoading(); });
  if (!SceneManager::IsLoaded(SceneId::SceneHomeNew)) co_return;

  HomeSystem::AddBootSceneCount();
  GeneralImageManager::ClearCacheByTagWithout("home");
  AssetBundles::Manager::UnloadAssetByTagWithout("home");
  co_await Resources::UnloadUnusedAssets();
  ShowHomeUnderApps(true);
  LoadingManager::SetVisibleImage();
  LoadingManager::SetProgressMax(kReturnHomeUnits);
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_GETHOMEDATA"));
  LoadingManager::SetSimpleLoading(true, false, true, true);
  HomeUI::AgainSetBackGroundEffectTexture();
  co_await NextFrame();

  co_await SceneHome::CallApiByStartHome(true);
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_UPDATEHOME"));
  // The blur an app left on goes with the app.
  CameraBlurEffect::SetAllEnabled(false);
  co_await system->UpdateHomeInfo();
  LoadingManager::AddProgressCount();
  NoticeWidManager::SetEnableNoticeToast(false);
  AppSceneManager::StopBgmAndVoice(
      AppSceneManager::IsStopBgm(Data::DressupSetManager::GetBgmPathByHomeChara()), true);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  SetTouchEnable(false);
  // The refresh opens a pending anniversary dialog and clears its id; an id still set here, with
  // no event top over the home, leaves the blur to lift now.
  if (!HomeSystem::ViewEventTopView() && HomeSystem::AnniversaryEventId() != 0) {
    co_await SceneHome::PlayCameraBlurOut();
  }
  SetTouchEnable(true);
  NextSeq(SequenceType::MAIN, option);
}

}  // namespace TAVRO::SceneHome::Sequence
