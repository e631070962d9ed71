#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The social feed's icon: a tap makes its sound and runs its actions, but opens nothing.
class SnsMenuIconUI : public MenuIconBase {
 public:
  SnsMenuIconUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Sns; }

 protected:
  void _UpdatePlayableInfo() override {}
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
