/*
 * Registers the icon for the RoomDate app and sets SceneHomeDate as its scene.
 */
#include "home/icons/kinds/room_date_menu_ui.h"

#include "home/icons/kinds/menu_icon_kind.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(RoomDateMenuUI)
MENU_ICON_KIND(RoomDate, RoomDateMenuUI)

RoomDateMenuUI::RoomDateMenuUI() { loadSceneId = SceneId::SceneHomeDate; }

}  // namespace TAVRO::SceneHome::UI::MenuIcon
