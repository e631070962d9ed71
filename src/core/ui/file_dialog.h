#pragma once

#include <string>

namespace UI {

/// The game picks no files on a player's device, so both answer "", which means cancelled.
class FileDialog {
 public:
  static std::string Open(const std::string& /*fileFilter*/, const std::string& /*title*/,
                          const std::string& /*lastOpenedFileKey*/) {
    return "";
  }
  static std::string Save(const std::string& /*desc*/, const std::string& /*initialDirectory*/) {
    return "";
  }
};

}  // namespace UI
