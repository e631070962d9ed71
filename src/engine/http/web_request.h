#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Transfer;

// Takes a reply body piece by piece, so that it never lies whole in memory. Only the bodies of
// replies with a status from 200 to 299 are handed over. Called on the network thread.
class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;

  virtual void ReceiveData(std::string_view chunk) = 0;
  // The whole body has arrived. Not called for a transfer that was cut, refused or aborted.
  virtual void CompleteContent() = 0;
};

// One HTTP or HTTPS exchange. Nothing here blocks: fill in the fields, call Send and poll isDone.
// There is no time-out; the owner decides how long to wait. Destroying a request aborts it.
class WebRequest {
 public:
  enum class Result {
    InProgress,
    Success,
    ConnectionError,  // No complete reply: refused, cut, aborted, or a certificate was rejected.
    ProtocolError,    // A complete reply with a status of 400 or above.
  };

  static std::unique_ptr<WebRequest> Get(std::string url);
  // The body goes out byte for byte, as "application/octet-stream" unless a header says otherwise.
  static std::unique_ptr<WebRequest> Post(std::string url, std::string body);

  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest();

  // These two are for a request not yet sent. Without a handler the body is kept in data().
  void SetRequestHeader(std::string_view name, std::string_view value);
  void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);

  void Send();
  // Ends the request with ConnectionError, unless it is done. The handler is not called afterwards.
  void Abort();

  const std::string& url() const;
  Result result() const;
  bool isDone() const { return result() != Result::InProgress; }
  bool isNetworkError() const { return result() == Result::ConnectionError; }
  bool isHttpError() const { return result() == Result::ProtocolError; }

  // From 0 to 1. It grows with every chunk, also when the server announces no length.
  float downloadProgress() const;
  float uploadProgress() const;
  int64_t downloadedBytes() const;

  // The rest is empty, or 0, until the request is done.
  int responseCode() const;
  std::string error() const;
  std::string GetResponseHeader(std::string_view name) const;
  const std::string& data() const;
  // Moves the body out, which saves copying a large one.
  std::string TakeData();

 private:
  explicit WebRequest(std::string url);

  std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
