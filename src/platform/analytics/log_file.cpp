/*
 * Appends each entry as one UTC-dated line, escaping line breaks, and moves a file over 1 MiB
 * aside first.
 */
#include "platform/analytics/log_file.h"

#include <fmt/format.h>

#include "engine/base/date_time.h"
#include "engine/base/log_append.h"
#include "engine/base/strings.h"

namespace TAVRO::Util {

void LogFile::Write(std::string_view line) {
  constexpr uintmax_t kMaxBytes = 1 << 20;
  const std::lock_guard lock(mutex_);
  std::error_code missing;
  // For a missing file file_size returns the largest possible number, so without the error test it
  // would count as too big.
  if (std::filesystem::file_size(path_, missing) > kMaxBytes && !missing) {
    std::filesystem::rename(path_, engine::Path(path_).concat(".old"), missing);
  }
  std::filesystem::create_directories(path_.parent_path(), missing);
  try {
    engine::AppendLog(path_, fmt::format("{} {}\n", engine::DateTime::UtcNow().ToString(),
                                         engine::Replace(line, "\n", "\\n")));
  } catch (const engine::FileError&) {
  }
}

}  // namespace TAVRO::Util
