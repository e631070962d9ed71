#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The weekly quests' icon: "!" when a new week's quests have opened.
class WeekQuestMenuUI : public MenuIconBase {
 public:
  WeekQuestMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Weekquest; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
