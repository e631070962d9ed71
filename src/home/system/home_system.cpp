#include "home/system/home_system.h"

#include "content/sound/sound_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/service/user_manager.h"
#include "events/entry.h"
#include "home/chara/home_character.h"
#include "home/entry.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"
#include "home/popups/modal_anniversary.h"
#include "home/scene/scene_home.h"
#include "home/ui/home_ui.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Home {
namespace {

struct SystemStatics {
  Weak<HomeSystem> instance;
  int bootSceneCount = 0;
  bool isOpenFromTitle = true;
  bool isChangeVestaire = false;
  int anniversaryEventId = 0;
  Action<> onPlaySkinShip;
};

SystemStatics& Statics() { return Global<SystemStatics>(); }

}  // namespace

Action<>& HomeSystem::OnPlaySkinShip() { return Statics().onPlaySkinShip; }

COMPONENT(HomeSystem)
RESET_ON_RESTART(HomeSystem, [] { Statics() = {}; })

Ref<HomeSystem> HomeSystem::Instance() { return Statics().instance.Lock(); }

void HomeSystem::Awake() {
  BehaviourBase::Awake();
  Statics().instance = this;
}

void HomeSystem::OnDestroy() {
  if (Instance() == this) Statics().instance = {};
  BehaviourBase::OnDestroy();
}

void HomeSystem::UpdateAppIconBadge(Network::HomeIcon icon) {
  if (const auto system = Instance()) system->appMenu->UpdatePlayableInfo(icon);
}

void HomeSystem::PlayHomeBgm() {
  const std::string bgm = Data::DressupSetManager::GetBgmPathByHomeChara();
  if (!bgm.empty()) Sound::Manager::PlayBGM(bgm, Sound::BgmFadeType::CrossFade, 0, true, "home");
}

void HomeSystem::AddBootSceneCount() { ++Statics().bootSceneCount; }
int HomeSystem::BootSceneCount() { return Statics().bootSceneCount; }
bool HomeSystem::IsOpenFromTitle() { return Statics().isOpenFromTitle; }
void HomeSystem::SetIsOpenFromTitle(bool fromTitle) { Statics().isOpenFromTitle = fromTitle; }
int HomeSystem::AnniversaryEventId() { return Statics().anniversaryEventId; }
void HomeSystem::SetAnniversaryEventId(int eventId) { Statics().anniversaryEventId = eventId; }
bool HomeSystem::IsChangeVestaire() { return Statics().isChangeVestaire; }
void HomeSystem::SetIsChangeVestaire(bool changed) { Statics().isChangeVestaire = changed; }

std::vector<int> HomeSystem::ActiveEventIcons() {
  const auto system = Instance();
  return system ? system->appMenu->GetActiveEventIcons() : std::vector<int>{};
}

bool HomeSystem::IsFinishedQuestTutorial() {
  return Tutorial::TutorialManager::IsFinishedQuestTutorial();
}

Step HomeSystem::Initialize() {
  option.Reset();
  viewEventStatus.Reset();
  viewEventStatus.openEventID = SceneHome::SceneHome::OpenEventTopID();
  appMenu->CreateAppMenus();
  homeUI->Initialize();
  character->Initialize();
  co_await CreateBackGround();
  co_await ShowCharacter();
  co_await ShowEventViews();
}

Step HomeSystem::CreateBackGround() {
  // The home screen starts building the set's background as it initialises.
  co_await While([] { return !HomeUI::IsBgLoaded(); });
  Statics().isChangeVestaire = false;
}

Step HomeSystem::LoadCharacterProc() {
  const auto user = Data::UserManager::GetCurrentUser();
  if (!user) co_return;
  co_await character->LoadCharacter(user->set_character_id, true);
}

Step HomeSystem::LeaveSceneHome() {
  SceneHome::SceneHome::LeaveScene();
  if (viewEventStatus.isOpenedEventTopView) {
    SceneQuest::UI::Event::EventTopModalSetting::SetActiveEventTopModal(false);
    _ViewEventOptionSetting(false);
  }
  if (viewEventStatus.isOpenedEventList) EventListUI::CloseViewImmediate();
  if (viewEventStatus.isAutoReset) {
    viewEventStatus.Reset();
    SceneQuest::UI::Event::EventTopModalSetting::DestroyModals();
  }
  startReactionProc.Stop();
  StopLeavePlayReactionProc();
  appMenu->FinishUninstallAtOnce();
  if (const auto home = SceneHome::SceneHome::Instance()) home->StopCallPhoneLoop();
  SceneHome::UI::MenuIcon::MenuIconBase::IsEnableAutoUpdatePlayable() = false;
  character->Leave();
  co_return;
}

Step HomeSystem::UpdateHomeInfo() {
  homeUI->Initialize();
  UpdateAppIconBadge({});
  if (IsChangeVestaire()) co_await CreateBackGround();
  // The dress-up app may have set another character on the home.
  co_await ShowCharacter();
  co_await ShowEventViews();
}

Step HomeSystem::ShowEventViews() {
  co_await _ViewEventSetting();
  // The anniversary that led to an app comes back with the home, on a host that outlives it.
  if (ViewEventTopView()) co_return;
  if (const int anniversary = std::exchange(Statics().anniversaryEventId, 0)) {
    OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(
        Modal::ModalManager::OpenAnniversary<Modal::ModalAnniversary>(anniversary, true));
  }
}

Step HomeSystem::ShowCharacter() {
  co_await homeUI->_CloseCharaNoneUI();
  co_await LoadCharacterProc();
  character->SetActiveCharacter(true);
  PrepareNotCharaSituation();
}

void HomeSystem::RebuildAppMenus() { appMenu->CreateAppMenus(); }

}  // namespace TAVRO::Home
