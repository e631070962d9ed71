#pragma once

#include "net/enums/home.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

struct Access : ResponseBase {
  using List = AccessRow;

  Array<Shared<List>> list;
  FIELDS(Access, list)
};

/// Where cards, items and collections can be obtained.
struct TargetAccess : ResponseBase {
  struct Target {
    /// `access_type` is a TaAccessType.
    using Access = AccessRow;

    int target_type = 0;  ///< TaTargetType
    int id = 0;
    Array<Shared<Access>> access;
    FIELDS(Target, target_type, id, access)

    /// Whether it is a hunt reward of that event.
    bool IsHunt(int eventId) const;
  };

  Array<Shared<Target>> target;
  FIELDS(TargetAccess, target)

  /// Passes over targets that list no way to obtain them.
  Shared<Target> GetTypeAndId(TaTargetType type, int id) const;
  /// Whether the collection can be obtained: directly, through its card, or through that card's
  /// fragments.
  bool Exist(int collectionId) const;
};

}  // namespace TAVRO::Network::Response
