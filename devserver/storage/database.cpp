#include "devserver/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

Database::Database(const std::string& path) : connection_(nullptr, &sqlite3_close) {
  MakePrivate(path);
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(path.c_str(), &connection);
  connection_.reset(connection);
  try {
    Check(code);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    // A damaged file can open and fail only at the first page that is read: find out now.
    if (const auto verdict = Run("PRAGMA quick_check"); verdict != std::vector<std::string>{"ok"}) {
      throw std::runtime_error(verdict.empty() ? "damaged" : verdict.front());
    }
  } catch (const std::exception& error) {
    throw UnusableDatabase(error.what());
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
  throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace devserver
