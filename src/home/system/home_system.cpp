/*
 * Builds the home on entry, refreshes it on return and puts its views and coroutines away on
 * leaving. Static methods that need the component find it through a weak reference and do nothing,
 * or return a neutral value, without one; the flags beside that reference outlive the component.
 * _Initialize runs _UpdateHomeInfo with isInitialize set, and a later UpdateHomeInfo takes the
 * same path without building the icons. That refresh goes through launcher, background, icons,
 * character and event views, in that order, since later steps read what earlier ones set.
 */
#include "home/system/home_system.h"

#include "content/sound/sound_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/play_saves/suggestion_save_data_manager.h"
#include "data/service/user_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/step/time.h"
#include "events/entry.h"
#include "home/chara/character_manager.h"
#include "home/entry.h"
#include "home/events/event_list_ui.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"
#include "home/launcher/launcher.h"
#include "home/popups/modal_anniversary.h"
#include "home/scene/scene_home.h"
#include "home/ui/home_ui.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneHome {
namespace {

using UI::AppMenuManager;
using UI::HomeUI;
using UI::EventList::EventListUI;

struct SystemStatics {
  Weak<HomeSystem> instance;
  int _anniversaryEventId = 0;
  int bootSceneCount = 0;
  // Starts true, so the first start reaction takes the released calls in one request;
  // StartReactionProc then clears it.
  bool isOpenFromTitle = true;
  bool isInitialize = true;
  bool isChangeVestaire = false;
};

SystemStatics& Statics() { return Global<SystemStatics>(); }

}  // namespace

COMPONENT(HomeSystem)
// All of them, not only the entry count: the anniversary to show again of the run before would
// otherwise reach the next player's home.
RESET_ON_RESTART(HomeSystem, [] { Statics() = {}; })

Ref<HomeSystem> HomeSystem::Instance() { return Statics().instance.Lock(); }

void HomeSystem::Awake() {
  BehaviourBase::Awake();
  Statics().instance = this;
}

void HomeSystem::OnDestroy() {
  // A newer component may already have registered itself in Awake; its reference must survive the
  // end of the older one.
  if (Instance() == this) Statics().instance = {};
  BehaviourBase::OnDestroy();
}

void HomeSystem::UpdateAppIconBadge(Network::HomeIcon icon) {
  if (const auto list = EventListUI::Instance()) list->UpdateView();
  // The icons' own refresh too: nothing else redraws the badges of the phone, the shop or the
  // dress-up app, and cleared at every refresh of the home they would never show a count.
  if (const auto system = Instance()) system->appMenu->UpdatePlayableInfo(icon);
}

void HomeSystem::PlayHomeBgm() {
  if (const auto system = Instance())
    system->_PlayBgm(Data::DressupSetManager::GetBgmPathByHomeChara());
}

void HomeSystem::_PlayBgm(const std::string& bgmPath) {
  Sound::Manager::PlayBGM(bgmPath, Sound::BgmFadeType::CrossFade, 0, true, "home");
}

void HomeSystem::UpdateSuggestionIcon() {
  const auto system = Instance();
  if (!system) return;
  // Worked out afresh at each call and not kept up to date by itself: whoever changes one of the
  // three conditions has to call again, as ComeBack() does after clearing IsNotCharaSituation.
  const bool show = Data::SuggestionSaveDataManager::StartSuggestionID() != 0 &&
                    !system->option.IsNotCharaSituation && !SceneHome::IsHomeTutorial(false);
  system->homeUI->SetAvtiveUI(HomeUI::UINumber::SUGGESTION, show);
}

Action<> HomeSystem::OnPlaySkinShip() {
  const auto system = Instance();
  return system ? system->_PlaySkinShip : nullptr;
}

void HomeSystem::SetOnPlaySkinShip(Action<> action) {
  if (const auto system = Instance()) system->_PlaySkinShip = std::move(action);
}

// Without an instance neither the blur nor the callback happens; the same holds for CameraBlurOut.
void HomeSystem::CameraBlurIn(Action<> callback) {
  if (const auto system = Instance()) system->StartCoroutine(system->_CameraBlurIn(callback));
}

