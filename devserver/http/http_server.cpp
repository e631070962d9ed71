#include "devserver/http/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>

namespace devserver {
namespace {

constexpr size_t kLargestBody = 4 * 1024 * 1024;
/// Connections served at once; more wait to be read.
constexpr size_t kMostConnections = 256;
constexpr char kBinary[] = "application/octet-stream";

/// Each connection on a thread of its own, so that a stranger's half-sent requests hold up nobody
/// else's until they reach their time limit.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  ~ConnectionThreads() override { shutdown(); }

  void enqueue(std::function<void()> serve) override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return running_ < kMostConnections; });
    ++running_;
    std::thread([this, serve = std::move(serve)] {
      serve();
      const std::lock_guard lock(mutex_);
      --running_;
      changed_.notify_all();
    }).detach();
  }

  void shutdown() override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return running_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t running_ = 0;
};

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

}  // namespace

HttpServer::HttpServer(HttpHandler handler, const std::string& host, int port,
                       std::chrono::milliseconds readLimit)
    : server_(std::make_unique<httplib::Server>()) {
  const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
    Write(handler(Translate(request)), response);
  };
  server_->Get("/.*", serve).Post("/.*", serve);
  server_->new_task_queue = [] { return new ConnectionThreads(); };
  server_->set_payload_max_length(kLargestBody).set_tcp_nodelay(true);
  server_->set_read_timeout(readLimit);
  server_->set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.

  if (port == 0) {
    port = server_->bind_to_any_port(host);
  } else if (!server_->bind_to_port(host, port)) {
    port = -1;
  }
  if (port < 0) throw std::runtime_error("cannot listen on " + host);
  url_ = fmt::format("http://{}:{}/", host, port);

  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // Until then, stop() is ignored.
}

HttpServer::~HttpServer() {
  server_->stop();
  listener_.join();
}

}  // namespace devserver
