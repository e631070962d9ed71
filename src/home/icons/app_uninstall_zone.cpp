#include "home/icons/app_uninstall_zone.h"

namespace TAVRO::Home {

COMPONENT(AppUninstallZone)

void AppUninstallZone::Enable(bool enable) { zone->SetActive(enable); }

}  // namespace TAVRO::Home