void HomeSystem::CameraBlurOut(Action<> callback) {
  if (const auto system = Instance()) system->StartCoroutine(system->_CameraBlurOut(callback));
}

Step HomeSystem::_CameraBlurIn(Action<> callback) {
  co_await SceneHome::PlayCameraBlurIn();
  if (callback) callback();
}

Step HomeSystem::_CameraBlurOut(Action<> callback) {
  co_await SceneHome::PlayCameraBlurOut();
  if (callback) callback();
}

void HomeSystem::AddBootSceneCount() { ++Statics().bootSceneCount; }
int HomeSystem::BootSceneCount() { return Statics().bootSceneCount; }
bool HomeSystem::IsOpenFromTitle() { return Statics().isOpenFromTitle; }
void HomeSystem::SetIsOpenFromTitle(bool fromTitle) { Statics().isOpenFromTitle = fromTitle; }
bool HomeSystem::IsInitialize() { return Statics().isInitialize; }
void HomeSystem::SetIsInitialize(bool initialize) { Statics().isInitialize = initialize; }
int HomeSystem::AnniversaryEventId() { return Statics()._anniversaryEventId; }
void HomeSystem::SetAnniversaryEventId(int eventId) { Statics()._anniversaryEventId = eventId; }
bool HomeSystem::IsChangeVestaire() { return Statics().isChangeVestaire; }
void HomeSystem::SetIsChangeVestaire(bool changed) { Statics().isChangeVestaire = changed; }

bool HomeSystem::IsFinishedQuestTutorial() {
  return Tutorial::TutorialManager::IsFinishedQuestTutorial();
}

Step HomeSystem::Initialize() {
  if (const auto system = Instance()) co_await system->_Initialize();
}

Step HomeSystem::UpdateHomeInfo() {
  if (const auto system = Instance()) co_await system->_UpdateHomeInfo();
}

Step HomeSystem::LeaveSceneHome() {
  if (const auto system = Instance()) co_await system->_LeaveSceneHome();
}

Step HomeSystem::_Initialize() {
  option.Reset();
  viewEventStatus.Reset();
  // Has to hold for the whole refresh below: it makes _UpdateHomeInfo build the app menus, and
  // CreateBackGround only wait for the background instead of making one.
  SetIsInitialize(true);
  using Scene = SceneHome;
  // Every entry shows the anniversary it was entered for, or none.
  SetAnniversaryEventId(Scene::AnniversaryId());
  Scene::SetAnniversaryId(0);
  // Set after Reset() and before the refresh, whose _ViewEventSetting opens the event with this
  // ID; 0 opens none.
  viewEventStatus.openEventID = Scene::OpenEventTopID();
  co_await _UpdateHomeInfo();
  SetIsInitialize(false);
}

