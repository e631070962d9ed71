/*
 * Works out the time zone and the region from the system's settings. For the zone a non-empty TZ
 * wins over the localtime link, and the link over /etc/timezone. The region is cut out of the
 * application's locale text. Failures are not reported; they end in the fallback values.
 */
#include "core/extensions/locale_info.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/host/application.h"

namespace OrbisUtil::Locale {
namespace {

constexpr std::string_view kZoneFolder = "zoneinfo/";

/// The zone that /etc/localtime links to, or the name in /etc/timezone.
std::string SystemZone() {
  std::error_code error;
  const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
  // "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo".
  if (const size_t at = target.rfind(kZoneFolder); !error && at != std::string::npos) {
    return target.substr(at + kZoneFolder.size());
  }
  return engine::Trim(engine::ReadFile("/etc/timezone").value_or(""));
}

}  // namespace

std::string LocaleInfo::GetCurrentTimeZoneString() {
  std::string zone;
  if (const char* variable = std::getenv("TZ"); variable && *variable) {
    // POSIX allows a colon before the name in TZ.
    zone = variable[0] == ':' ? variable + 1 : variable;
  } else {
    zone = SystemZone();
  }
  return zone.empty() ? "UTC" : zone;
}

std::string LocaleInfo::GetCountryCode() {
  // "ja_JP.UTF-8" or "zh-Hant-TW": the region is the last part of two capitals.
  std::string locale = engine::Application::locale();
  // The encoding goes first, or the hyphen in "ja_JP.UTF-8" would be taken for the last separator.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t at = locale.find_last_of("_-");
  if (at == std::string::npos) return "";
  const std::string region = locale.substr(at + 1);
  // A script is no region: "zh-Hant" leaves "Hant" and gives an empty text.
  const bool isRegion = region.size() == 2 && std::isupper(static_cast<unsigned char>(region[0])) &&
                        std::isupper(static_cast<unsigned char>(region[1]));
  return isRegion ? region : "";
}

}  // namespace OrbisUtil::Locale
