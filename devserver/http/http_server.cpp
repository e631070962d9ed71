#include "devserver/http/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace devserver {
namespace {

constexpr size_t kLargestBody = 4 * 1024 * 1024;
constexpr size_t kConnectionThreads = 16;  // The client's six queues and its downloads.
constexpr char kBinary[] = "application/octet-stream";

HttpRequest Translate(const httplib::Request& request) {
  return {.method = request.method,
          .origin = "http://" + request.get_header_value("Host"),
          .path = request.path.substr(1),
          .target = request.target,
          .query = {request.params.begin(), request.params.end()},
          .body = request.body,
          .cookie = request.get_header_value("Cookie")};
}

void Write(HttpReply reply, httplib::Response& response) {
  // Left alone, a good reply becomes 200 or 206, as the request's range asks.
  if (reply.status != kOk) response.status = reply.status;
  if (!reply.cutAfter) return response.set_content(reply.body, kBinary);
  const size_t size = reply.body.size();
  const size_t sent = std::min(*reply.cutAfter, size);
  response.set_content_provider(
      size, kBinary, [body = std::move(reply.body), sent](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), sent);
        return false;
      });
}

}  // namespace

HttpServer::HttpServer(HttpHandler handler, const std::string& host, int port)
    : server_(std::make_unique<httplib::Server>()) {
  const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
    Write(handler(Translate(request)), response);
  };
  server_->Get("/.*", serve).Post("/.*", serve);
  server_->new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
  server_->set_payload_max_length(kLargestBody).set_tcp_nodelay(true);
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
