#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The chat's icon: the messages not read yet, once the prologue has shown the chat.
class ChatMenuUI : public MenuIconBase {
 public:
  ChatMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Chat; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
