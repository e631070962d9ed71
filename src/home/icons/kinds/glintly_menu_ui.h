#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The short videos' icon; its badge stays as it is.
class GlintlyMenuUI : public MenuIconBase {
 public:
  GlintlyMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Flickreel; }

 protected:
  void _UpdatePlayableInfo() override {}
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
