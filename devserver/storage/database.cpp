#include "devserver/storage/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace devserver {
namespace {

constexpr int kBusyMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return sqlite3_bind_int64(statement, index, std::get<int64_t>(value));
  return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

/// SQLite gives its journals the mode of the database file, so making that private is enough;
/// one left open by an older version is closed here too.
void MakePrivate(const std::string& path) {
  constexpr mode_t kPrivateFile = 0600;
  if (path == Database::kInMemory) return;
  const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kPrivateFile);
  if (descriptor >= 0) close(descriptor);
  for (const char* suffix : {"", "-wal", "-shm"}) chmod((path + suffix).c_str(), kPrivateFile);
}

using Trouble = UnusableDatabase::Trouble;

/// What is wrong with the file before SQLite looks into it. SQLite would take an emptied file for
/// a new database and write an empty one over what was lost.
/// True for a new database.
bool CheckFile(const std::string& path) {
  if (path == Database::kInMemory) return false;
  struct stat file {};
  if (stat(path.c_str(), &file) != 0) return true;
  if (!S_ISREG(file.st_mode)) throw UnusableDatabase(Trouble::OutOfReach, "it is not a file");
  // Even for root: journals it made would be out of the owner's reach.
  if (file.st_uid != geteuid()) {
    throw UnusableDatabase(Trouble::OutOfReach,
                           fmt::format("it belongs to another user ({})", file.st_uid));
  }
  if (file.st_size == 0) throw UnusableDatabase(Trouble::Damaged, "the file is empty");
  return false;
}

/// What SQLite would fail on without saying why: a path longer than it takes, which it reports as
/// a file it cannot open, and a folder it may not write, which it reports as a missing file once
/// its read-only retry fails too. Its journals are made in the folder, so a whole database needs
/// the folder writable as well.
void CheckPlace(const std::string& path) {
  if (path == Database::kInMemory) return;
  const std::filesystem::path full = std::filesystem::absolute(path);
  const size_t longest = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
  if (full.native().size() > longest) {
    throw UnusableDatabase(
        Trouble::PathTooLong,
        fmt::format("its path is {} characters long, more than the {} that the database takes",
                    full.native().size(), longest));
  }
  if (faccessat(AT_FDCWD, full.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw UnusableDatabase(Trouble::NoRight,
                           fmt::format("its folder cannot be written: {}", std::strerror(errno)));
  }
}

/// A new database that could not be made leaves no empty file, which the next start would take
/// for one that was emptied.
void RemoveUnmade(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    struct stat file {};
    const std::string name = path + suffix;
    if (stat(name.c_str(), &file) == 0 && file.st_size == 0) unlink(name.c_str());
  }
}

/// Damage is only what SQLite found inside; anything else is the disk or the permissions.
Trouble TroubleOf(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Trouble::Damaged
                                                               : Trouble::OutOfReach;
}

}  // namespace

Database::Database(const std::string& path) : connection_(nullptr, &sqlite3_close) {
  CheckPlace(path);
  const bool isNew = CheckFile(path);
  MakePrivate(path);
  try {
    Open(path);
  } catch (const UnusableDatabase&) {
    connection_.reset();
    if (isNew) RemoveUnmade(path);
    throw;
  }
}

void Database::Open(const std::string& path) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(path.c_str(), &connection);
  connection_.reset(connection);
  std::vector<std::string> verdict;
  try {
    Check(code);
    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    // A damaged file can open and fail only at the first page that is read: find out now.
    verdict = Run("PRAGMA quick_check");
  } catch (const DatabaseError& error) {
    throw UnusableDatabase(TroubleOf(error.code()), error.what());
  }
  if (verdict != std::vector<std::string>{"ok"}) {
    throw UnusableDatabase(Trouble::Damaged, verdict.empty() ? "damaged" : verdict.front());
  }
}

std::vector<std::string> Database::Run(const char* sql, const std::vector<Value>& values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);
  int index = 0;
  for (const Value& value : values) Check(Bind(statement, ++index, value));

  std::vector<std::string> rows;
  int code = 0;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    rows.emplace_back(text ? text : "");
  }
  Check(code);
  return rows;
}

void Database::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_DONE) return;
  std::string message = std::string("SQLite: ") + sqlite3_errmsg(connection_.get());
  // "disk I/O error" alone does not say whether the disk is full or the file out of reach.
  const int error = sqlite3_system_errno(connection_.get());
  if (error != 0) message += fmt::format(" ({})", std::strerror(error));
  throw DatabaseError(code, error, message);
}

bool DatabaseError::isOutOfSpace() const {
  if ((code_ & 0xFF) == SQLITE_FULL) return true;
  // A failed write keeps its errno only until SQLite rolls back, which it may do before saying so.
  const bool isWrite = code_ == SQLITE_IOERR_WRITE || code_ == SQLITE_IOERR_SHMSIZE ||
                       code_ == SQLITE_IOERR_TRUNCATE || code_ == SQLITE_IOERR_FSYNC;
  const bool noRoom = systemError_ == 0 || systemError_ == ENOSPC || systemError_ == EFBIG ||
                      systemError_ == EDQUOT;
  return isWrite && noRoom;
}

}  // namespace devserver
