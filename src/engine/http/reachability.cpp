/*
 * Answers whether the machine has a network by asking the system for its interfaces at each call,
 * unless an override is stored, which wins until it is cleared with none.
 */
#include "engine/http/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/global.h"

namespace engine {
namespace {

struct ReachabilityOverride {
  std::optional<NetworkReachability> answer;
};

bool IsAnyInterfaceUp() {
  ifaddrs* interfaces = nullptr;
  // Where the system will not tell, trying the request is the only way to know.
  if (getifaddrs(&interfaces) != 0) return true;
  bool up = false;
  // Stops at the first interface that is up. An empty list leaves `up` false and so counts as no
  // network.
  for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
    up = entry->ifa_flags & IFF_UP;
  }
  freeifaddrs(interfaces);
  return up;
}

}  // namespace

NetworkReachability InternetReachability() {
  if (const auto answer = Global<ReachabilityOverride>().answer) return *answer;
  return IsAnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                            : NetworkReachability::NotReachable;
}

void OverrideReachability(std::optional<NetworkReachability> answer) {
  Global<ReachabilityOverride>().answer = answer;
}

}  // namespace engine
