#pragma once

#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/reflect/fields.h"

namespace TAVRO::Network {

struct NetworkLog {
  int id = 0;
  std::string log_time;
  std::string text;
  FIELDS(NetworkLog, id, log_time, text)
};

/// Diagnostic lines on their way to the server, oldest first.
struct NetworkLogList {
  /// Beyond this the oldest lines are dropped.
  static constexpr size_t kMostLines = 1000;

  std::vector<NetworkLog> logs;
  FIELDS(NetworkLogList, logs)

  void Add(NetworkLog line);
  /// Takes back lines that did not reach the server.
  void Restore(const std::vector<NetworkLog>& lines);

  /// A bad or missing file gives no lines. The file stays until the next save replaces it.
  static NetworkLogList LoadFrom(const engine::Path& file);
  /// A file that cannot be written is left as it was.
  void SaveTo(const engine::Path& file) const;

 private:
  void DropExcess();
};

}  // namespace TAVRO::Network
