#include "dance_battle/entry.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/scenes.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneBattle {

bool LoadBattleScene() {
  if (engine::Scenes::Exists(EnumName(SceneId::SceneBattle))) {
    OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneBattle, false, false);
    return true;
  }
  using Localize::LocalizeManager;
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                  LocalizeManager::Get("QUEST_DANCE_BATTLE")));
  return false;
}

}  // namespace TAVRO::SceneBattle
