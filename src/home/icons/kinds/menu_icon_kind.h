#pragma once

#include "engine/base/registry.h"
#include "home/icons/app_icon_drag.h"
#include "home/icons/app_scroll_rect.h"
#include "home/icons/badge_num_friend_icon.h"
#include "home/icons/badge_num_icon.h"
#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// Which icon component an app of the home gets. The kinds' files include this header, which
/// completes the types of the base's parts for their field tables. Each kind's file adds its own
/// line with MENU_ICON_KIND; an app without one makes no icon. The options open from the home's
/// header button, so no kind stands for them.
struct MenuIconKind {
  Network::HomeIcon app;
  Ref<MenuIconBase> (*add)(GameObject& object);

  static const MenuIconKind* Of(Network::HomeIcon app);
};

template <class Kind>
Ref<MenuIconBase> AddMenuIcon(GameObject& object) {
  return object.AddComponent<Kind>();
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

/// In the kind's .cpp file, inside its namespace and beside its COMPONENT line: the icon of `app`
/// is a `Kind`.
#define MENU_ICON_KIND(app, Kind) \
  REGISTER(MenuIconKind, ::TAVRO::Network::HomeIcon::app, &AddMenuIcon<Kind>)
