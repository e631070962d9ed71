/*
 * Connects the settings' tabs to their panels, and the panels' decisions to the way back to the
 * menu. Selecting a tab passes its index to ShowPanel, which shows the panel at that index and
 * hides the others.
 */
#include "options/system/system_view_controller.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Option::System {
namespace {

// The order must match that of the panels: index 2 names the performance tab and shows panels[2].
constexpr std::string_view kTabKeys[] = {"OPTION_SYS_TAB_SOUND", "OPTION_SYS_TAB_LANG",
                                         "OPTION_SYS_TAB_PERFORM", "OPTION_SYS_TAB_BATTLE"};

}  // namespace

COMPONENT(SystemViewController)

void SystemViewController::Init(OptionRoot& root) {
  ViewBase::Init(root);
  const Action<> toMenu = {this, [this] { OnReturn(); }};
  if (tabVC) {
    for (int index = 0; index < std::ssize(kTabKeys); ++index)
      tabVC->SetTabText(index, Localize::LocalizeManager::Get(std::string(kTabKeys[index])));
    tabVC->OnSelect = {this, &SystemViewController::ShowPanel};
  }
  if (soundVC) {
    soundVC->Init();
    soundVC->DidDecide = toMenu;
  }
  if (performanceVC) performanceVC->DidDecide = toMenu;
  if (battleVC) battleVC->DidDecide = toMenu;
}

void SystemViewController::ShowPanel(int index) {
  for (int k = 0; k < std::ssize(panels); ++k) {
    if (panels[k] && panels[k]->activeSelf() != (k == index)) panels[k]->SetActive(k == index);
  }
}

}  // namespace TAVRO::Option::System
