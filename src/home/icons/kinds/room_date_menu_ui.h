#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The room dates' icon; its badge stays as it is.
class RoomDateMenuUI : public MenuIconBase {
 public:
  RoomDateMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::RoomDate; }

 protected:
  void _UpdatePlayableInfo() override {}
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
