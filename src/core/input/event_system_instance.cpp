#include "core/input/event_system_instance.h"

#include "engine/scene/scenes.h"
#include "engine/ui/events/event_system.h"

namespace {

struct TouchSwitchSlot {
  Weak<EventSystemInstance> _instance;
};

Weak<EventSystemInstance>& TouchSwitch() { return Global<TouchSwitchSlot>()._instance; }

}  // namespace

COMPONENT(EventSystemInstance)

void EventSystemInstance::Awake() {
  if (TouchSwitch()) {
    // Off at once, not only at the end of the frame: while a feature has input off, the first
    // dispatcher is disabled, and this copy's would take over for that frame and pass touches on.
    SetActive(this, false);
    Destroy(gameObject());
    return;
  }
  TouchSwitch() = this;
  Scenes::MakePersistent(gameObject());
}

void EventSystemInstance::Start() {
  if (!eventSystem) eventSystem = GetComponent<EventSystem>();
}

bool EventSystemInstance::Enabled() { return TouchSwitch() && TouchSwitch()->_enabled; }
bool EventSystemInstance::EnabledForNetwork() {
  return TouchSwitch() && TouchSwitch()->_enabledForNetwork;
}

void EventSystemInstance::SetEnabled(bool flag) {
  if (!TouchSwitch() || !TouchSwitch()->eventSystem) return;
  TouchSwitch()->_enabled = flag;
  TouchSwitch()->UpdateDispatcher();
}

void EventSystemInstance::SetEnabledForNetwork(bool flag) {
  if (!TouchSwitch()) return;
  TouchSwitch()->_enabledForNetwork = flag;
  TouchSwitch()->UpdateDispatcher();
}

void EventSystemInstance::UpdateDispatcher() {
  SetEnable(eventSystem, _enabled || _enabledForNetwork);
}
