#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The card stories' icon: "!" while a story waits to be read.
class CardStroyMenuUI : public MenuIconBase {
 public:
  CardStroyMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Cardstory; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
