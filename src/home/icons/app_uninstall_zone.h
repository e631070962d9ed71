#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Home {

/// Where a held icon is let go to uninstall its app: shown only while the player edits.
class AppUninstallZone : public UIBase {
 public:
  void Enable(bool enable);
  bool IsEnabled() const;
  /// The screen point lies on the zone while it shows.
  bool Contains(Vec2 screenPoint) const;

 private:
  Ref<GameObject> zone;
  FIELDS(AppUninstallZone, zone)
};

}  // namespace TAVRO::Home
