/*
 * The owner's side of a transfer that it shares with the network thread. Get or Post fills in the
 * Transfer, Send hands it over once, and the getters poll its atomic result. Fields that are not
 * atomic read as empty until that result shows the end, which is why the getters take no lock.
 */
#include "engine/http/web_request.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/http/transfer.h"

namespace engine {

WebRequest::WebRequest(std::string url) : transfer_(std::make_shared<Transfer>()) {
  transfer_->url = std::move(url);
}

WebRequest::~WebRequest() { Abort(); }

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(url)));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
  std::unique_ptr<WebRequest> request = Get(std::move(url));
  request->transfer_->body = std::move(body);
  request->SetRequestHeader("Content-Type", "application/octet-stream");
  request->SetRequestHeader("Expect", "");  // Or large bodies would wait for leave to go.
  return request;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  std::string line = fmt::format("{}: {}", name, value);
  if (line.find_first_of("\r\n") != line.npos) {
    throw std::invalid_argument("a header cannot hold a line break");
  }
  // The colon keeps a new "Accept" from erasing "Accept-Encoding: gzip", while an old "accept:
  // text/html" goes.
  const std::string prefix = ToLower(name) + ':';
  std::erase_if(transfer_->requestHeaders,
                [&](const std::string& old) { return ToLower(old).starts_with(prefix); });
  transfer_->requestHeaders.push_back(std::move(line));
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
  transfer_->handler = std::move(handler);
}

void WebRequest::Send() {
  // A second Send does nothing, nor does one after an Abort.
  if (isDone() || std::exchange(transfer_->isSent, true)) return;
  // Must be in place before the hand-over: the network thread may end the transfer at once, and
  // End clears it.
  transfer_->pending.emplace(PendingWork::Kind::Transfer);
  StartTransfer(transfer_);
}

void WebRequest::Abort() {
  // The network thread calls the handler under this lock, so Abort waits for a running call and
  // none follows. Whichever side ends the transfer first decides its result.
  const std::scoped_lock lock(transfer_->mutex);
  if (!isDone()) transfer_->End(Result::ConnectionError, "Request aborted");
}

const std::string& WebRequest::url() const { return transfer_->url; }
WebRequest::Result WebRequest::result() const { return transfer_->result; }
float WebRequest::downloadProgress() const { return transfer_->downloadProgress; }
float WebRequest::uploadProgress() const { return transfer_->uploadProgress; }
int64_t WebRequest::downloadedBytes() const { return transfer_->received; }
int WebRequest::responseCode() const { return isDone() ? transfer_->status : 0; }
std::string WebRequest::error() const { return isDone() ? transfer_->error : ""; }

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  if (!isDone()) return {};
  const auto found = transfer_->responseHeaders.find(ToLower(name));
  return found == transfer_->responseHeaders.end() ? "" : found->second;
}

const std::string& WebRequest::data() const {
  // Gives the returned reference something that outlives the call.
  static const std::string kNothing;
  return isDone() ? transfer_->data : kNothing;
}

// A second call returns an empty string, and so does data() after the first.
std::string WebRequest::TakeData() { return isDone() ? std::exchange(transfer_->data, {}) : ""; }

}  // namespace engine
