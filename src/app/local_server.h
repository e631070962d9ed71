#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/files.h"

/// The local server's database is damaged, or out of reach as it is now (no space, no right to
/// write its folder), or placed where it can never be used (a path too long).
class UnusableDatabase : public std::runtime_error {
 public:
  enum class Trouble { Damaged, OutOfReach, NoRight, PathTooLong };

  UnusableDatabase(engine::Path file, std::string cause, Trouble trouble);
  const engine::Path& file() const { return file_; }
  const std::string& cause() const { return cause_; }
  Trouble trouble() const { return trouble_; }
  /// Only a damaged one is worth moving aside; one out of reach may be whole.
  bool damaged() const { return trouble_ == Trouble::Damaged; }

 private:
  engine::Path file_;
  std::string cause_;
  Trouble trouble_;
};

/// The `devserver` program as a child process on a free loopback port. It ends when this does, and
/// also when the game is killed, because it watches a pipe that only the game holds.
class LocalServer {
 public:
  /// Starts the program and returns at once: the server is not listening before apiUrl returns.
  LocalServer(const engine::Path& database, const std::string& account);
  LocalServer(const LocalServer&) = delete;
  ~LocalServer();

  /// Waits, the first time, until the server listens. Throws UnusableDatabase, or another error
  /// when it could not start.
  const std::string& apiUrl();
  /// What the game's requests show the server to be its own by.
  const std::string& clientKey() const { return clientKey_; }

 private:
  void Stop();

  engine::Path database_;
  pid_t process_ = 0;
  int lifeline_ = -1;
  /// Where the server prints its address once it listens; -1 once that has been read.
  int address_ = -1;
  std::string apiUrl_;
  std::string clientKey_;
};

/// "new", "veteran", or "step-N": a first run paused at step N, whose range the server checks.
bool IsAccountName(std::string_view account);

/// Moves the data folder to that of `account` ("new" when empty) and points the client at
/// `serverUrl`, or without one at a local server, which runs until StopLocalServer. A local
/// database that cannot be used leaves LocalDatabaseTrouble set and no server.
void ConnectToServer(const std::string& serverUrl, std::string account);
/// As ConnectToServer, in two halves, so that the window can open while a local server starts:
/// the first starts it, the second waits until it listens.
void StartConnectingToServer(const std::string& serverUrl, std::string account);
void FinishConnectingToServer();
void StopLocalServer();

/// Why the local server did not start, when its database was the cause.
const std::optional<UnusableDatabase>& LocalDatabaseTrouble();
/// Keeps the database and its journals beside it under dated names, then starts the local server
/// on a new one, and remembers to offer the kept one back at the next start. Throws as LocalServer
/// does.
void MoveDatabaseAsideAndStart();
/// Starts the local server again on the same database, once what kept it out of reach is mended.
void RetryLocalServer();
/// The database moved aside at the last start, while it is still there: it is offered back once.
const std::optional<engine::Path>& DatabaseMovedAside();
/// Puts the database moved aside back in place, keeping the one made since aside in its stead, and
/// starts the local server on it. Throws as LocalServer does.
void PutDatabaseBackAndStart();
/// The database moved aside is not offered again.
void KeepNewDatabase();
