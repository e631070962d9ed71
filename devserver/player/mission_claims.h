// The mission orders whose rewards the player has taken. A daily order can be taken again on the
// next game day.
#pragma once

#include <vector>

#include "devserver/api/call.h"

namespace devserver {

struct MissionClaims {
  static constexpr std::string_view kDocument = "mission_claims";
  struct Claim {
    int order_id = 0;
    /// The start of the game day on which it was taken.
    std::string day;
    FIELDS(Claim, order_id, day)
  };
  std::vector<Claim> claims;
  FIELDS(MissionClaims, claims)

  /// Taken at all, or for a daily order, taken today.
  bool IsTaken(int orderId, bool daily, const DateTime& now) const {
    const std::string today = StartOfGameDay(now).ToString();
    return std::ranges::any_of(claims, [&](const Claim& claim) {
      return claim.order_id == orderId && (!daily || claim.day == today);
    });
  }
  void Take(int orderId, const DateTime& now) {
    std::erase_if(claims, [&](const Claim& claim) { return claim.order_id == orderId; });
    claims.push_back({orderId, StartOfGameDay(now).ToString()});
  }
};

}  // namespace devserver