Step HomeSystem::_UpdateHomeInfo() {
  homeUI->SetAvtiveUI(HomeUI::UINumber::SUGGESTION, false);
  const auto user = Data::UserManager::GetCurrentUser();
  const auto set = user ? Data::DressupSetManager::GetData(user->set_character_id) : nullptr;
  // Without a current user, or a set for that user's character, the refresh ends here with nothing
  // done but the suggestion icon hidden.
  if (!set) co_return;
  co_await Launcher::Launcher::Initialize();
  SetLauncherCameraActions();
  TAVRO::SceneHome::UI::MenuIcon::MenuIconBase::IsEnableAutoUpdatePlayable() = false;
  Launcher::Launcher::SetEnable(false);
  homeUI->SetAvtiveUI(HomeUI::UINumber::MESSAGEBOX, false);
  homeUI->UpdateVirtualCurrency();
  homeUI->UpdateBillingCurrency();
  // On a plain return both flags are false and both steps are skipped. With only
  // IsChangeVestaire() true, the background is made again and the icons are kept.
  if (IsInitialize() || IsChangeVestaire()) co_await CreateBackGround(set->ImageID());
  if (IsInitialize()) co_await appMenu->CreateAppMenus();
  // Needs the icons built above, and comes before the badge refresh so that the phone is already
  // held back when it runs.
  HoldPhoneBadgeInTutorial();
  AppMenuManager::ResetBadge();
  UpdateAppIconBadge({});
  homeUI->UpdatePlayerInfo();
  // Closed before ShowCharacter, whose PrepareNotCharaSituation may open it again for a character
  // who is out.
  homeUI->CloseCharaNoneUI();
  if (!SceneHome::IsHomeTutorial(false)) co_await ShowCharacter();
  // Reads option.IsNotCharaSituation, which ShowCharacter has just decided, so it cannot move up.
  _UpdatePhoneWaves();
  co_await ShowEventViews();
  HomeUI::ChangeCurrentState(HomeUI::State::Page2);
  // homeUI is tested too, so that the wait ends if the screen goes away during the animation.
  co_await While([this] { return homeUI && homeUI->IsPlayingUIAnimation(); });
  // Step one hid the touch-visit icon, and the home data's own call to show it ran before this
  // refresh on a start from the title: left hidden, a waiting visit could not be reached.
  UpdateSuggestionIcon();
}

void HomeSystem::HoldPhoneBadgeInTutorial() {
  // Only the first lesson, which is about the phone's call, lets its badge follow the calls.
  if (!SceneHome::IsHomeTutorial(false) ||
      SceneHome::GetTutorialStateByHome() == Tutorial::TutorialStep::Home1)
    return;
  if (const auto phone = appMenu->GetIcon(Network::HomeIcon::Phone))
    phone->IsUpdatePlayableInfo(false);
}

void HomeSystem::SetLauncherCameraActions() {
  Launcher::Launcher::OnOpenLauncher(
      {this, [this] { SetCameraModalDepth(CameraModalDepthLauncher); }});
  Launcher::Launcher::OnCloseLauncher(
      {this, [this] { SetCameraModalDepth(CameraModalDepthNormal); }});
}

void HomeSystem::SetCameraModalDepth(int depth) {
  if (const auto camera = SceneHome::CameraModal()) camera->depth = static_cast<float>(depth);
}

Step HomeSystem::CreateBackGround(int imageId) {
  // The home screen has started building the set's background as it initialised. Made again
  // while that first making still loads, the first would go on building into the object the
  // second destroyed.
  if (!IsInitialize()) homeUI->CreateBackGroundObject(imageId);
  co_await While([] { return !HomeUI::IsBgLoaded(); });
  co_await NextFrame();
  // Cleared only once the background has loaded: a refresh broken off earlier leaves the flag set,
  // and the next one makes the background again.
  Statics().isChangeVestaire = false;
}

Step HomeSystem::LoadCharacterProc() {
  const auto user = Data::UserManager::GetCurrentUser();
  const auto set = user ? Data::DressupSetManager::GetData(user->set_character_id) : nullptr;
  if (!set) co_return;
  const int charaId = user->set_character_id;
  // Picks what stands on the home. A MovieStillID() of 0, or one without a master collection,
  // gives null and loads the character itself; a collection of type Still becomes a picture, and
  // any other type goes to LoadMovieStill.
  const auto collection = set->MovieStillID() > 0
                              ? Network::ResponseCache::GetMasterCollection(set->MovieStillID())
                              : nullptr;
  if (!collection) {
    homeUI->SetUiByCharaType(false);
    co_await CharacterManager::LoadCharacter(charaId, true);
  } else if (collection->collection_type == ToInt(Network::CollectionType::Still)) {
    co_await LoadStill(charaId, collection->collection_id);
  } else {
    co_await LoadMovieStill(charaId, collection);
  }
  co_await NextFrame();
}

Step HomeSystem::LoadStill(int charaId, int collectionId) {
  // The still is shown as the home's background, so the collection ID goes where CreateBackGround
  // passes the set's image ID. The wait at the end keeps ShowCharacter from going on before the
  // picture is there.
  homeUI->CreateBackGroundObject(collectionId);
  homeUI->SetUiByCharaType(true);
  co_await CharacterManager::SetStill(charaId);
  co_await While([] { return !HomeUI::IsBgLoaded(); });
}

