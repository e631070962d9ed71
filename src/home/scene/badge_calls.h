#pragma once

#include <optional>

#include "core/prelude.h"
#include "net/enums/home.h"
#include "net/request/base.h"

namespace TAVRO::Home {

/// Asks the server for what the icons' badges count: calls, chats, missions, card stories and the
/// rest. Five workers drain one stack, so at most five of these requests are in flight.
class BadgeCalls {
 public:
  static constexpr int kWorkers = 5;

  /// One queued call: a request, or else a step; then the icon whose badge it feeds.
  struct BadgeApi {
    Ref<Network::Api::Base> api;
    Step (*routine)() = nullptr;
    std::optional<Network::HomeIcon> onFinished;
  };

  /// Queues the calls (two more from the title) and starts the workers on the scene manager's
  /// object. Workers still running from an earlier start help drain the new stack.
  static void Start(bool from_title_flg);
  /// Called as the game restarts; does nothing (see its body).
  static void StopCallApiBadgeUpdates();

 private:
  static Step CallBadgeNumInfosApi(bool from_title_flg);
  static Step BadgeApiLoop();
};

}  // namespace TAVRO::Home
