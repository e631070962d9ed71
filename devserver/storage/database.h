#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace devserver {

/// The database file cannot be opened or is damaged; what() is SQLite's reason.
class UnusableDatabase : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// One SQLite connection, for one thread at a time. Every failure throws.
class Database {
 public:
  using Value = std::variant<int64_t, std::string>;
  static constexpr char kInMemory[] = ":memory:";

  /// Throws UnusableDatabase. The file and its journals are for the user alone (0600): they hold
  /// every account's transfer code.
  explicit Database(const std::string& path);

  /// Runs one statement with `values` bound to its `?`s. Returns the first column of each row.
  std::vector<std::string> Run(const char* sql, const std::vector<Value>& values = {});

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace devserver
