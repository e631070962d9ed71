#include "home/system/home_system.h"

#include "core/scene/restart.h"
#include "data/service/user_manager.h"
#include "home/chara/home_character.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"
#include "home/ui/home_ui.h"
#include "title/tutorial/tutorial_manager.h"

namespace TAVRO::Home {
namespace {

struct SystemStatics {
  Weak<HomeSystem> instance;
  int bootSceneCount = 0;
  bool isOpenFromTitle = true;
};

SystemStatics& Statics() { return Global<SystemStatics>(); }

}  // namespace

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

void HomeSystem::AddBootSceneCount() { ++Statics().bootSceneCount; }
int HomeSystem::BootSceneCount() { return Statics().bootSceneCount; }
bool HomeSystem::IsOpenFromTitle() { return Statics().isOpenFromTitle; }
void HomeSystem::SetIsOpenFromTitle(bool fromTitle) { Statics().isOpenFromTitle = fromTitle; }

std::vector<int> HomeSystem::ActiveEventIcons() {
  const auto system = Instance();
  return system ? system->appMenu->GetActiveEventIcons() : std::vector<int>{};
}

bool HomeSystem::IsFinishedQuestTutorial() {
  return Tutorial::TutorialManager::IsFinishedQuestTutorial();
}

Step HomeSystem::Initialize() {
  appMenu->CreateAppMenus();
  homeUI->Initialize();
  character->Initialize();
  co_await LoadCharacterProc();
}

Step HomeSystem::LoadCharacterProc() {
  const auto user = Data::UserManager::GetCurrentUser();
  if (!user) co_return;
  co_await character->LoadCharacter(user->set_character_id, true);
}

Step HomeSystem::LeaveSceneHome() {
  SceneHome::UI::MenuIcon::MenuIconBase::IsEnableAutoUpdatePlayable() = false;
  character->Leave();
  co_return;
}

Step HomeSystem::UpdateHomeInfo() {
  homeUI->Initialize();
  UpdateAppIconBadge({});
  // The dress-up app may have set another character on the home.
  co_await LoadCharacterProc();
}

void HomeSystem::RebuildAppMenus() { appMenu->CreateAppMenus(); }

}  // namespace TAVRO::Home
