// The events that the home's anniversary dialog shows: released to every player for their period,
// from sample/home/server/anniversary_events.tsv.
#include "devserver/api/operation.h"
#include "devserver/operations/released_events.h"

namespace devserver {
namespace {

/// A row of the table: the event and its period.
using AnniversaryEvent = ReleasedEventRow;

void FillAnniversaryEvents(Call& call, Response::ReleaseEvent& record) {
  for (const AnniversaryEvent& row : call.Table<AnniversaryEvent>("anniversary_events")) {
    if (ReadTime(row.end) > call.now) Release(call, record, row);
  }
}
REGISTER(RecordSource, Supply<FillAnniversaryEvents>())

}  // namespace
}  // namespace devserver
