#pragma once

#include <string>

namespace OrbisUtil::Locale {

/// Where the device is, for the login.
class LocaleInfo {
 public:
  /// The time zone's name, such as "Asia/Tokyo"; "UTC" when the system names none.
  static std::string GetCurrentTimeZoneString();
  /// The region of the preferred language, such as "JP"; empty when it names none.
  static std::string GetCountryCode();
};

}  // namespace OrbisUtil::Locale
