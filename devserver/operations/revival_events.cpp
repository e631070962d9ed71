// The past events that the player can play again, or whose re-run has closed: released to every
// player with their re-run status, so that the home gathers their icons in one folder, and listed
// with the dates of their re-runs.
#include "devserver/api/operation.h"
#include "devserver/operations/released_events.h"
#include "net/records/revival.h"

namespace devserver {
namespace {

/// A row of sample/home/server/revival_events.tsv.
struct RevivalEvent : ReleasedEventRow {
  int status = 0;  ///< EventStatus RevivalRelease or RevivalClose
  int is_new = 0;  ///< 1 once the player has been shown that its re-run came
  FIELDS(RevivalEvent, status, is_new)
};

void FillRevivalEvents(Call& call, Response::ReleaseEvent& record) {
  for (const RevivalEvent& row : call.Table<RevivalEvent>("revival_events")) {
    Release(record, row).status = row.status;
  }
}
REGISTER(RecordSource, Supply<FillRevivalEvents>())

/// The re-run list: each past event with the date its re-run opened and closes.
void FillRevivalList(Call& call, Response::RevivalEvent& record) {
  for (const RevivalEvent& row : call.Table<RevivalEvent>("revival_events")) {
    auto& entry = RowFor(record.list, &Response::RevivalEvent::List::event_id, row.id);
    entry.is_revival = 1;
    entry.revival_datetime = row.start;
    entry.close_datetime = row.end;
    entry.is_new = row.is_new;
    // The sample player was told of these re-runs when they opened.
    entry.is_view = 1;
  }
}
REGISTER(RecordSource, Supply<FillRevivalList>())

}  // namespace
}  // namespace devserver
