#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Option::System {

/// A settings row with a title, a guide and an on/off toggle whose two states are named.
class CommonToggle : public UIBase {
 public:
  void SetText(std::string title, std::string guide);
  void SetTextOnOff(std::string on, std::string off);
  /// Shows `bOn` without telling OnToggleChange.
  void SetToggle(bool bOn);
  bool IsOn() const { return toggle && toggle->isOn(); }

  Action<bool> OnToggleChange;

 private:
  void ToggleChanged(bool value);

  OptionalRef<Text> textTitle;
  OptionalRef<Text> textGuide;
  OptionalRef<Text> textToggleOff;
  OptionalRef<Text> textToggleOn;
  OptionalRef<Toggle> toggle;
  FIELDS(CommonToggle, textTitle, textGuide, textToggleOff, textToggleOn, toggle)
};

}  // namespace TAVRO::Option::System
