#include "options/system/system_toggle.h"

namespace TAVRO::Option::System {

COMPONENT(SystemToggle)

void SystemToggle::Awake() {
  TabToggle::Awake();
  for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) {
    if (graphic->raycastTarget) graphics.push_back(graphic);
  }
}

// Only touches stop: the toggle itself stays interactable, so the chosen level keeps its colours.
void SystemToggle::SetIsInteractable(bool flag) {
  for (const Ref<Graphic>& graphic : graphics) SetRaycastTarget(graphic, flag);
}

}  // namespace TAVRO::Option::System
