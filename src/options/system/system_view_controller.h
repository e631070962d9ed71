#pragma once

#include <vector>

#include "options/root/view_base.h"
#include "options/sound/sound_view_controller.h"
#include "options/system/battle_setting_view_controller.h"
#include "options/system/language_view.h"
#include "options/system/performance_view_controller.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::Option::System {

/// The system settings: sound, language, performance and battle display on four tabs. Deciding
/// in the sound, performance or battle tab returns to the menu.
class SystemViewController : public ViewBase {
 public:
  std::string ViewTitleLocalizeLabel() const override { return "OPTION_SYSTEM_TITLE"; }
  void Init(OptionRoot& root) override;

 private:
  void ShowPanel(int index);

  OptionalRef<Common::Tab::TabViewController> tabVC;
  OptionalRef<Sound::SoundViewController> soundVC;
  OptionalRef<LanguageController> langVC;
  OptionalRef<PerformanceViewController> performanceVC;
  OptionalRef<BattleSettingViewController> battleVC;
  std::vector<OptionalRef<GameObject>> panels;  // One per tab, in tab order.
  FIELDS(SystemViewController, tabVC, soundVC, langVC, performanceVC, battleVC, panels)
};

}  // namespace TAVRO::Option::System
