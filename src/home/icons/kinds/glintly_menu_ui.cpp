/*
 * Registers the icon for the Flickreel app and sets SceneGlintly as the scene it opens.
 */
#include "home/icons/kinds/glintly_menu_ui.h"

#include "home/icons/kinds/menu_icon_kind.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(GlintlyMenuUI)
MENU_ICON_KIND(Flickreel, GlintlyMenuUI)

GlintlyMenuUI::GlintlyMenuUI() { loadSceneId = SceneId::SceneGlintly; }

}  // namespace TAVRO::SceneHome::UI::MenuIcon