Step HomeSystem::LoadMovieStill(int charaId,
                                Shared<Network::Response::MasterCollection::List> collection) {
  // Stays 0 when no row of the table belongs to this collection.
  int type = 0;
  const auto& stills = Network::ResponseCache::Tables().master_movie_still.list;
  if (const auto row = stills.Find([&](const auto& still) {
        return still && still->collection_id == collection->collection_id;
      }))
    type = row->movie_still_type;
  co_await CharacterManager::LoadCharaStill(collection->GetCardCode(),
                                            static_cast<Network::MovieStillType>(type), charaId,
                                            collection->collection_code);
  homeUI->SetUiByCharaType(true);
}

Step HomeSystem::_LeaveSceneHome() {
  SceneHome::LeaveScene();
  // The top view is only hidden here. isOpenedEventTopView stays true, and from it
  // _ViewEventSetting knows to show the same view again when the home is back.
  if (viewEventStatus.isOpenedEventTopView) {
    SceneQuest::UI::Event::EventTopModalSetting::SetActiveEventTopModal(false);
    _ViewEventOptionSetting(false);
  }
  if (viewEventStatus.isOpenedEventList) EventListUI::CloseViewImmediate();
  // With isAutoReset the views are dropped for good, so the return finds nothing to reopen. This
  // follows the checks above because they still need the flags.
  if (viewEventStatus.isAutoReset) {
    viewEventStatus.Reset();
    SceneQuest::UI::Event::EventTopModalSetting::DestroyModals();
  }
  // A reinstall already begun is waited out, as it is bringing the app back anyway.
  if (appReInstallActionProc) co_await appReInstallActionProc;
  if (appUnInstallActionProc) {
    // The app comes back at once, and nobody speaks of it.
    appUnInstallActionProc.Stop();
    // With true, ReInstallAppProc returns before it restarts the idle count and enables the
    // character's button, neither of which is wanted while leaving.
    StartCoroutine(ReInstallAppProc(true));
  }
  // Must come after the wait on appReInstallActionProc: ReInstallAppProc(false) ends by starting
  // the idle count, which would otherwise run on after the home is left.
  StopLeavePlayReactionProc();
  StopStartReactionProc();
  TAVRO::SceneHome::UI::MenuIcon::MenuIconBase::IsEnableAutoUpdatePlayable() = false;
}

Step HomeSystem::ShowEventViews() {
  co_await _ViewEventSetting();
  // The anniversary that led to an app comes back with the home, on a host that outlives it.
  if (ViewEventTopView()) co_return;
  // The exchange stores 0 before opening, so the next refresh does not show the anniversary again.
  // With 7 stored and no event to open, _ViewEventSetting leaves the 7 and it opens here; had it
  // found an event, it would have taken the 7 itself, to reopen once that view closes.
  OpenAnniversary(std::exchange(Statics()._anniversaryEventId, 0));
}

void HomeSystem::OpenAnniversary(int eventId) {
  // 0 means no anniversary, so callers pass the stored ID without a test.
  if (eventId == 0) return;
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(
      TAVRO::Modal::ModalManager::OpenAnniversary<TAVRO::Modal::ModalAnniversary>(eventId, true));
}

// PrepareNotCharaSituation comes last: it asks whether a still was loaded, and it may hide the
// character that ActiveCharacter(true) has just shown.
Step HomeSystem::ShowCharacter() {
  co_await LoadCharacterProc();
  CharacterManager::ActiveCharacter(true);
  homeUI->SetMessageBoxName(CharacterManager::CharacterName());
  PrepareNotCharaSituation();
}

// Builds the icons whatever IsInitialize() says, without the rest of a refresh.
Step HomeSystem::RebuildAppMenus() { co_await appMenu->CreateAppMenus(); }

}  // namespace TAVRO::SceneHome
