#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "devserver/http/message.h"
#include "net/server_config.h"

namespace devserver {

inline constexpr char kLoopback[] = "127.0.0.1";
using TAVRO::Network::kClientKeyHeader;

class Connections;

/// Answers GET and POST, each connection on a thread of its own, for as long as it lives. Honours
/// byte ranges.
class HttpServer {
 public:
  /// How long a connection may take to send its whole request, head and body, before it is closed.
  static constexpr std::chrono::milliseconds kReadLimit{2000};
  /// How long a client may take to take in a whole reply.
  static constexpr std::chrono::milliseconds kWriteLimit{60000};
  /// Connections served at once besides the game's own; a newer one cuts the oldest off.
  static constexpr size_t kMostConnections = 256;

  /// Port 0 takes any free one. Throws when the address cannot be bound. Requests that carry
  /// `clientKey` in kClientKeyHeader are the game's own, which strangers never crowd out; with no
  /// key, every connection is a stranger's.
  explicit HttpServer(HttpHandler handler, const std::string& host = kLoopback, int port = 0,
                      std::chrono::milliseconds readLimit = kReadLimit, std::string clientKey = "");
  /// Cuts every connection off rather than wait for slow ones.
  ~HttpServer();

  /// "http://host:port/".
  const std::string& url() const { return url_; }

 private:
  class Parser;

  void Listen();
  void Serve(uint64_t id, int socket);

  std::unique_ptr<Parser> parser_;
  std::unique_ptr<Connections> connections_;
  std::chrono::milliseconds readLimit_;
  std::string clientKey_;
  std::string url_;
  int listening_ = -1;
  /// Written to end the listener.
  int wake_[2] = {-1, -1};
  std::thread listener_;
};

}  // namespace devserver
