// The story calls that the server releases to the player: every reply announces those not yet
// taken, and the home takes them with "character/selectCollection".
#include "devserver/operations/home_calls.h"

#include "devserver/api/operation.h"
#include "devserver/player/collections.h"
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

/// One collection by `collection_id`, or several by `collection`; each must have been released,
/// or be an item that the player owns, which is then seen (the dress-up app's new marks).
void SelectCollection(CallOf<Api::CharacterSelectCollection>& call) {
  std::vector<int> ids;
  if (call.body.collection_id != 0) ids.push_back(call.body.collection_id);
  if (call.body.collection) {
    for (const auto& entry : *call.body.collection) ids.push_back(entry.id);
  }
  Require(!ids.empty(), "no collection named");
  auto& released = call.Get<ReleasedCalls>().list;
  for (const int id : ids) {
    const int index = released.FindIndex([&](const auto& row) { return row->collection_id == id; });
    if (index >= 0) {
      released.RemoveAt(index);
      continue;
    }
    const auto owned = call.Get<Collections>().Find(id);
    Require(static_cast<bool>(owned), "the collection was not released");
    owned->isSeen = true;
  }
}
REGISTER(Operation, Serve<SelectCollection>())

}  // namespace
}  // namespace devserver
