#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Option {

/// Placed on a screen's settings button: a press opens the settings app over the apps on screen.
class OptionAppButton : public UIBase {
 protected:
  void Awake() override;

 private:
  void Open();

  Ref<Button> button;
  FIELDS(OptionAppButton, button)
};

}  // namespace TAVRO::Option
