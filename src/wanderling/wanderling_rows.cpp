/*
 * Looks up re-run rows in the cached list reply and works out the year an event is listed under.
 */
#include "wanderling/wanderling_rows.h"

#include "net/api/event.h"
#include "net/response_cache.h"

namespace TAVRO::SceneWanderling {

Array<RevivalRow> CachedRevivalRows() {
  const auto reply = Network::ResponseCache::Get<Network::Api::EventGetRevivalList>();
  if (!reply || !reply->revival_event) return nullptr;
  return reply->revival_event->list;
}

RevivalRow FindCachedRevival(int eventId) {
  return CachedRevivalRows().Find(
      [eventId](const RevivalRow& row) { return row && row->event_id == eventId; });
}

int StartYear(const Network::Response::MasterEvent::List& event) {
  // The app lists from 2020 on; the events of late 2019 are counted with it.
  constexpr int kFirstListedYear = 2020;
  // Converted to local time first, since the year can differ around New Year. Then 2019 gives
  // 2020, while 2018 and 2021 stay.
  const int year = event.Start().ToLocalTime().Year();
  return year == kFirstListedYear - 1 ? kFirstListedYear : year;
}

}  // namespace TAVRO::SceneWanderling
