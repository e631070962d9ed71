#pragma once

#include <mutex>

#include "engine/base/files.h"

namespace TAVRO::Util {

/// A log in the data folder, one dated line per entry. Any thread may write. When it has grown
/// large it starts afresh, and the previous file is kept beside it.
class LogFile {
 public:
  static engine::Path PathOf(std::string_view name) { return engine::DataDir() / "logs" / name; }

  explicit LogFile(std::string_view name) : path_(PathOf(name)) {}

  /// A failure to write is ignored: there would be nowhere to report it.
  void Write(std::string_view line);

 private:
  const engine::Path path_;
  std::mutex mutex_;
};

}  // namespace TAVRO::Util
