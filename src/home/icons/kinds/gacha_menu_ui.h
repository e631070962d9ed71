#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The gacha's icon: its free draws, and the mark of a free-draw period running.
class GachaMenuUI : public MenuIconBase {
 public:
  GachaMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Gacha; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
