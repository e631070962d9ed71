/*
 * Runs all transfers on one background thread through libcurl's multi interface. StartTransfer
 * queues the shared Transfer and wakes the thread, which wraps it in an Exchange, lets libcurl
 * feed the callbacks and settles the outcome in Finish. The owner polls the atomic result; until
 * that leaves InProgress, the transfer's mutex guards its handler, data and headers. An abort by
 * the owner only changes the result, which the thread notices at the next chunk or pass and then
 * drops the handle.
 */
#include "engine/http/transfer.h"

#include <fmt/format.h>

#include <list>
#include <thread>

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/http/curl_library.h"

namespace engine {
namespace {

using curl::Curl;

constexpr long kReceiveBufferSize = 128 * 1024;
constexpr long kMaxRedirects = 8;
constexpr int kFirstErrorStatus = 400;
constexpr int kAbortCheckMilliseconds = 100;
// Without an announced length, progress reaches one half after this many bytes.
constexpr double kAssumedHalfLength = 1 << 20;

// One transfer's libcurl handle. It lives on the network thread.
class Exchange {
 public:
  // libcurl is given `this` for its callbacks, so an Exchange must keep its address: it cannot be
  // copied, and it is built in place in a std::list.
  Exchange(CURLM* multi, std::shared_ptr<Transfer> transfer)
      : multi_(multi), transfer_(std::move(transfer)) {
    for (const std::string& line : transfer_->requestHeaders) {
      headers_ = Curl().curl_slist_append(headers_, line.c_str());
    }
    Curl().curl_easy_setopt(easy_, CURLOPT_URL, transfer_->url.c_str());
    Curl().curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    Curl().curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    Curl().curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    Curl().curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    Curl().curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OnBody);
    Curl().curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    Curl().curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Curl().curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, transfer_.get());
    Curl().curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    // A kept connection that turns out dead makes libcurl resend unasked; retries are the owner's.
    Curl().curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, transfer_->body ? 1L : 0L);
    if (const auto& body = transfer_->body) {
      Curl().curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
      Curl().curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(body->size()));
      // libcurl does not copy these bytes. They stay valid because transfer_ holds the Transfer
      // until the handle is gone.
      Curl().curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body->data());
    } else {
      // Only a request without a body follows redirects. A POST answered with 302 ends as a
      // Success with that status, since 302 is below kFirstErrorStatus.
      Curl().curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
      Curl().curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    }
    Curl().curl_multi_add_handle(multi_, easy_);
  }
  Exchange(const Exchange&) = delete;
  ~Exchange() {
    // Comes first because it still reads the handle; it does nothing when the transfer is over.
    // The header list goes last, since libcurl uses it without copying.
    Finish(CURLE_ABORTED_BY_CALLBACK);
    Curl().curl_multi_remove_handle(multi_, easy_);
    Curl().curl_easy_cleanup(easy_);
    Curl().curl_slist_free_all(headers_);
  }

  bool IsOver() const { return transfer_->result != Transfer::Result::InProgress; }

  // What the owner reads afterwards must be written before End stores the result, because from
  // then on the owner reads without the lock.
  void Finish(CURLcode code) {
    using enum Transfer::Result;
    const std::scoped_lock lock(transfer_->mutex);
    if (IsOver()) return;
    transfer_->status = Status();
    if (code != CURLE_OK) return transfer_->End(ConnectionError, Curl().curl_easy_strerror(code));

    // The -1 picks the last reply, so headers of earlier redirects are left out. Of a repeated
    // header the last value stays.
    for (curl_header* header = nullptr;
         (header = Curl().curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
      transfer_->responseHeaders[ToLower(header->name)] = header->value;
    }
    transfer_->downloadProgress = 1;
    if (Status() >= kFirstErrorStatus) {
      return transfer_->End(ProtocolError, fmt::format("HTTP {}", Status()));
    }
    // Runs with the mutex held, so an Abort from the owner waits for it. A handler must therefore
    // not abort its own request.
    if (IsForHandler() && !Guarded([this] { transfer_->handler->CompleteContent(); })) {
      return transfer_->End(ConnectionError, "The download handler failed");
    }
    transfer_->End(Success, "");
  }

 private:
  int Status() const {
    long status = 0;
    Curl().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  // 206 / 100 is 2 and qualifies; 301 / 100 is 3 and does not.
  bool IsForHandler() const { return transfer_->handler && Status() / 100 == 2; }

  static size_t OnBody(char* bytes, size_t, size_t length, Exchange* self) {
    Transfer& transfer = *self->transfer_;
    const std::scoped_lock lock(transfer.mutex);
    if (self->IsOver()) return CURL_WRITEFUNC_ERROR;
    transfer.received += length;
    const bool taken = Guarded([&] {
      if (self->IsForHandler()) transfer.handler->ReceiveData({bytes, length});
      // With a handler set, the body of an error reply is counted in `received` but kept nowhere.
      if (!transfer.handler) transfer.data.append(bytes, length);
    });
    return taken ? length : CURL_WRITEFUNC_ERROR;
  }

  static int OnProgress(Transfer* transfer, curl_off_t toReceive, curl_off_t received,
                        curl_off_t toSend, curl_off_t sent) {
    // 100 of 400 announced bytes give 0.25. Without a length, 1 MiB gives 1 / (1 + 1) = 0.5 and 3
    // MiB give 0.75, so only Finish brings it to 1.
    const double length = toReceive > 0 ? toReceive : received + kAssumedHalfLength;
    transfer->downloadProgress = static_cast<float>(received / length);
    if (toSend > 0) transfer->uploadProgress = static_cast<float>(sent) / toSend;
    return 0;
  }

  CURLM* multi_;
  std::shared_ptr<Transfer> transfer_;
  CURL* easy_ = Curl().curl_easy_init();
  curl_slist* headers_ = nullptr;
};

// Drives every transfer, so that neither TLS nor writing a download costs the frame thread time.
class NetworkThread {
 public:
  ~NetworkThread() {
    stopping_ = true;
    Curl().curl_multi_wakeup(multi_);
    // The exchanges live on the thread's stack and take themselves out of multi_, so the thread
    // must end before multi_ is cleaned up.
    thread_.join();
    Curl().curl_multi_cleanup(multi_);
  }

  void Add(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(mutex_);
    arrivals_.push_back(std::move(transfer));
    Curl().curl_multi_wakeup(multi_);
  }

 private:
  static CURLM* CreateMulti() { return Curl().curl_multi_init(); }

  void Run() {
    std::list<Exchange> exchanges;
    while (!stopping_) {
      Admit(exchanges);
      int count = 0;
      Curl().curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = Curl().curl_multi_info_read(multi_, &count)) {
        Exchange* exchange = nullptr;
        Curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        exchange->Finish(message->data.result);
      }
      // Waits until the messages are read, since destroying an Exchange frees the handle that a
      // message points to. This also removes what the owner aborted, at most about one poll
      // interval late.
      exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
      Curl().curl_multi_poll(multi_, nullptr, 0, kAbortCheckMilliseconds, nullptr);
    }
    Admit(exchanges);  // So that these end as aborted too.
  }

  void Admit(std::list<Exchange>& exchanges) {
    const std::scoped_lock lock(mutex_);
    for (auto& transfer : std::exchange(arrivals_, {})) exchanges.emplace_back(multi_, transfer);
  }

  CURLM* multi_ = CreateMulti();
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> arrivals_;
  // Declared last, because Run starts at once and uses the members above.
  std::thread thread_{[this] { Run(); }};
};

}  // namespace

void StartTransfer(std::shared_ptr<Transfer> transfer) {
  Global<NetworkThread>().Add(std::move(transfer));
}

}  // namespace engine
