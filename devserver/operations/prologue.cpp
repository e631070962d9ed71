// The start of a story part, which a new player's opening parts report as they begin.
#include "devserver/api/operation.h"
#include "devserver/player/quest_progress.h"
#include "net/api/quest.h"

namespace devserver {
namespace {

bool IsStoryPart(Call& call, int partId) {
  return call.master().master_quest.list.Any([&](auto& quest) {
    return quest->chapter.Any([&](auto& chapter) {
      return chapter->mode.Any([&](auto& mode) {
        return mode->part.Any([&](auto& part) { return part->id == partId; });
      });
    });
  });
}

/// A part may be begun again: after a restart its story plays from the beginning.
void BeginPart(CallOf<Api::QuestStartPart>& call) {
  Require(IsStoryPart(call, call.body.part_id), "no such part");
  call.Get<QuestProgress>().Play(call.body.part_id);
}
REGISTER(Operation, Serve<BeginPart>())

}  // namespace
}  // namespace devserver
