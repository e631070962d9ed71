#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The videos' icon: "!" when a new video has come, once the first quests are behind.
class UmbracastMenuUI : public MenuIconBase {
 public:
  UmbracastMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Umbracast; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
