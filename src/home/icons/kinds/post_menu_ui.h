#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The post's icon: "!" while presents wait or a notice is unread.
class PostMenuUI : public MenuIconBase {
 public:
  PostMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Mail; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
