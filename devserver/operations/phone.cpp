#include "devserver/api/operation.h"
#include "net/api/character.h"

namespace devserver {
namespace {

using Calls = Response::Phone::List;

/// Every character's calls, in the order of the master table; each one can be played.
void FillPhone(Call& call, Response::Phone& record) {
  for (const auto& master : call.master().master_phone.list) {
    auto& calls = RowFor(record.list, &Calls::id, master->character_id);
    calls.phone.Add(MakeShared<Calls::Phone>(
        {.id = master->collection_id, .sort_no = calls.phone.size() + 1, .is_get = 1}));
  }
}
REGISTER(RecordSource, Supply<FillPhone>())

}  // namespace
}  // namespace devserver
