#include "home/scene/scene_home.h"

#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/blur/camera_blur_effect.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/home/popup_data_manager.h"
#include "data/home/promotion_talk_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/custom_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/render/post_effect.h"
#include "home/csv/home_csv_manager.h"
#include "home/icons/app_menu_manager.h"
#include "home/popups/modal_anniversary.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "login_bonus/entry.h"
#include "net/api/character.h"
#include "net/api/gacha.h"
#include "net/api/home.h"
#include "net/api/widget.h"
#include "net/master/master_quest_data_manager.h"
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
constexpr char kBlurIn[] = "Camera_Blur_In";
constexpr char kBlurOut[] = "Camera_Blur_Out";
/// The steps the loading bar counts on the way home: the start, the home data, the login bonus
/// list and the home built.
constexpr int kHomeLoadSteps = 4;

struct HomeStatics {
  Weak<SceneHome> instance;
  bool isPlayLockAnim = true;
  int openEventTopID = 0;
  int anniversaryId = 0;
  bool isOpenFromTitle = false;
  bool enableIconCheck = false;
  bool bLeaveHome = false;
  Shared<Api::InfoGetLoginBonusList::ResponseData> responseLoginBonus;
  Array<Shared<Network::Response::Sale::List>> currentSaleList;
};

/// While the home refreshes in the background, the popups, the birthday event and the promotion
/// talks keep what the player is looking at; they take the new data once the home is ready.
void SetHoldHomeStores(bool hold) {
  Data::PopupDataManager::SetIsNoCache(hold);
  Data::UserBirthdayEventDataManager::SetIsNoCache(hold);
  Data::PromotionTalkManager::SetIsNoCache(hold);
}

Array<Shared<Network::Response::Sale::List>> SalesOf(
    const Api::InfoGetHomeData::ResponseData& home) {
  return home.sale ? home.sale->list : Array<Shared<Network::Response::Sale::List>>{};
}

HomeStatics& Statics() { return Global<HomeStatics>(); }

}  // namespace

COMPONENT(SceneHome)
// The anniversary to open goes with a restart, and with it all the home kept of the last run: a
// login bonus list or sale list fetched for one account and not yet shown would otherwise greet
// the account that a takeover brings in.
RESET_ON_RESTART(AnniversaryId, [] { Statics() = {}; })

void SceneHome::PlayHomeScene(bool bLockAnim, bool bAddive, bool bActive, int open_event_id) {
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_LOADHOMESCENE"));
  LoadingManager::SetProgressMax(kHomeLoadSteps);
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetSimpleLoading(true, false, true, true);
  auto& statics = Statics();
  statics.isPlayLockAnim = bLockAnim;
  statics.openEventTopID = open_event_id;
  statics.isOpenFromTitle = SceneManager::CurrentSceneId() == SceneId::SceneTitle;
  HomeSystem::SetIsOpenFromTitle(statics.isOpenFromTitle);
  SceneManager::LoadAsync(SceneId::SceneHomeNew, bAddive, bActive);
}

Ref<SceneHome> SceneHome::Instance() { return Statics().instance.Lock(); }
bool SceneHome::IsPlayLockAnim() { return Statics().isPlayLockAnim; }
bool SceneHome::IsOpenFromTitle() { return Statics().isOpenFromTitle; }
int SceneHome::OpenEventTopID() { return Statics().openEventTopID; }
void SceneHome::ResetEventTopID() { Statics().openEventTopID = 0; }
int SceneHome::AnniversaryId() { return Statics().anniversaryId; }
void SceneHome::SetAnniversaryId(int eventId) { Statics().anniversaryId = eventId; }
void SceneHome::SetEnableIconCheck(bool enable) { Statics().enableIconCheck = enable; }
bool SceneHome::EnableIconCheck() { return Statics().enableIconCheck; }
void SceneHome::LeaveScene() { Statics().bLeaveHome = true; }

void SceneHome::Awake() {
  // The home starts with no app over it.
  App::AppSceneManager::ResetStackScenes();
  SceneBase::Awake();
  seqMng = New<Sequence::SequenceManager>();
}

