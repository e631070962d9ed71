/*
 * Finds out whether an address can be handed to a browser by looking for the opener program on
 * PATH, where the platform needs one.
 */
#include "engine/host/url_opener.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ranges>

namespace engine {

bool IsOnSearchPath(const std::string& program, const std::string& searchPath) {
  for (const auto folder : searchPath | std::views::split(':')) {
    std::filesystem::path file(std::string(folder.begin(), folder.end()));
    file /= program;
    std::error_code error;
    // The file type is tested too, because folders can also pass X_OK.
    if (std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

bool HasUrlOpener() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* searchPath = std::getenv("PATH");
  return searchPath && IsOnSearchPath("xdg-open", searchPath);
#else
  return true;
#endif
}

}  // namespace engine
