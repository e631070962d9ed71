/*
 * Finds an app's entry among the kinds registered with MENU_ICON_KIND.
 */
#include "home/icons/kinds/menu_icon_kind.h"

#include <algorithm>

namespace TAVRO::SceneHome::UI::MenuIcon {

const MenuIconKind* MenuIconKind::Of(Network::HomeIcon app) {
  const auto& kinds = Registered<MenuIconKind>();
  const auto found = std::ranges::find(kinds, app, &MenuIconKind::app);
  // Callers must expect null for an unregistered app.
  return found == kinds.end() ? nullptr : *found;
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
