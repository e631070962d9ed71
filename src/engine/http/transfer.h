// What a WebRequest shares with the network thread.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/web_request.h"
#include "engine/step/background.h"

namespace engine {

struct Transfer {
  using Result = WebRequest::Result;

  // Fixed once sent.
  std::string url;
  std::optional<std::string> body;
  std::vector<std::string> requestHeaders;
  bool isSent = false;

  std::atomic<Result> result = Result::InProgress;
  std::atomic<int64_t> received = 0;
  std::atomic<float> downloadProgress = 0;
  std::atomic<float> uploadProgress = 0;

  // Guards the rest while the transfer is in progress. After that only the owner touches it.
  std::mutex mutex;
  std::shared_ptr<DownloadHandler> handler;
  std::optional<PendingWork> pending;
  int status = 0;
  std::string error;
  std::string data;
  std::map<std::string, std::string> responseHeaders;  // By lower-case name.

  // Call with the mutex held.
  void End(Result outcome, std::string reason) {
    handler.reset();
    error = std::move(reason);
    result = outcome;
    pending.reset();
  }
};

// Hands the transfer to the network thread.
void StartTransfer(std::shared_ptr<Transfer> transfer);

}  // namespace engine
