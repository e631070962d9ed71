/*
 * Hands the home over to the touch scene and takes it back afterwards. One coroutine does both: it
 * clears the home away, stays suspended while the touch scene is up, then fetches the home's data
 * again behind a loading display and goes on to the MAIN sequence.
 */
#include "content/localize/localize_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/play_saves/suggestion_save_data_manager.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "touch/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneHome::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using UI::HomeUI;

}  // namespace

Step SkinShipSequence::Execute() {
  SetTouchEnable(false);
  co_await LoadingManager::SetScreenCaptureLoading(false);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await NextFrame();
  CreateHomeBackGround();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  const Ref<HomeSystem> system = HomeSystem::Instance();
  co_await system->LeaveSceneHome();
  ShowHomeUnderVisit(false);
  system->UI()->SetAvtiveUI(HomeUI::UINumber::MESSAGEBOX, false);
  system->UI()->ClosePlayerLevelUI();

  SceneTouch::Entry::PlayTouchScene(SceneId::SceneHomeNew);
  co_await While([] { return SceneManager::IsLoading(); });
  // The load has to be over first: until SceneTouch is loaded this condition is false, and the
  // sequence would run on at once.
  co_await While([] { return SceneManager::IsLoaded(SceneId::SceneTouch); });

  SetTouchEnable(false);
  LoadingManager::SetProgressMax(kReturnHomeUnits);
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_GETHOMEDATA"));
  if (!LoadingManager::IsScreenCapVisible()) {
    // Not awaited, so the data calls below start while the capture comes up.
    SceneManager::StartCoroutineByInstance(LoadingManager::SetScreenCaptureLoading(true));
  }
  HomeSystem::AddBootSceneCount();
  ShowHomeUnderVisit(true);
  Data::SuggestionSaveDataManager::SetStartSuggestionID(0);

  co_await SceneHome::CallApiByStartHome(true);
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_UPDATEHOME"));
  // UpdateHomeInfo rather than Initialize: the app icons stay as built, and the background is
  // remade only if IsChangeVestaire() is set.
  co_await system->UpdateHomeInfo();
  LoadingManager::AddProgressCount();
  LoadingManager::SetSimpleLoading(false, false, true, false);
  SceneManager::StartCoroutineByInstance(SceneHome::PlayCameraBlurOut());
  SetTouchEnable(true);
  NextSeq(SequenceType::MAIN, option);
}

}  // namespace TAVRO::SceneHome::Sequence