void SceneHome::OnEnable() {
  SceneBase::OnEnable();
  // What the scene before set on the back key ends with it.
  BackButtonManager::AllDeleteBackAction();
}

void SceneHome::Start() {
  if (!Instance()) Statics().instance = this;
  const std::string tag(kHomeTag);
  GeneralImageManager::ClearCacheByTagWithout(tag);
  AssetBundles::Manager::UnloadAssetByTagWithout(tag);
  SetCameraBlur(true);
  HomeSystem::AddBootSceneCount();
  seqMng->Start(this);
}

void SceneHome::OnDestroy() {
  CSV::HomeCsvManager::Destroy();
  BackButtonManager::DelBackAction(&SceneManager::quitAppli);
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
  StartBadgeUpdates(fromTitle);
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
  if (!bTitle) SetHoldHomeStores(true);
  auto homeData = New<Api::InfoGetHomeData>();
  auto gachaList = New<Api::GachaGetList>();
  auto widgetList = New<Api::WidgetGetList>();
  const auto homeDone = homeData->Send(QueueType::LessOnlyAsync);
  const auto gachaDone = gachaList->Send(QueueType::LessOnlyAsync);
  const auto widgetDone = widgetList->Send(QueueType::LessOnlyAsync);
  auto& statics = Statics();
  statics.enableIconCheck = false;
  statics.bLeaveHome = false;
  const auto prevIcons = UI::AppMenuManager::ActiveEventIds();

  co_await widgetDone;
  co_await homeDone;
  if (bTitle) {
    statics.currentSaleList = SalesOf(*homeData->response_data);
    NoticeWidManager::SetEnable(true);
    NoticeWidManager::UpdateNotice();
  }
  SetHoldHomeStores(false);
  if (HomeSystem::Instance()) {
    HomeSystem::UpdateSuggestionIcon();
  } else {
    SceneManager::StartCoroutineByInstance(WaitHomeSystemAndUpdateSuggestion());
  }
  co_await gachaDone;
  if (bTitle) co_return;

  co_await Until([&] { return statics.enableIconCheck || statics.bLeaveHome; });
  if (!statics.bLeaveHome) {
    // The notice button stays off while the event list, an event top or the anniversary covers it.
    if (!HomeSystem::ViewEventList() && !HomeSystem::ViewEventTopView() &&
        !TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalAnniversary>())
      NoticeWidManager::SetEnable(true);
    if (const auto home = Network::ResponseCache::Get<Api::InfoGetHomeData>()) {
      // Every record of a reply is there, made empty where the reply left it out: only whether
      // it was sent tells a reply without the birthday from one with an empty birthday.
      if (home->popup->IsSent()) Data::PopupDataManager::Set(*home->popup);
      if (home->event_birth_day->IsSent()) {
        Data::UserBirthdayEventDataManager::Set(*home->event_birth_day);
      } else {
        Data::UserBirthdayEventDataManager::Set(nullptr);
      }
      if (home->promotion_talk->IsSent()) Data::PromotionTalkManager::Set(*home->promotion_talk);
      statics.currentSaleList = SalesOf(*home);
    }
  }
  NoticeWidManager::UpdateNotice();
  if (statics.bLeaveHome || !HomeSystem::IsFinishedQuestTutorial()) co_return;
  if (IsSameIcon(prevIcons, UI::AppMenuManager::ActiveEventIds())) co_return;

  const auto dialog = TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::M, "", LocalizeManager::Get("HOME_UPDATEICON_TEXT"),
      LocalizeManager::Get("HOME_UPDATEICON_OK"), nullptr);
  co_await While([&] { return static_cast<bool>(dialog); });
  co_await LoadingManager::SetScreenCaptureLoading(false);
  if (const auto system = HomeSystem::Instance()) co_await system->RebuildAppMenus();
  LoadingManager::SetSimpleLoading(false, false, true, false);
  if (const auto home = Instance()) {
    Sequence::HomeSequenceBase::SetTouchEnable(false);
    home->seqMng->Execute(Sequence::SequenceType::MAIN);
  }
}

