#pragma once

#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"
#include "net/records/target_access.h"

namespace TAVRO::Network::Response {

/// The cards that a gacha, event or popup promotes.
struct AppealCard : ResponseBase {
  struct List {
    int id = 0;
    int movie_still_type = 0;
    int sort_no = 0;
    std::string release;
    std::string close;
    FIELDS(List, id, movie_still_type, sort_no, release, close)

    DATE_PROPERTY(Release, release)
    DATE_PROPERTY(Close, close)

    bool IsInPeriod() const { return Period{release, close}.Contains(ServerNow()); }
  };

  Array<Shared<List>> list;
  Shared<TargetAccess> target_access;
  FIELDS(AppealCard, list, target_access)

  /// How many are promoted now.
  int CardCount() const {
    return CountRows(list, [](const List& row) { return row.IsInPeriod(); });
  }
};

}  // namespace TAVRO::Network::Response
