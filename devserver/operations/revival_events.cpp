// The past events that the player can play again, or whose re-run has closed: released to every
// player with their re-run status, so that the home gathers their icons in one folder.
#include "devserver/api/operation.h"
#include "net/records/event.h"

namespace devserver {
namespace {

using ReleasedEvent = Response::ReleaseEvent::List;

/// A row of sample/home/server/revival_events.tsv.
struct RevivalEvent {
  int id = 0;
  std::string title;
  std::string start;
  std::string end;
  int status = 0;  ///< EventStatus RevivalRelease or RevivalClose
  FIELDS(RevivalEvent, id, title, start, end, status)
};

void FillRevivalEvents(Call& call, Response::ReleaseEvent& record) {
  for (const RevivalEvent& row : call.Table<RevivalEvent>("revival_events")) {
    ReleasedEvent& event = RowFor(record.list, &ReleasedEvent::id, row.id);
    event.title = row.title;
    event.start = row.start;
    event.end = row.end;
    event.status = row.status;
  }
}
REGISTER(RecordSource, Supply<FillRevivalEvents>())

}  // namespace
}  // namespace devserver