bool SceneHome::IsSameIcon(const std::vector<int>& prevIcons, const std::vector<int>& icons) {
  // The same events in another order are the same icons.
  if (prevIcons.size() != icons.size() ||
      !std::ranges::all_of(prevIcons, [&](int id) { return std::ranges::count(icons, id) != 0; }))
    return false;
  const auto release =
      Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::WeekQuestRelease);
  if (!release || *release > TAVRO::App::GameTimer::Now()) return true;
  // The weekly quest may sit on the page or on the dock. The older layout's right pages
  // (`layoutRights`) are no longer written: looked for there alone, the icon would be missing at
  // every refresh, and every refresh would rebuild the pages.
  const auto& layout = Data::SaveData::Instance().layoutMng;
  const auto isWeekQuest = [](const auto& slot) {
    return slot->appType == Network::HomeIcon::Weekquest;
  };
  return std::ranges::any_of(layout.LayoutAppList(), isWeekQuest) ||
         std::ranges::any_of(layout.LayoutDockAppList(), isWeekQuest);
}

Step SceneHome::WaitHomeSystemAndUpdateSuggestion() {
  co_await Until([] { return static_cast<bool>(HomeSystem::Instance()); });
  HomeSystem::UpdateSuggestionIcon();
}

Step SceneHome::CallGetHomeDataApi() {
  co_await New<Api::InfoGetHomeData>()->Send(QueueType::Sync);
}

Step SceneHome::CallLoginBonus() {
  // The lock screen and the main chain play the login bonus from this reply alone: a step that
  // asked for nothing would leave every login bonus unshown. Held back within the hour of the
  // last list, which the home has shown already.
  auto reply = co_await SceneLoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync);
  if (reply) Statics().responseLoginBonus = std::move(reply);
}

const Array<Shared<Network::Response::Sale::List>>& SceneHome::CurrentSaleList() {
  return Statics().currentSaleList;
}

Shared<Api::InfoGetLoginBonusList::ResponseData> SceneHome::ResponseLoginBonus() {
  return std::exchange(Statics().responseLoginBonus, nullptr);
}

Step SceneHome::PlayCameraBlurIn() {
  if (const auto home = Instance()) co_await home->BlurProc(true);
}

Step SceneHome::PlayCameraBlurOut() {
  if (const auto home = Instance()) co_await home->BlurProc(false);
}

void SceneHome::SetCameraBlur(bool bActive) {
  if (camera2dBlur) camera2dBlur->SetEnabled(bActive);
}

bool SceneHome::EnableBlur() const {
  return blurVolume && blurVolume->gameObject()->activeInHierarchy() && blurVolume->enabled() &&
         blurVolume->weight > 0;
}

OptionalRef<Camera> SceneHome::CameraBG() {
  const auto home = Instance();
  return home ? home->cameraBG : nullptr;
}

OptionalRef<Camera> SceneHome::CameraChara() {
  const auto home = Instance();
  return home ? home->cameraChara : nullptr;
}

OptionalRef<Camera> SceneHome::Camera2d() {
  const auto home = Instance();
  return home ? home->camera2d : nullptr;
}

OptionalRef<Camera> SceneHome::CameraModal() {
  const auto home = Instance();
  return home ? home->cameraModal : nullptr;
}

Step SceneHome::BlurProc(bool blurIn) {
  if (!camera2dBlurAnim) co_return;
  const char* clip = blurIn ? kBlurIn : kBlurOut;
  SetCameraBlur(true);
  camera2dBlurAnim->Play(clip);
  co_await While([&] { return camera2dBlurAnim && camera2dBlurAnim->IsPlaying(clip); });
  // A blur-in that cut this fade short is still playing: switching the blur off now would take
  // away the blur it is fading in.
  if (!blurIn && camera2dBlurAnim && !camera2dBlurAnim->IsPlaying(kBlurIn)) SetCameraBlur(false);
}

}  // namespace TAVRO::SceneHome

