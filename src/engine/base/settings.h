#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Addresses and passphrases, from the "name = value" lines of config/settings.ini. The environment
/// variable TAVRO_<NAME> takes precedence over the file. Any thread may use it.
class Settings {
 public:
  /// Throws when the setting is nowhere to be found.
  static std::string Get(std::string_view name);
  /// Takes precedence over both, for this run.
  static void Set(std::string_view name, std::string_view value);
};

}  // namespace engine
