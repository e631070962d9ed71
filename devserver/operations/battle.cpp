// The dance battle's report: the outcome, the stars of the part, what a won battle earns and the
// tips of a lost one.
#include "devserver/api/operation.h"
#include "devserver/player/cards.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/profile.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/teams.h"
#include "devserver/player/touch_visits.h"
#include "devserver/player/wallet.h"
#include "net/api/quest.h"

namespace devserver {
namespace {

using BattleStatus = Response::PartSave::BattleStatus;
using BattleStage = Response::MasterBattleStage::List;

constexpr int kWon = 1;
constexpr int kLost = 2;
constexpr int kMostStars = 3;
/// The rhythm game reports its rank, D to S, as 1 to 5 stars; the map shows at most three.
constexpr int kMostRhythmStars = 5;
/// What a won battle earns for each AP it cost: RP for the player, experience for each card.
constexpr int kBattleRpPerAp = 10;
constexpr int kBattleExpPerAp = 20;
constexpr int kBattleVipRpPercent = 20;
constexpr int kNoHuntBoost = 100;
/// The points of an event's hunt that a won battle of its map earns for each AP it cost.
constexpr int kHuntPointsPerAp = 10;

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

/// A tip of the server's own for a lost battle, and where its button leads.
struct LossTip {
  std::string message;
  int target_type = 0;
  FIELDS(LossTip, message, target_type)
};

Shared<BattleStage> StageOf(Call& call, int partId) {
  const auto stage = call.master().master_battle_stage.list.Find(
      [&](auto& row) { return row && row->id == partId; });
  if (!stage) throw Refusal("no battle for that part");
  return stage;
}

/// The cards of the team the battle was danced with; none for the recommended team, which the
/// server keeps no record of.
std::vector<Shared<Response::OwnedCard>> TeamCards(Call& call, int teamNo) {
  std::vector<Shared<Response::OwnedCard>> owned;
  const auto team =
      call.Get<Teams>().list.Find([&](auto& row) { return row && row->no == teamNo; });
  if (!team) return owned;
  const Cards& cards = call.Get<Cards>();
  for (const auto* slots : {&team->chara_id_list, &team->memory_id_list})
    for (const auto& slot : *slots)
      if (const auto card = slot ? cards.Find(slot->id) : nullptr) owned.push_back(card);
  return owned;
}

Shared<Response::BattleResult::List> WinRewards(Call& call, const BattleStage& stage, int star,
                                                int teamNo) {
  const auto row = MakeShared<Response::BattleResult::List>();
  row->star = star;
  row->hunt_boost_rate = kNoHuntBoost;
  const int rp = stage.cost_ap * kBattleRpPerAp;
  row->reward_rp_vip = call.Get<Profile>().user.is_vip != 0 ? rp * kBattleVipRpPercent / 100 : 0;
  row->reward_rp = rp + row->reward_rp_vip;
  row->reward_exp = stage.cost_ap * kBattleExpPerAp;
  GainRp(call, row->reward_rp);
  for (const auto& card : TeamCards(call, teamNo)) GainCardExp(call, *card, row->reward_exp);
  for (const auto& reward : stage.reward) {
    const bool known = call.master().master_item.list.Any(
        [&](auto& item) { return item->item_id == reward->item_id; });
    if (!known) continue;
    const bool huntPoints = call.master().master_event_item.list.Any(
        [&](auto& link) { return link->item_id == reward->item_id; });
    const int count = huntPoints ? stage.cost_ap * kHuntPointsPerAp : 1;
    Grant(call, reward->item_id, count);
    row->reward.Add(MakeShared<Response::BattleResult::List::Reward>({reward->item_id, count, 0}));
  }
  return row;
}

void AddLossTips(Call& call, Response::BattleResult& result) {
  for (const LossTip& tip : call.Table<LossTip>("battle_tips"))
    result.tips.Add(MakeShared<Response::BattleResult::Tips>({tip.message, tip.target_type, 0}));
}

void EndBattle(CallOf<Api::QuestEndBattle>& call) {
  const auto& body = call.body;
  const auto stage = StageOf(call, body.part_id);
  Require(body.result_type == kWon || body.result_type == kLost, "no such result");
  Require(body.star >= 0 && body.star <= kMostRhythmStars, "no such number of stars");
  const int stars = std::min(body.star, kMostStars);
  Require(body.score >= 0, "a score below 0");
  call.Get<BattleRecords>().rows.Add(MakeShared<BattleRecords::Row>(
      {body.part_id, body.result_type, body.star, body.score, body.chain_count, body.battle_cut}));
  QuestProgress::Part& progress = call.Get<QuestProgress>().Play(body.part_id);
  const bool won = body.result_type == kWon;
  if (won) progress.star = std::max(progress.star, stars);
  // The part under way keeps its stories, which the client's next steps read.
  PlaySaves& saves = call.Get<PlaySaves>();
  const int teamNo = saves.battle.team_no;
  saves.EndBattle(body.part_id, won);
  OfferVisitAfterBattle(call, won, body.is_suggestion == 1);
  auto& save = *call.reply.part_save;
  if (saves.part.id == body.part_id) save = saves.part;
  save.id = body.part_id;
  save.is_clear = progress.is_clear;
  save.battle_status = ToInt(won ? BattleStatus::END_WIN : BattleStatus::END_LOSE);
  const auto result = MakeShared<Response::BattleResult>();
  result->id = body.part_id;
  if (won) {
    result->list.Add(WinRewards(call, *stage, stars, teamNo));
  } else {
    result->list.Add(MakeShared<Response::BattleResult::List>());
    AddLossTips(call, *result);
    call.saleOccasions.insert(SaleType::GuerillaLose);
  }
  NoteApShortage(call, stage->cost_ap);
  call.reply.battle_result = result;
  call.KeepAsIs(call.reply.part_save, call.reply.battle_result);
}
REGISTER(Operation, Serve<EndBattle>())

}  // namespace
}  // namespace devserver
