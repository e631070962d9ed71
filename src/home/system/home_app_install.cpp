// The uninstall of an app icon on the home: the character has his word, and a moment later the
// app comes back with another.
#include "engine/step/time.h"
#include "home/chara/character_manager.h"
#include "home/icons/app_menu_manager.h"
#include "home/system/home_system.h"

namespace TAVRO::SceneHome {
namespace {

using UI::AppMenuManager;

}  // namespace

void HomeSystem::UnInstallAppProc() {
  const auto system = Instance();
  if (!system) return;
  // A reinstall still under way finishes by itself.
  system->appReInstallActionProc = {};
  system->StopUnInstallAppProc();
  system->appUnInstallActionProc = system->StartCoroutine(system->_UnInstallAppProc());
}

void HomeSystem::StopUnInstallAppProc() { std::exchange(appUnInstallActionProc, {}).Stop(); }

Step HomeSystem::_UnInstallAppProc() {
  AppMenuManager::IsEnableLongPressIcon(false);
  StopLeavePlayReactionProc();
  CharacterManager::EnableButton(false);
  CharacterManager::PlayUninstallAppAnimation(false);
  if (CharacterManager::IsPlayUninstallAppAnimation())
    co_await While([] { return CharacterManager::IsPlayingReaction(); });
  co_await Seconds(waitTimeAppInstall);
  appReInstallActionProc = StartCoroutine(ReInstallAppProc(false));
  CharacterManager::PlayReinstallAppAnimation(false);
}

Step HomeSystem::ReInstallAppProc(bool isSkipAnim) {
  co_await AppMenuManager::ReinstallApp(isSkipAnim);
  // Long press comes back only while the pages are edited: switched on after the editing has
  // ended, icons would lift and move on pages that show no edit controls, and save what they did.
  AppMenuManager::IsEnableLongPressIcon(AppMenuManager::IsEditMode());
  if (isSkipAnim) co_return;
  StartLeavePlayReactionProc();
  CharacterManager::EnableButton(true);
}

}  // namespace TAVRO::SceneHome
