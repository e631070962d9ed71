#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets/ui_toggle_objects.h"

class ToggleExtension {
 public:
  /// Without notifying, the objects that the toggle shows and hides still follow at once.
  static void Set(const Ref<Toggle>& toggle, bool value, bool withoutNotify = false) {
    if (!toggle) return;
    if (!withoutNotify) return toggle->SetIsOn(value);
    toggle->SetIsOnWithoutNotify(value);
    if (const auto objects = toggle->GetComponent<UIToggleObjects>()) objects->DoToggle(value);
  }
};
