/*
 * Passes the count of new collections to the badge and opens the Vestaire scene behind its splash.
 */
#include "home/icons/kinds/vestaire_menu_ui.h"

#include "data/dressup/dressup_collection_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(VestaireMenuUI)
MENU_ICON_KIND(Vestaire, VestaireMenuUI)

VestaireMenuUI::VestaireMenuUI() {
  loadSceneId = SceneId::SceneVestaire;
  splashTexType = ToInt(SplashScreen::TextureType::VESTAIRE);
  // The badge still receives the count, but is told not to draw it as a number.
  SetIsDrawNumber(false);
}

void VestaireMenuUI::_UpdatePlayableInfo() {
  SetBadgeCount(Data::DressupCollectionManager::GetNewViewCollections());
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
