#pragma once

#include <vector>

#include "devserver/api/call.h"

namespace devserver {

/// The announcements and link banners that the player has opened, in the title's news and in the
/// post box alike.
struct ReadNotices {
  static constexpr std::string_view kDocument = "read_notices";
  std::vector<int> ids;
  FIELDS(ReadNotices, ids)

  bool Has(int id) const { return std::ranges::find(ids, id) != ids.end(); }
};

}  // namespace devserver
