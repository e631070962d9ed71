// The events that the server releases to every player from a table of the sample, each with its
// period.
#pragma once

#include "devserver/api/call.h"
#include "net/records/event.h"

namespace devserver {

/// What each such table's row begins with.
struct ReleasedEventRow {
  int id = 0;
  std::string title;
  std::string start;
  std::string end;
  FIELDS(ReleasedEventRow, id, title, start, end)
};

/// The event's name in the player's language, from its master row; `table`'s name for an event
/// the master data does not hold.
inline std::string EventTitle(Call& call, int eventId, const std::string& table) {
  const auto master =
      call.master().master_event.list.Find([&](const auto& row) { return row->id == eventId; });
  return master ? master->title : table;
}

/// The event's row in the released list, added or brought up to date with the table's.
inline Response::ReleaseEvent::List& Release(Call& call, Response::ReleaseEvent& record,
                                             const ReleasedEventRow& row) {
  using Released = Response::ReleaseEvent::List;
  Released& event = RowFor(record.list, &Released::id, row.id);
  event.title = EventTitle(call, row.id, row.title);
  event.start = row.start;
  event.end = row.end;
  return event;
}

}  // namespace devserver
