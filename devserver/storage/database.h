#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace devserver {

/// The database file is damaged, or cannot be reached as it is; what() is the reason.
class UnusableDatabase : public std::runtime_error {
 public:
  enum class Trouble {
    /// What it holds is not a database, or not a whole one: only moving it aside helps.
    Damaged,
    /// It cannot be read or written here now (no space, another user's): it may be whole, and
    /// works again once that is mended.
    OutOfReach,
    /// Its folder may not be written by this user, or lies on a read-only disk.
    NoRight,
    /// Its path is longer than SQLite takes: only another folder helps.
    PathTooLong,
  };
  UnusableDatabase(Trouble trouble, const std::string& reason)
      : runtime_error(reason), trouble_(trouble) {}
  Trouble trouble() const { return trouble_; }

 private:
  Trouble trouble_;
};

/// A statement failed.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, int systemError, const std::string& message)
      : runtime_error(message), code_(code), systemError_(systemError) {}
  /// SQLite's code.
  int code() const { return code_; }
  /// The disk or the file-size limit left no room to write: nothing is wrong with the data.
  bool isOutOfSpace() const;

 private:
  int code_;
  int systemError_;
};

/// One SQLite connection, for one thread at a time. Every failure throws DatabaseError.
class Database {
 public:
  using Value = std::variant<int64_t, std::string>;
  static constexpr char kInMemory[] = ":memory:";

  /// Throws UnusableDatabase. The file and its journals are for the user alone (0600): they hold
  /// every account's transfer code. An empty file is damaged: only a missing one is new.
  explicit Database(const std::string& path);

  /// Runs one statement with `values` bound to its `?`s. Returns the first column of each row.
  std::vector<std::string> Run(const char* sql, const std::vector<Value>& values = {});

 private:
  void Open(const std::string& path);
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace devserver