namespace TAVRO::SceneHome {

using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

TutorialStep SceneHome::GetTutorialStateByHome() {
  const auto at = [](std::initializer_list<TutorialStep> steps) {
    return std::ranges::any_of(steps, [](TutorialStep step) {
      return TutorialManager::IsTutorial(TutorialType::Prologue, step);
    });
  };
  if (at({TutorialStep::Home1, TutorialStep::Adv1_2})) return TutorialStep::Home1;
  if (at({TutorialStep::HomeChat, TutorialStep::InChat})) return TutorialStep::HomeChat;
  if (at({TutorialStep::Home2})) return TutorialStep::Home2;
  if (at({TutorialStep::Home3, TutorialStep::Quest1, TutorialStep::TeamEdit1})) {
    return TutorialStep::Home3;
  }
  if (at({TutorialStep::CardStory})) return TutorialStep::CardStory;
  return TutorialStep::End;
}

bool SceneHome::IsHomeTutorial(bool contains_intro) {
  if (TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::TeamEdit2)) return true;
  return contains_intro && TutorialManager::IsTutorial(TutorialType::Home, TutorialStep::Start);
}

namespace {

/// The quest part that ends the first-run tutorial has been cleared.
bool IsTutorialPartCleared() {
  const auto part = Data::QuestClearDataManager::GetPartClearInfo(
      Data::MasterQuestDataManager::GetPartID_Tutorial23_20());
  return part && part->is_clear != 0;
}

/// The birthday event shows again this long after it was last seen.
constexpr int kBirthdayEventIntervalDays = 10;

}  // namespace

bool SceneHome::isPlayPromotion() {
  if (IsHomeTutorial(false) || !IsTutorialPartCleared()) return false;
  return Data::PromotionTalkManager::IsUnViewPromotionTalk();
}

bool SceneHome::IsPlayUserBirthDayEvent() {
  if (IsHomeTutorial(false) || !IsTutorialPartCleared()) return false;
  const auto event = Data::UserBirthdayEventDataManager::Get();
  if (!event || event->id <= 0 || event->is_view == 1) return false;
  return TAVRO::App::GameTimer::Now() >=
         Data::UserBirthdayEventDataManager::LastViewDate().AddDays(kBirthdayEventIntervalDays);
}

void SceneHome::StartCallPhoneLoop() {
  if (!coCallPhoneLoop.IsRunning()) coCallPhoneLoop = StartCoroutine(CallPhoneLoop());
}

void SceneHome::StopCallPhoneLoop() { std::exchange(coCallPhoneLoop, nullptr).Stop(); }

Step SceneHome::CallPhoneLoop() {
  HomeSystem::IsPlayPhoneLoopNow() = false;
  while (true) {
    co_await NextFrame();
    if (HomeSystem::IsStartReactionProcExecute()) continue;
    const auto released =
        Data::CallCollectionManager::GetReleasedCallCollections(true, false, true);
    if (released.empty()) continue;
    std::vector<int> ids;
    for (const auto& call : released) {
      if (call->IsPhoneData()) ids.push_back(call->CollectionID());
    }
    for (const auto& call : released) {
      if (!call->PhoneData()) continue;
      HomeSystem::IsPlayPhoneLoopNow() = true;
      LoadingManager::SetSimpleLoading(true, false, true, false);
      auto select = New<Api::CharacterSelectCollection>();
      select->post_data.collection_id = call->CollectionID();
      co_await select->Send(QueueType::Sync);
      if (HomeSystem::IsNeedGetPhone(ids)) {
        co_await New<Api::CharacterGetPhone>()->Send(QueueType::Sync);
      }
      LoadingManager::SetSimpleLoading(false, false, true, false);
      Sequence::HomeSequenceBase::SetTouchEnable(true);
      NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
      if (const auto system = HomeSystem::Instance()) co_await system->ExecuteHomeStartEvent(call);
      Sequence::HomeSequenceBase::SetTouchEnable(true);
      NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
    }
    HomeSystem::IsPlayPhoneLoopNow() = false;
  }
}

}  // namespace TAVRO::SceneHome
