// The dance battle's start and report.
#include "devserver/api/operation.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/touch_visits.h"
#include "net/api/quest.h"

namespace devserver {
namespace {

using BattleStatus = Response::PartSave::BattleStatus;

constexpr int kWon = 1;
constexpr int kLost = 2;
constexpr int kMostStars = 3;
constexpr std::string_view kLossTip =
    "Cards whose attribute matches the stage dance with more power.";

/// Every battle reported, the latest last.
struct BattleRecords {
  static constexpr std::string_view kDocument = "battle_records";
  struct Row {
    int part_id = 0;
    int result_type = 0;
    int star = 0;
    int score = 0;
    int chain_count = 0;
    int battle_cut = 0;
    FIELDS(Row, part_id, result_type, star, score, chain_count, battle_cut)
  };
  Array<Shared<Row>> rows;
  FIELDS(BattleRecords, rows)
};

Shared<Response::MasterBattleStage::List> StageOf(Call& call, int partId) {
  const auto stage = call.master().master_battle_stage.list.Find(
      [&](auto& row) { return row && row->id == partId; });
  if (!stage) throw Refusal("no battle for that part");
  return stage;
}

void EndBattle(CallOf<Api::QuestEndBattle>& call) {
  const auto& body = call.body;
  StageOf(call, body.part_id);
  Require(body.result_type == kWon || body.result_type == kLost, "no such result");
  Require(body.star >= 0 && body.star <= kMostStars, "no such number of stars");
  Require(body.score >= 0, "a score below 0");
  call.Get<BattleRecords>().rows.Add(MakeShared<BattleRecords::Row>(
      {body.part_id, body.result_type, body.star, body.score, body.chain_count, body.battle_cut}));
  QuestProgress::Part& progress = call.Get<QuestProgress>().Play(body.part_id);
  const bool won = body.result_type == kWon;
  if (won) progress.star = std::max(progress.star, body.star);
  // The part under way keeps its stories, which the client's next steps read.
  PlaySaves& saves = call.Get<PlaySaves>();
  saves.EndBattle(body.part_id, won);
  OfferVisitAfterBattle(call, won, body.is_suggestion == 1);
  auto& save = *call.reply.part_save;
  if (saves.part.id == body.part_id) save = saves.part;
  save.id = body.part_id;
  save.is_clear = progress.is_clear;
  save.battle_status = ToInt(won ? BattleStatus::END_WIN : BattleStatus::END_LOSE);
  const auto result = MakeShared<Response::BattleResult>();
  result->id = body.part_id;
  const auto row = MakeShared<Response::BattleResult::List>();
  row->star = won ? body.star : 0;
  result->list.Add(row);
  if (!won)
    result->tips.Add(MakeShared<Response::BattleResult::Tips>({.message = std::string(kLossTip)}));
  call.reply.battle_result = result;
  call.KeepAsIs(call.reply.part_save, call.reply.battle_result);
}
REGISTER(Operation, Serve<EndBattle>())

}  // namespace
}  // namespace devserver
