#include "dance_battle/entry.h"

#include "content/localize/localize_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneBattle {

bool LoadBattleScene() {
  using Localize::LocalizeManager;
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                  LocalizeManager::Get("QUEST_DANCE_BATTLE")));
  return false;
}

}  // namespace TAVRO::SceneBattle
