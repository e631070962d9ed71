#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::Friend {

/// Helpers that the friend screens share.
class Utility {
 public:
  /// How long ago the player last logged in, as "3 days ago" or "5 hours ago". False, with an
  /// empty text, for a time that is missing or not a server date-time.
  static bool TryToLocalizeLastLoginTime(const std::string& lastLoginTimeString,
                                         std::string& result);
};

}  // namespace TAVRO::Friend
