#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The quests' icon. From the quick-launch bar it opens the quest map again even over itself,
/// when an event's top page is open on it or the map may go back to the main quests.
class QuestMenuUI : public MenuIconBase {
 public:
  QuestMenuUI();
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Quest; }
  bool LoadScene() override;

 protected:
  void _UpdatePlayableInfo() override {}
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
