/*
 * Registers the icon for the Sns app and sets no scene for it.
 */
#include "home/icons/kinds/sns_menu_icon_ui.h"

#include "home/icons/kinds/menu_icon_kind.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(SnsMenuIconUI)
MENU_ICON_KIND(Sns, SnsMenuIconUI)

SnsMenuIconUI::SnsMenuIconUI() {}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
