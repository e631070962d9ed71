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

/// The event's row in the released list, added or brought up to date with the table's.
inline Response::ReleaseEvent::List& Release(Response::ReleaseEvent& record,
                                             const ReleasedEventRow& row) {
  using Released = Response::ReleaseEvent::List;
  Released& event = RowFor(record.list, &Released::id, row.id);
  event.title = row.title;
  event.start = row.start;
  event.end = row.end;
  return event;
}

}  // namespace devserver
