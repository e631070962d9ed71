#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The missions' icon: the rewards waiting to be taken.
class MissionMenuUI : public MenuIconBase {
 public:
  MissionMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Todo; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
