// The dance battle's report: the outcome, the stars of the part, what a won battle earns and the
// tips of a lost one.
#include "devserver/api/operation.h"
#include "devserver/player/cards.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/profile.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/touch_visits.h"
#include "devserver/player/tutorials.h"
#include "devserver/player/wallet.h"
#include "net/api/quest.h"
#include "net/enums/event.h"
#include "net/records/event.h"

namespace devserver {
namespace {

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

/// The event whose quest holds the part; 0 for a part of the main story.
int EventOfPart(Call& call, int partId) {
  for (const auto& quest : call.master().master_quest.list)
    for (const auto& chapter : quest->chapter)
      for (const auto& mode : chapter->mode)
        if (mode->Get(partId)) return quest->event_id;
  return 0;
}

/// A battle of an event pays only while the event runs, first held or run again.
bool Pays(Call& call, int partId) {
  const int eventId = EventOfPart(call, partId);
  if (eventId == 0) return true;
  Response::ReleaseEvent released;
  FillRecord(call, typeid(Response::ReleaseEvent), &released);
  const auto event = released.list.Find([&](auto& row) { return row && row->id == eventId; });
  return event && (event->status == ToInt(EventStatus::Release) ||
                   event->status == ToInt(EventStatus::RevivalRelease));
}

/// The battle of the first run: its report comes while the first-run tutorial is under way.
bool IsFirstRunBattle(Call& call) {
  return call.Get<Tutorials>().StepOf(TutorialType::Prologue) < SampleAccount::kPrologueEnd;
}

/// What a won battle earns, granted: RP, experience for each card it was danced with, and the
/// stage's rewards.
void Pay(Call& call, const BattleStage& stage, const std::vector<int>& dancedCards,
         Response::BattleResult::List& row) {
  const int rp = stage.cost_ap * kBattleRpPerAp;
  row.reward_rp_vip = call.Get<Profile>().user.is_vip != 0 ? rp * kBattleVipRpPercent / 100 : 0;
  row.reward_rp = rp + row.reward_rp_vip;
  row.reward_exp = stage.cost_ap * kBattleExpPerAp;
  GainRp(call, row.reward_rp);
  const Cards& cards = call.Get<Cards>();
  for (const int cardId : dancedCards)
    if (const auto card = cards.Find(cardId)) GainCardExp(call, *card, row.reward_exp);
  for (const auto& reward : stage.reward) {
    const bool known = call.master().master_item.list.Any(
        [&](auto& item) { return item->item_id == reward->item_id; });
    if (!known) continue;
    const bool huntPoints = call.master().master_event_item.list.Any(
        [&](auto& link) { return link->item_id == reward->item_id; });
    const int count = huntPoints ? stage.cost_ap * kHuntPointsPerAp : 1;
    Grant(call, reward->item_id, count);
    row.reward.Add(MakeShared<Response::BattleResult::List::Reward>({reward->item_id, count, 0}));
  }
}

void AddLossTips(Call& call, Response::BattleResult& result) {
  for (const LossTip& tip : call.Table<LossTip>("battle_tips"))
    result.tips.Add(MakeShared<Response::BattleResult::Tips>({tip.message, tip.target_type, 0}));
}

/// Only the battle under way is reported, once: a battle that never began, whose AP was never
/// taken, or one reported already earns nothing.
void EndBattle(CallOf<Api::QuestEndBattle>& call) {
  const auto& body = call.body;
  const auto stage = StageOf(call, body.part_id);
  Require(body.result_type == kWon || body.result_type == kLost, "no such result");
  Require(body.star >= 0 && body.star <= kMostRhythmStars, "no such number of stars");
  const int stars = std::min(body.star, kMostStars);
  Require(body.score >= 0, "a score below 0");
  PlaySaves& saves = call.Get<PlaySaves>();
  Require(saves.IsBattleUnderWay(body.part_id), "no battle of that part under way");
  call.Get<BattleRecords>().rows.Add(MakeShared<BattleRecords::Row>(
      {body.part_id, body.result_type, body.star, body.score, body.chain_count, body.battle_cut}));
  QuestProgress::Part& progress = call.Get<QuestProgress>().Play(body.part_id);
  const bool won = body.result_type == kWon;
  if (won) progress.star = std::max(progress.star, stars);
  const std::vector<int> dancedCards = saves.battleCards;
  // The part under way keeps its stories, which the client's next steps read.
  saves.EndBattle(body.part_id, won);
  OfferVisitAfterBattle(call, won, body.is_suggestion == 1);
  auto& save = *call.reply.part_save;
  save = saves.part;
  // The first run goes on from the battle's lesson visit to the home and the next part's story,
  // and never ends this part on its own: the won battle ends it here.
  if (won && IsFirstRunBattle(call)) {
    progress.is_clear = 1;
    saves.ForgetPart();
  }
  save.is_clear = progress.is_clear;
  const auto result = MakeShared<Response::BattleResult>();
  result->id = body.part_id;
  if (won) {
    const auto row = MakeShared<Response::BattleResult::List>();
    row->star = stars;
    row->hunt_boost_rate = kNoHuntBoost;
    if (Pays(call, body.part_id)) Pay(call, *stage, dancedCards, *row);
    result->list.Add(row);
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
