#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The part-time jobs' icon: the jobs that are done.
class PartTimeMenuUI : public MenuIconBase {
 public:
  PartTimeMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Jobs; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
