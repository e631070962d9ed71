#pragma once

#include "core/ui/ui_base.h"
#include "engine/physics/collider_2d.h"

namespace TAVRO::SceneHome::UI {

/// Where a held icon is let go to uninstall its app: shown only while the player edits. Its trigger
/// needs no rigid body: colliders here overlap without one, and nothing is moved by them.
class AppUninstallZone : public UIBase {
 public:
  void Enable(bool enable);

 private:
  Ref<Collider2D> collider2d;
  FIELDS(AppUninstallZone, collider2d)
};

}  // namespace TAVRO::SceneHome::UI
