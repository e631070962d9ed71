#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "engine/base/files.h"

/// The `devserver` program as a child process on a free loopback port. It ends when this does, and
/// also when the game is killed, because it watches a pipe that only the game holds.
class LocalServer {
 public:
  /// Returns once the server listens. Throws when it cannot be started.
  LocalServer(const engine::Path& database, const std::string& account);
  LocalServer(const LocalServer&) = delete;
  ~LocalServer();

  const std::string& apiUrl() const { return apiUrl_; }

 private:
  void Stop();

  pid_t process_ = 0;
  int lifeline_ = -1;
  std::string apiUrl_;
};

/// Moves the data folder to that of `account` ("new" when empty) and points the client at
/// `serverUrl`, or without one at a local server, which is returned and must be kept.
std::unique_ptr<LocalServer> ConnectToServer(const std::string& serverUrl, std::string account);
