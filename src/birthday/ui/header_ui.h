#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
}

namespace TAVRO::SceneBirthday::UI {

/// The birthday app's header: the back button, the home button and the currency counters.
class HeaderUI : public UIBase {
 public:
  void Init(Action<> onBackButton, Action<> onHomeButton);

 private:
  OptionalRef<Button> backScreenButton;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  FIELDS(HeaderUI, backScreenButton, headerCommon)
};

}  // namespace TAVRO::SceneBirthday::UI
