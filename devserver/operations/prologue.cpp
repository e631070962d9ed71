// The opening parts that a new player plays through: begun and ended, with the part's progress.
#include "devserver/api/operation.h"
#include "devserver/player/quest_progress.h"
#include "net/api/quest.h"

namespace devserver {
namespace {

bool IsPart(Call& call, int partId) {
  for (const auto& quest : call.master().master_quest.list) {
    for (const auto& chapter : quest->chapter) {
      for (const auto& mode : chapter->mode) {
        if (mode->part.Any([&](auto& part) { return part->id == partId; })) return true;
      }
    }
  }
  return false;
}

/// A part may be begun again: a restart plays it from its beginning.
void StartPart(CallOf<Api::QuestStartPart>& call) {
  Require(IsPart(call, call.body.part_id), "no such part");
  call.Get<QuestProgress>().Play(call.body.part_id);
}
REGISTER(Operation, Serve<StartPart>())

void EndPart(CallOf<Api::QuestEndPart>& call) {
  Require(IsPart(call, call.body.part_id), "no such part");
  call.Get<QuestProgress>().Play(call.body.part_id).is_clear = 1;
}
REGISTER(Operation, Serve<EndPart>())

}  // namespace
}  // namespace devserver
