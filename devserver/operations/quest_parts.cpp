#include "devserver/api/operation.h"
#include "devserver/player/quest_progress.h"
#include "net/api/quest.h"

namespace devserver {
namespace {

using MasterPart = Response::MasterQuest::List::Chapter::Mode::Part;

Shared<MasterPart> FindPart(Call& call, int partId) {
  for (const auto& quest : call.master().master_quest.list) {
    for (const auto& chapter : quest->chapter) {
      for (const auto& mode : chapter->mode) {
        if (auto part = mode->part.Find([&](auto& row) { return row->id == partId; })) return part;
      }
    }
  }
  throw Refusal("no such part");
}

// Where a part now stands, as the client resumes it.
void FillPartSave(Call& call, int partId, Response::PartSave& save) {
  const auto master = FindPart(call, partId);
  const QuestProgress::Part& progress = call.Get<QuestProgress>().Play(partId);
  save.id = partId;
  save.code = master->part_code;
  save.is_clear = progress.is_clear;
}

void StartPart(CallOf<Api::QuestStartPart>& call) {
  FindPart(call, call.body.part_id);
  call.Get<QuestProgress>().Play(call.body.part_id).play_count += 1;
  FillPartSave(call, call.body.part_id, *call.reply.part_save);
  call.KeepAsIs(call.reply.part_save, call.reply.battle_save);
}
REGISTER(Operation, Serve<StartPart>())

void RetireBattle(CallOf<Api::QuestRetireBattle>& call) {
  FillPartSave(call, call.body.part_id, *call.reply.part_save);
  call.reply.part_save->battle_status = ToInt(Response::PartSave::BattleStatus::END_LOSE);
  call.KeepAsIs(call.reply.part_save);
}
REGISTER(Operation, Serve<RetireBattle>())

}  // namespace
}  // namespace devserver
