#pragma once

#include <vector>

#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::Option::System {

/// A tab of the settings whose every graphic stops taking touches while it cannot be chosen.
class SystemToggle : public Common::Tab::TabToggle {
 public:
  void SetIsInteractable(bool flag) override;
  void SetInteractable(bool flag) { SetIsInteractable(flag); }
  void SetGuide(std::string text) { SetText(textGuide, std::move(text)); }

 protected:
  void Awake() override;

 private:
  OptionalRef<Text> textGuide;
  std::vector<Ref<Graphic>> graphics;  // Those that took touches at first.
  FIELDS(SystemToggle, textGuide)
};

}  // namespace TAVRO::Option::System
