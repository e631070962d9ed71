#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The contacts' icon: new cards, and card fragments enough for a card.
class CardMenuUI : public MenuIconBase {
 public:
  CardMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Card; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
