#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "devserver/http/message.h"

namespace httplib {
class Server;
}

namespace devserver {

inline constexpr char kLoopback[] = "127.0.0.1";

/// Answers GET and POST on threads of its own for as long as it lives. Honours byte ranges.
class HttpServer {
 public:
  /// How long a connection may leave its request's head or body unfinished before it is closed.
  static constexpr std::chrono::milliseconds kReadLimit{2000};

  /// Port 0 takes any free one. Throws when the address cannot be bound.
  explicit HttpServer(HttpHandler handler, const std::string& host = kLoopback, int port = 0,
                      std::chrono::milliseconds readLimit = kReadLimit);
  ~HttpServer();

  /// "http://host:port/".
  const std::string& url() const { return url_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string url_;
  std::thread listener_;
};

}  // namespace devserver
