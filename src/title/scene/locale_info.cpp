/*
 * Reads the region from the process environment and the offset from the local clock, keeping no
 * state of its own.
 */
#include "title/scene/locale_info.h"

#include <cstdlib>
#include <string_view>

#include "engine/base/date_time.h"

namespace TAVRO::SceneTitle {

// A POSIX locale reads "language_REGION.encoding@modifier".
std::string LocaleInfo::GetCountryCode() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale(value);
    const size_t underscore = locale.find('_');
    // The first variable that is not empty decides, even without a region: LC_ALL=C gives ""
    // although LANG may hold en_US.
    if (underscore == std::string_view::npos) return "";
    return std::string(locale.substr(underscore + 1, 2));
  }
  return "";
}

std::string LocaleInfo::GetCurrentTimeZoneString() {
  return engine::DateTime::Now().ToString("zzz");
}

}  // namespace TAVRO::SceneTitle
