/*
 * Shows the mission badge number and opens the mission scene.
 */
#include "home/icons/kinds/mission_menu_ui.h"

#include "home/icons/kinds/menu_icon_kind.h"
#include "missions/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(MissionMenuUI)
MENU_ICON_KIND(Todo, MissionMenuUI)

MissionMenuUI::MissionMenuUI() {
  loadSceneId = SceneId::SceneMission;
  // Update then repeats the refresh at its interval, but not while the icon is disabled or in the
  // launcher.
  isAutoUpdatePlayableInfo = true;
}

void MissionMenuUI::_UpdatePlayableInfo() { SetBadgeCount(SceneMission::MissionBadgeCount()); }

}  // namespace TAVRO::SceneHome::UI::MenuIcon
