#include "battle_prep/entry.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneQuest::UI {

engine::Step BattlePrepareModalSetting::CreateBattlePrepareModal(int /*partID*/) {
  using Localize::LocalizeManager;
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                  LocalizeManager::Get("QUEST_BATTLE_PREPARE")));
  // The dialog would turn input on once it is up.
  EventSystemInstance::SetEnabled(true);
  co_return;
}

}  // namespace TAVRO::SceneQuest::UI
