#pragma once

#include "core/ui/text/text_button.h"
#include "data/save/user_data.h"
#include "options/system/common_toggle.h"
#include "options/system/system_toggle.h"

namespace TAVRO::Option::System {

/// The battle display panel: the full stage or a simple background, the background's brightness
/// and four on/off rows. The values are copies until OK, which stores all six at once.
class BattleSettingViewController : public UIBase {
 public:
  using BattleSettingType = Data::UserData::BattleSettingType;

  Step Init();
  /// `index` 0 full, 1 simple.
  void SetToggle(const Ref<SystemToggle>& toggle, int index);
  /// `value` is the slider's step, 1 to 10.
  void ChangeSlider(float value);
  void OnOk();

  Action<> DidDecide;

 protected:
  void OnEnable() override { StartCoroutine(Init()); }

 private:
  static constexpr float kSteps = 10;

  OptionalRef<Text> textBattleTitle;
  OptionalRef<SystemToggle> toggleFull;
  OptionalRef<SystemToggle> toggleSimple;
  OptionalRef<Slider> slider;
  OptionalRef<CommonToggle> toggleEffect;
  OptionalRef<CommonToggle> toggleSkill;
  OptionalRef<CommonToggle> toggleFever;
  OptionalRef<CommonToggle> toggleHightouch;
  OptionalRef<::UI::TextButton> buttonOk;
  FIELDS(BattleSettingViewController, textBattleTitle, toggleFull, toggleSimple, slider,
         toggleEffect, toggleSkill, toggleFever, toggleHightouch, buttonOk)

  BattleSettingType currentBattleSetting = BattleSettingType::Full;
  float fCurrentBrightness = 0.5f;
  bool bCurrentEffect = true;
  bool bCurrentSkill = true;
  bool bCurrentFever = true;
  bool bCurrentHightouch = true;
};

}  // namespace TAVRO::Option::System
