// Playing a quest part: its start, the battle of a battle part, its end, and the items that
// unlock a part. The part save lets the client resume a part that a run left unfinished.
#include "devserver/api/operation.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/wallet.h"
#include "net/api/quest.h"

namespace devserver {
namespace {

using MasterPart = Response::MasterQuest::List::Chapter::Mode::Part;
using PartSave = Response::PartSave;
using ScenarioStatus = PartSave::ScenarioAndTouchStatus;
using BattleStatus = PartSave::BattleStatus;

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

Shared<Response::MasterBattleStage::List> StageOfPart(Call& call, int partId) {
  return call.master().master_battle_stage.list.Find([&](auto& row) { return row->id == partId; });
}

PartSave& SaveUnderWay(Call& call, int partId) {
  PartSave& save = call.Get<PlaySaves>().part;
  Require(save.id == partId, "that part is not under way");
  return save;
}

/// Every reply that names the part save carries it whole.
void ReplyWithSave(Call& call, const Shared<PartSave>& record) {
  *record = call.Get<PlaySaves>().part;
}

void StartPart(CallOf<Api::QuestStartPart>& call) {
  const int partId = call.body.part_id;
  const auto master = FindPart(call, partId);
  // A battle's AP is taken by its start (quest/startBattle), not here.
  const auto stage = StageOfPart(call, partId);
  QuestProgress::Part& progress = call.Get<QuestProgress>().Play(partId);
  // A part whose battle never began, its start refused or cut off, is started again as the same
  // play: the player must not lose a play of a limited part to a failed connection.
  const PartSave& underWay = call.Get<PlaySaves>().part;
  const bool battleNeverBegan =
      stage && underWay.id == partId && underWay.battle_status == ToInt(BattleStatus::BEGIN);
  if (!battleNeverBegan) progress.play_count += 1;
  PartSave save = PlaySaves::NoPart();
  save.id = partId;
  save.code = master->part_code;
  save.is_clear = progress.is_clear;
  for (const auto& scenario : master->scenario) {
    save.scenario.Add(MakeShared<PartSave::Scenario>(
        {.id = scenario->id, .status = ToInt(ScenarioStatus::BEGIN)}));
  }
  if (stage) save.battle_status = ToInt(BattleStatus::BEGIN);
  call.Get<PlaySaves>().ForgetPart();
  call.Get<PlaySaves>().part = save;
  ReplyWithSave(call, call.reply.part_save);
  call.KeepAsIs(call.reply.part_save);
}
REGISTER(Operation, Serve<StartPart>())

void RetireBattle(CallOf<Api::QuestRetireBattle>& call) {
  PartSave& save = SaveUnderWay(call, call.body.part_id);
  save.battle_status = ToInt(BattleStatus::END_LOSE);
  call.saleOccasions.insert(SaleType::GuerillaLose);
  ReplyWithSave(call, call.reply.part_save);
  call.KeepAsIs(call.reply.part_save);
}
REGISTER(Operation, Serve<RetireBattle>())

/// A part is cleared when its story has been read, or its battle won and the story after it
/// read. A lost battle never ends its part.
void EndPart(CallOf<Api::QuestEndPart>& call) {
  const int partId = call.body.part_id;
  FindPart(call, partId);
  PlaySaves& saves = call.Get<PlaySaves>();
  if (saves.part.id == partId) {
    Require(saves.part.battle_status != ToInt(BattleStatus::END_LOSE), "the battle was lost");
    Require(saves.part.battle_status != ToInt(BattleStatus::BEGIN) &&
                saves.part.battle_status != ToInt(BattleStatus::IN_PROGRESS),
            "the battle is not won yet");
    saves.ForgetPart();
  }
  auto& part = call.Get<QuestProgress>().Play(partId);
  part.is_clear = 1;
  call.reply.part_save->id = partId;
  call.reply.part_save->is_clear = 1;
  call.KeepAsIs(call.reply.part_save);
}
REGISTER(Operation, Serve<EndPart>())

/// Spends the items that a part asks for and opens it; the server checks the counts itself.
void OpenPart(CallOf<Api::QuestOpenPart>& call) {
  const auto master = FindPart(call, call.body.part_id);
  Require(!master->unlock_item.empty(), "the part opens by stars");
  QuestProgress::Part& progress = call.Get<QuestProgress>().Play(call.body.part_id);
  Require(progress.is_item_unlock == 0, "the part is open already");
  for (const auto& needed : master->unlock_item)
    Require(CountOf(call, needed->item_id) >= needed->count, "not enough items");
  for (const auto& needed : master->unlock_item) Spend(call, needed->item_id, needed->count);
  progress.is_item_unlock = 1;
}
REGISTER(Operation, Serve<OpenPart>())

/// What the stage of a battle part can give.
void GetBattleInfo(CallOf<Api::QuestGetBattleInfo>& call) {
  const auto stage = StageOfPart(call, call.body.part_id);
  Require(stage != nullptr, "the part has no battle");
  auto& reward = *call.reply.battle_stage->reward;
  for (const auto& row : stage->reward)
    reward.list.Add(
        MakeShared<Response::BattleStage::Reward::List>({row->type, row->no, row->item_id}));
  call.KeepAsIs(call.reply.battle_stage);
}
REGISTER(Operation, Serve<GetBattleInfo>())

/// The battle of the part under way, which the home's data carry for a resume.
void FillBattleSave(Call& call, Response::BattleSave& record) {
  if (call.Get<PlaySaves>().part.id != 0) record = call.Get<PlaySaves>().battle;
}
REGISTER(RecordSource, Supply<FillBattleSave>())

}  // namespace
}  // namespace devserver
