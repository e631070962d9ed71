// Stands in until the server picture cache is built.
#pragma once

#include <string_view>

namespace TAVRO {

class GeneralImageManager {
 public:
  static void SetVersion(std::string_view) {}
};

}  // namespace TAVRO
