#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The shop's icon: "!" while the shop has something new.
class ShopMenuUI : public MenuIconBase {
 public:
  ShopMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Shop; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
