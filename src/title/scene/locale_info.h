#pragma once

#include <string>

namespace TAVRO::SceneTitle {

/// What the login tells the server about where the device is.
class LocaleInfo {
 public:
  /// The region of the device's locale, such as "US"; empty when it names none.
  static std::string GetCountryCode();
  /// The local offset from universal time, such as "+09:00".
  static std::string GetCurrentTimeZoneString();
};

}  // namespace TAVRO::SceneTitle
