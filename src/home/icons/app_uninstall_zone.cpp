/*
 * Shows or hides the zone by switching the object that holds its collider.
 */
#include "home/icons/app_uninstall_zone.h"

namespace TAVRO::SceneHome::UI {

COMPONENT(AppUninstallZone)

void AppUninstallZone::Enable(bool enable) { collider2d->gameObject()->SetActive(enable); }

}  // namespace TAVRO::SceneHome::UI
