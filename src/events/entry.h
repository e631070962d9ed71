#pragma once

namespace TAVRO::Events {

// Stands in until the event screens are built; until then they open no dialogs.
class EventTopModalSetting {
 public:
  static void DestroyModals() {}
};

}  // namespace TAVRO::Events
