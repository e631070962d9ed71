// The events that the home's anniversary dialog shows: released to every player for their period,
// from sample/home/server/anniversary_events.tsv.
#include "devserver/api/operation.h"
#include "net/records/event.h"

namespace devserver {
namespace {

using ReleasedEvent = Response::ReleaseEvent::List;

/// A row of the table: the event and its period.
struct AnniversaryEvent {
  int id = 0;
  std::string title;
  std::string start;
  std::string end;
  FIELDS(AnniversaryEvent, id, title, start, end)
};

void FillAnniversaryEvents(Call& call, Response::ReleaseEvent& record) {
  for (const AnniversaryEvent& row : call.Table<AnniversaryEvent>("anniversary_events")) {
    if (ReadTime(row.end) <= call.now) continue;
    ReleasedEvent& event = RowFor(record.list, &ReleasedEvent::id, row.id);
    event.title = row.title;
    event.start = row.start;
    event.end = row.end;
  }
}
REGISTER(RecordSource, Supply<FillAnniversaryEvents>())

}  // namespace
}  // namespace devserver
