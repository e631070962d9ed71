// The event icons of the home and the quick-launch bar: the sample world's, while they last.
#include "devserver/api/operation.h"
#include "net/records/event.h"

namespace devserver {
namespace {

using Icon = Response::EventIcon::List;

void FillEventIcons(Call& call, Response::EventIcon& record) {
  for (const Icon& row : call.Table<Icon>("event_icons")) {
    if (row.close.empty() || ReadTime(row.close) > call.now) record.list.Add(MakeShared<Icon>(row));
  }
}

}  // namespace

REGISTER(RecordSource, Supply<FillEventIcons>())

}  // namespace devserver
