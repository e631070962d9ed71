#pragma once

#include <string>

namespace TAVRO::Common {

/// Names the tag under which what lives as long as the home scene is loaded.
class LoadTagGenerator {
 public:
  static constexpr const char* TagNameHome = "home";

  /// Empty when `currentscene_only` and the current scene is not the home.
  static std::string GenerateTagByHome(bool currentscene_only = true);
};

}  // namespace TAVRO::Common
