#pragma once

#include <string>
#include <string_view>

namespace TAVRO::Localize {

// Stands in until localisation is built.
class LocalizeManager {
 public:
  static void LoadFromResources() {}
  static std::string Get(std::string_view /*key*/) { return ""; }
};

}  // namespace TAVRO::Localize
