#pragma once

#include <string>
#include <vector>

#include "engine/reflect/json.h"
#include "net/client/network_log.h"
#include "net/request/base.h"

namespace TAVRO::Network {

/// One request's place in a queue.
struct ApiQueue {
  /// When it was queued, counted over all requests of the run.
  int64_t order = 0;
  Ref<Api::Base> api;
  int retryCount = 0;
  bool bFirstRequest = true;
  /// From the moment its loop takes it until that attempt has ended.
  bool isBeingSent = false;
  /// The number of the current attempt, counted over all requests.
  int id = 0;
  /// The body of the current attempt, and as it is sent: enciphered.
  std::string postJson;
  std::string data;
  /// The log lines that the current attempt carries.
  std::vector<NetworkLog> savedLogs;

  /// Names the attempt in logs.
  std::string Label() const { return fmt::format("{}{}", api->ApiPath(), id); }

  void SetLogText(NetworkLogList& pending) {
    api->Post().log_text = ToJson(pending);
    savedLogs = std::exchange(pending.logs, {});
  }
  void RevertLogs(NetworkLogList& pending) { pending.Restore(std::exchange(savedLogs, {})); }
};

}  // namespace TAVRO::Network
