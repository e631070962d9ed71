// Whether an account is still as its first login made it, so that one made on a device only to
// reach the title's transfer can go once the player's own account has moved there.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

/// Untouched until an operation of the player changes any of the account's documents besides its
/// session: a tutorial step, a name, a purchase, a draw, a part begun, a code or a password. What
/// the server itself keeps up while it fills a reply (today's adverts, a box gacha's round) does
/// not count. Accounts made before this was kept read as used, and are never taken for untouched.
struct Freshness {
  static constexpr std::string_view kDocument = "freshness";
  bool untouched = false;
  FIELDS(Freshness, untouched)
};

}  // namespace devserver
