#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The dress-up app's icon: "!" while outfits have not been looked at.
class VestaireMenuUI : public MenuIconBase {
 public:
  VestaireMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Vestaire; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
