// The story calls that the server releases to the player: every reply announces those not yet
// taken, and the home takes them with "character/selectCollection".
#include "devserver/operations/home_calls.h"

#include "devserver/api/operation.h"
#include "net/api/character.h"

namespace devserver {
namespace {

using Released = ReleasedCalls::Released;

void FillCallCollection(Call& call, Api::ApiResponseBase& reply) {
  for (const auto& release : call.Get<ReleasedCalls>().list) {
    reply.call_collection.list.Add(MakeShared<Released>(*release));
  }
}
REGISTER(RecordSource, Supply<FillCallCollection>())

/// One collection by `collection_id`, or several by `collection`; each must have been released.
void SelectCollection(CallOf<Api::CharacterSelectCollection>& call) {
  std::vector<int> ids;
  if (call.body.collection_id != 0) ids.push_back(call.body.collection_id);
  for (const auto& entry : call.body.collection) ids.push_back(entry.id);
  Require(!ids.empty(), "no collection named");
  auto& released = call.Get<ReleasedCalls>().list;
  for (const int id : ids) {
    const int index = released.FindIndex([&](const auto& row) { return row->collection_id == id; });
    Require(index >= 0, "the collection was not released");
    released.RemoveAt(index);
  }
}
REGISTER(Operation, Serve<SelectCollection>())

}  // namespace
}  // namespace devserver
