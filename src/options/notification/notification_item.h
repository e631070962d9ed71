#pragma once

#include <string_view>

#include "core/ui/ui_base.h"

namespace TAVRO::Option::Notification {

/// One kind of notification: its title, what it is for, and a switch whose two states are named.
class NotificationItem : public UIBase {
 public:
  /// Shows `bOn` on the switch without treating it as the player's change.
  void Init(std::string_view titleLocalizeLabel, std::string_view guideLocalizeLabel, bool bOn);
  bool IsOn() const { return toggle && toggle->isOn(); }

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textGuide;
  OptionalRef<Toggle> toggle;
  OptionalRef<Text> textOff;
  OptionalRef<Text> textOn;
  FIELDS(NotificationItem, textTitle, textGuide, toggle, textOff, textOn)
};

}  // namespace TAVRO::Option::Notification
