/*
 * Shows a mark for a new shop lineup and opens the shop scene behind its splash.
 */
#include "home/icons/kinds/shop_menu_ui.h"

#include "data/shop/shop_data_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(ShopMenuUI)
MENU_ICON_KIND(Shop, ShopMenuUI)

ShopMenuUI::ShopMenuUI() {
  loadSceneId = SceneId::SceneShop;
  splashTexType = ToInt(SplashScreen::TextureType::SHOP);
  SetIsDrawNumber(false);
}

void ShopMenuUI::_UpdatePlayableInfo() {
  // Without a badge part the shop data is not asked at all.
  if (!badgeNumIcon) return;
  SetBadgeMark(Data::ShopDataManager::IsExistNewLineup());
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
