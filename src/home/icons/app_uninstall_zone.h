#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneHome::UI {

/// Where a held icon is let go to uninstall its app: shown only while the player edits.
class AppUninstallZone : public UIBase {
 public:
  void Enable(bool enable);

 private:
  Ref<GameObject> zone;
  FIELDS(AppUninstallZone, zone)
};

}  // namespace TAVRO::SceneHome::UI
