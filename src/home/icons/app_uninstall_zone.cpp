#include "home/icons/app_uninstall_zone.h"

#include "engine/ui/graphics/screen_space.h"

namespace TAVRO::Home {

COMPONENT(AppUninstallZone)

void AppUninstallZone::Enable(bool enable) { zone->SetActive(enable); }

bool AppUninstallZone::IsEnabled() const { return zone->activeInHierarchy(); }

bool AppUninstallZone::Contains(Vec2 screenPoint) const {
  return IsEnabled() && ContainsScreenPoint(*zone->transform(), screenPoint);
}

}  // namespace TAVRO::Home
