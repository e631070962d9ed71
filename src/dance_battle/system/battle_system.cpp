#include "dance_battle/system/battle_system.h"

#include "content/localize/localize_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBattle {

using Localize::LocalizeManager;

void BattleSystem::ErrorStop() {
  Flags().isErrorEnd = true;
  Modal::ModalManager::Open1ButtonM(
      LocalizeManager::Get("BATTLE_ERROR_TITLE"), LocalizeManager::Get("BATTLE_ERROR_INFO"),
      LocalizeManager::Get("BATTLE_ERROR_BTN"), [] { Flags().IsBattleFinish = true; });
}

}  // namespace TAVRO::SceneBattle
