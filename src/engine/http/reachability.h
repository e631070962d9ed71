#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// Whether any network interface is up. The loopback counts, since the server may be local.
NetworkReachability InternetReachability();

// Makes InternetReachability give `answer`, as if the cable were pulled; none asks the system
// again.
void OverrideReachability(std::optional<NetworkReachability> answer);

}  // namespace engine
