#include "home/scene/scene_home.h"

#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/save/save_data.h"
#include "data/service/custom_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "home/scene/badge_calls.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "net/api/gacha.h"
#include "net/api/home.h"
#include "net/api/widget.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneHome {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::QueueType;
using OrbisUtil::Scene::SceneManager;
namespace Api = Network::Api;

constexpr std::string_view kHomeTag = "home";

struct HomeStatics {
  Weak<SceneHome> instance;
  bool isPlayLockAnim = true;
  int openEventTopID = 0;
  bool isOpenFromTitle = false;
  bool enableIconCheck = false;
  bool bLeaveHome = false;
  Shared<Api::InfoGetLoginBonusList::ResponseData> responseLoginBonus;
};

HomeStatics& Statics() { return Global<HomeStatics>(); }

}  // namespace

COMPONENT(SceneHome)
RESET_ON_RESTART(HomeSystem, [] { Statics() = {}; })

void SceneHome::PlayHomeScene(bool bLockAnim, bool bAddive, bool bActive, int open_event_id) {
  auto& statics = Statics();
  statics.isPlayLockAnim = bLockAnim;
  statics.openEventTopID = open_event_id;
  statics.isOpenFromTitle = SceneManager::CurrentSceneId() == SceneId::SceneTitle;
  SceneManager::LoadAsync(SceneId::SceneHomeNew, bAddive, bActive);
}

Ref<SceneHome> SceneHome::Instance() { return Statics().instance.Lock(); }
bool SceneHome::IsPlayLockAnim() { return Statics().isPlayLockAnim; }
bool SceneHome::IsOpenFromTitle() { return Statics().isOpenFromTitle; }
int SceneHome::OpenEventTopID() { return Statics().openEventTopID; }
void SceneHome::ResetEventTopID() { Statics().openEventTopID = 0; }
void SceneHome::SetEnableIconCheck(bool enable) { Statics().enableIconCheck = enable; }
void SceneHome::LeaveScene() { Statics().bLeaveHome = true; }

void SceneHome::Awake() {
  SceneBase::Awake();
  seqMng = New<Sequence::SequenceManager>();
}

void SceneHome::Start() {
  if (!Instance()) Statics().instance = this;
  const std::string tag(kHomeTag);
  GeneralImageManager::ClearCacheByTagWithout(tag);
  AssetBundles::Manager::UnloadAssetByTagWithout(tag);
  Home::HomeSystem::AddBootSceneCount();
  seqMng->Start(this);
}

void SceneHome::OnDestroy() {
  if (Instance() == this) Statics().instance = {};
  // The states run on the scene manager's object: they must not outlive their scene.
  seqMng = nullptr;
  SceneBase::OnDestroy();
}

Step SceneHome::CallApiByStartHome(bool bLoginBonus) {
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_GETHOMEDATA"));
  const bool fromTitle = Statics().isOpenFromTitle;
  const bool bTitle = fromTitle || Data::CustomDataManager::IsNeedSync() ||
                      !Network::ResponseCache::Get<Api::InfoGetHomeData>();
  const Coroutine homeApi = SceneManager::StartCoroutineByInstance(CallHomeAPI(bTitle));
  Home::BadgeCalls::Start(fromTitle);
  if (bTitle) {
    co_await homeApi;
    Data::CustomDataManager::UpdateCache();
  }
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_GETLOGINBONUSLIST"));
  if (bLoginBonus) co_await CallLoginBonus();
  LoadingManager::AddProgressCount();
  Statics().isOpenFromTitle = false;
}

Step SceneHome::CallHomeAPI(bool bTitle) {
  auto homeData = New<Api::InfoGetHomeData>();
  auto gachaList = New<Api::GachaGetList>();
  auto widgetList = New<Api::WidgetGetList>();
  const auto homeDone = homeData->Send(QueueType::LessOnlyAsync);
  const auto gachaDone = gachaList->Send(QueueType::LessOnlyAsync);
  const auto widgetDone = widgetList->Send(QueueType::LessOnlyAsync);
  auto& statics = Statics();
  statics.enableIconCheck = false;
  statics.bLeaveHome = false;
  const auto prevIcons = Home::HomeSystem::ActiveEventIcons();

  co_await widgetDone;
  co_await homeDone;
  NoticeWidManager::UpdateNotice();
  if (bTitle) NoticeWidManager::SetEnable(true);
  if (Home::HomeSystem::Instance()) {
    Home::HomeSystem::UpdateSuggestionIcon();
  } else {
    SceneManager::StartCoroutineByInstance(WaitHomeSystemAndUpdateSuggestion());
  }
  co_await gachaDone;
  if (bTitle) co_return;

  co_await Until([&] { return statics.enableIconCheck || statics.bLeaveHome; });
  if (!statics.bLeaveHome) NoticeWidManager::SetEnable(true);
  if (statics.bLeaveHome || !Home::HomeSystem::IsFinishedQuestTutorial()) co_return;
  if (IsSameIcon(prevIcons, Home::HomeSystem::ActiveEventIcons())) co_return;

  const auto dialog = Modal::ModalManager::Open1Button(
      Modal::Size::M, "", LocalizeManager::Get("HOME_UPDATEICON_TEXT"),
      LocalizeManager::Get("HOME_UPDATEICON_OK"), nullptr);
  co_await While([&] { return static_cast<bool>(dialog); });
  co_await LoadingManager::SetScreenCaptureLoading(false);
  if (const auto system = Home::HomeSystem::Instance()) system->RebuildAppMenus();
  LoadingManager::SetSimpleLoading(false, false, true, false);
  if (const auto home = Instance()) {
    Sequence::HomeSequenceBase::SetTouchEnable(false);
    home->seqMng->Execute(Sequence::HomeState::Main);
  }
}

bool SceneHome::IsSameIcon(const std::vector<int>& prevIcons, const std::vector<int>& icons) {
  if (prevIcons != icons) return false;
  const auto release =
      Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::WeekQuestRelease);
  if (!release || *release > App::GameTimer::Now()) return true;
  // The weekly quest may sit on the page or on the dock.
  const auto& layout = Data::SaveData::Instance().layoutMng;
  const auto isWeekQuest = [](const auto& slot) {
    return slot->appType == Network::HomeIcon::Weekquest;
  };
  return std::ranges::any_of(layout.LayoutAppList(), isWeekQuest) ||
         std::ranges::any_of(layout.LayoutDockAppList(), isWeekQuest);
}

Step SceneHome::WaitHomeSystemAndUpdateSuggestion() {
  co_await Until([] { return static_cast<bool>(Home::HomeSystem::Instance()); });
  Home::HomeSystem::UpdateSuggestionIcon();
}

Step SceneHome::CallGetHomeDataApi() {
  co_await New<Api::InfoGetHomeData>()->Send(QueueType::Sync);
}

Step SceneHome::CallLoginBonus() {
  auto request = New<Api::InfoGetLoginBonusList>();
  co_await request->Send(QueueType::Sync);
  if (request->Status == Network::Status::Success) {
    Statics().responseLoginBonus = request->response_data;
  }
}

Shared<Api::InfoGetLoginBonusList::ResponseData> SceneHome::ResponseLoginBonus() {
  return std::exchange(Statics().responseLoginBonus, nullptr);
}

// The home has no blurred camera of its own yet; the steps end at once, as without a clip.
Step SceneHome::PlayCameraBlurIn() { co_return; }
Step SceneHome::PlayCameraBlurOut() { co_return; }

}  // namespace TAVRO::SceneHome
