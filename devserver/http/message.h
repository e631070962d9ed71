#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace devserver {

struct HttpRequest {
  std::string method;
  std::string origin;  ///< "http://host:port", as the client named the server.
  std::string path;    ///< Decoded, without the leading slash and the query.
  std::string target;  ///< The path and the query as they were sent.
  std::map<std::string, std::string> query;
  std::string body;
  std::string cookie;         ///< The Cookie header, so that tests can tell who was sent one.
  std::string authorization;  ///< The Authorization header.
  std::string range;          ///< The Range header, such as "bytes=100-".
};

enum HttpStatus {
  kOk = 200,
  kBadRequest = 400,
  kForbidden = 403,
  kNotFound = 404,
  kInternalError = 500,
  /// No room to save what the request changed.
  kInsufficientStorage = 507
};

struct HttpReply {
  int status = kOk;
  std::string body;
  /// Announces the whole body but drops the connection after this many of its bytes, as a bad
  /// network would; none for a whole reply.
  std::optional<size_t> cutAfter;
};

using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

}  // namespace devserver
