#include "devserver/http/http_server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include "devserver/http/connections.h"
#include "devserver/http/socket_stream.h"

namespace devserver {
namespace {

constexpr size_t kLargestBody = 4 * 1024 * 1024;
constexpr int kBacklog = 512;
/// After a failed accept, such as one with no descriptor left, before the next try.
constexpr std::chrono::milliseconds kAcceptPause{20};
constexpr char kBinary[] = "application/octet-stream";

HttpRequest Translate(const httplib::Request& request) {
  return {.method = request.method,
          .origin = "http://" + request.get_header_value("Host"),
          .path = request.path.substr(1),
          .target = request.target,
          .query = {request.params.begin(), request.params.end()},
          .body = request.body,
          .cookie = request.get_header_value("Cookie"),
          .authorization = request.get_header_value("Authorization"),
          .range = request.get_header_value("Range")};
}

void Write(HttpReply reply, httplib::Response& response) {
  // Left alone, a good reply becomes 200 or 206, as the request's range asks.
  if (reply.status != kOk) response.status = reply.status;
  if (!reply.cutAfter) return response.set_content(reply.body, kBinary);
  const size_t size = reply.body.size();
  const size_t sent = std::min(*reply.cutAfter, size);
  response.set_content_provider(
      size, kBinary,
      // A range is cut at the same byte of the body as a whole reply, so a file read in ranges
      // fails at one place however it is read.
      [body = std::move(reply.body), sent](size_t offset, size_t length, httplib::DataSink& sink) {
        if (offset < sent) sink.write(body.data() + offset, std::min(length, sent - offset));
        return false;
      });
}

/// Compares in a time that does not tell how much of the key was right.
bool IsKey(std::string_view given, std::string_view key) {
  if (key.empty() || given.size() != key.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < key.size(); ++i) difference |= given[i] ^ key[i];
  return difference == 0;
}

/// A listening socket; -1 when the address cannot be bound. `port` becomes the one bound.
int ListenOn(const std::string& host, int& port) {
  addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int listening = -1;
  for (const addrinfo* address = found; address && listening < 0; address = address->ai_next) {
    listening = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, 0);
    if (listening < 0) continue;
    const int yes = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(listening, address->ai_addr, address->ai_addrlen) != 0 ||
        listen(listening, kBacklog) != 0) {
      close(std::exchange(listening, -1));
    }
  }
  freeaddrinfo(found);
  if (listening < 0) return -1;
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &size);
  port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                           : reinterpret_cast<sockaddr_in&>(bound).sin_port);
  return listening;
}

}  // namespace

/// The request parser and router, fed one connection at a time by our own listener.
class HttpServer::Parser : public httplib::Server {
 public:
  /// One request, then the connection closes. `onHead` sees the request once its head is read.
  void ServeOne(httplib::Stream& stream, const std::function<void(httplib::Request&)>& onHead) {
    bool isClosed = false;
    process_request(stream, true, isClosed, onHead);
  }
};

HttpServer::HttpServer(HttpHandler handler, const std::string& host, int port,
                       std::chrono::milliseconds readLimit, std::string clientKey)
    : parser_(std::make_unique<Parser>()),
      connections_(std::make_unique<Connections>(kMostConnections)),
      readLimit_(readLimit),
      clientKey_(std::move(clientKey)) {
  const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
    Write(handler(Translate(request)), response);
  };
  parser_->Get("/.*", serve).Post("/.*", serve);
  parser_->set_payload_max_length(kLargestBody);

  listening_ = ListenOn(host, port);
  if (listening_ < 0) throw std::runtime_error("cannot listen on " + host);
  if (pipe2(wake_, O_CLOEXEC) != 0) {
    close(listening_);
    throw std::system_error(errno, std::generic_category(), "pipe");
  }
  url_ = fmt::format("http://{}:{}/", host, port);
  listener_ = std::thread([this] { Listen(); });
}

HttpServer::~HttpServer() {
  const char stop = 0;
  [[maybe_unused]] const ssize_t written = ::write(wake_[1], &stop, 1);
  listener_.join();
  close(listening_);
  close(wake_[0]);
  close(wake_[1]);
  connections_->CloseAll();
}

void HttpServer::Listen() {
  pollfd watched[] = {{.fd = listening_, .events = POLLIN}, {.fd = wake_[0], .events = POLLIN}};
  for (;;) {
    if (poll(watched, 2, -1) < 0) continue;
    if (watched[1].revents != 0) return;
    const int socket = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) {
      std::this_thread::sleep_for(kAcceptPause);
      continue;
    }
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const uint64_t id = connections_->Add(socket);
    try {
      std::thread([this, id, socket] { Serve(id, socket); }).detach();
    } catch (const std::system_error&) {
      connections_->Remove(id);
    }
  }
}

void HttpServer::Serve(uint64_t id, int socket) {
  DeadlineStream stream(socket, DeadlineStream::Clock::now() + readLimit_, kWriteLimit);
  parser_->ServeOne(stream, [&](const httplib::Request& request) {
    if (IsKey(request.get_header_value(kClientKeyHeader), clientKey_)) connections_->MarkOwn(id);
  });
  connections_->Remove(id);
}

}  // namespace devserver
