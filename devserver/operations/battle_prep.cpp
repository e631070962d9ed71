// The battle preparation's operations: the start of a battle (its report is the battle's), the
// teams, the quick clear and the buying back of plays, for currency, items or an advert. The
// server alone checks AP, cards and play counts.
#include "devserver/api/operation.h"
#include "devserver/player/adverts.h"
#include "devserver/player/cards.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/profile.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/teams.h"
#include "devserver/player/wallet.h"
#include "net/api/quest.h"

namespace devserver {
namespace {

using QuestMode = Response::MasterQuest::List::Chapter::Mode;
using Stage = Response::MasterBattleStage::List;

constexpr int kQuickClearStars = 2;
constexpr int kMaxQuickClears = 5;
constexpr int kRpPerAp = 10;
constexpr int kVipRpPercent = 20;
constexpr int kPlaysPerRecoveryItem = 3;
constexpr int kTeamNameLimit = 20;

Shared<QuestMode> ModeOf(Call& call, int partId) {
  for (const auto& quest : call.master().master_quest.list)
    for (const auto& chapter : quest->chapter)
      for (const auto& mode : chapter->mode)
        if (mode->Get(partId)) return mode;
  return nullptr;
}

// The server reads the master tables' rows itself: it links none of the client's lookups.
Shared<Stage> FindBattleStage(Call& call, int partId) {
  return call.master().master_battle_stage.list.Find(
      [&](const auto& stage) { return stage->id == partId; });
}

Shared<Stage> BattleStageOf(Call& call, int partId) {
  const auto stage = FindBattleStage(call, partId);
  Require(stage && ModeOf(call, partId), "no such battle");
  return stage;
}

int PlaysLeft(const QuestMode& mode, const QuestProgress::Part& part) {
  return std::max(0, mode.limit_count - part.play_count) + part.add_play_count;
}

template <class Slots>
void RequireOwned(Call& call, const Slots& slots) {
  const Cards& cards = call.Get<Cards>();
  for (const auto& slot : slots)
    Require(slot.card_id <= 0 || cards.Find(slot.card_id), "a card the player does not have");
}

void RequireTeam(Call& call, const Api::QuestSetTeam::Team& team) {
  Require(team.chara_card.size() <= Teams::kSlots && team.memory_card.size() <= Teams::kSlots,
          "too many slots");
  RequireOwned(call, team.chara_card);
  RequireOwned(call, team.memory_card);
}

// The slots of a team row from the numbered slots of a body; missing slots are empty.
Array<Shared<Response::IdRow>> SlotsOf(const std::vector<Api::TeamSlot>& slots) {
  Array<Shared<Response::IdRow>> rows;
  for (int no = 1; no <= Teams::kSlots; ++no) {
    const auto slot = std::ranges::find(slots, no, &Api::TeamSlot::no);
    rows.Add(MakeShared<Response::IdRow>(
        {slot != slots.end() && slot->card_id > 0 ? slot->card_id : 0}));
  }
  return rows;
}

/// The cards a battle is danced with: the recommended team's as the start names them, else those
/// of the player's team of that number. Each once.
std::vector<int> DancedCards(Call& call, const Api::QuestStartBattle::PostData& body) {
  std::vector<int> cards;
  const auto add = [&cards](int cardId) {
    if (cardId > 0 && std::ranges::find(cards, cardId) == cards.end()) cards.push_back(cardId);
  };
  if (body.team_no == 0) {
    for (const auto* slots : {&body.team[0].chara_card, &body.team[0].memory_card})
      for (const auto& slot : *slots) add(slot.card_id);
    return cards;
  }
  const auto team =
      call.Get<Teams>().list.Find([&](auto& row) { return row && row->no == body.team_no; });
  if (!team) return cards;
  for (const auto* slots : {&team->chara_id_list, &team->memory_id_list})
    for (const auto& slot : *slots)
      if (slot) add(slot->id);
  return cards;
}

/// Only the battle of the part just started can begin, once: its report is paid only for a battle
/// whose AP was taken.
void StartBattle(CallOf<Api::QuestStartBattle>& call) {
  const Api::QuestStartBattle::PostData& body = call.body;
  const auto stage = BattleStageOf(call, body.part_id);
  Require(call.Get<PlaySaves>().IsBattleAhead(body.part_id), "that part's battle is not ahead");
  Require(body.team_no >= 0 && body.team_no <= Teams::kCount, "no such team");
  Require(body.team_no != 0 || body.team.size() == 1, "the recommended team is missing");
  for (const auto& team : body.team) RequireTeam(call, team);
  for (const auto& item : body.item) {
    Require(item.count == 1, "one of each support item");
    Spend(call, item.item_id, item.count);
  }
  Require(CountOf(call, kApItemId) >= stage->cost_ap, "not enough AP");
  Spend(call, kApItemId, stage->cost_ap);
  Require(body.battle_cut == 0, "this battle cannot be skipped");
  // The part's save names the battle, so that a battle left unfinished can be resumed.
  Response::BattleSave started;
  started.id = body.part_id;
  started.team_no = body.team_no;
  for (const auto& item : body.item)
    started.used_item.Add(MakeShared<Response::BattleSave::UsedItem>({item.item_id, item.count}));
  call.Get<PlaySaves>().BeginBattle(started, DancedCards(call, body));
}
REGISTER(Operation, Serve<StartBattle>())

void SetTeam(CallOf<Api::QuestSetTeam>& call) {
  auto& teams = call.Get<Teams>().list;
  for (const auto& team : call.body.team) {
    RequireTeam(call, team);
    Require(Utf16Length(team.title) <= kTeamNameLimit, "the name is too long");
    Require(IsAcceptableText(team.title, false), "the name is not acceptable");
    const auto row = teams.Find([&](auto& stored) { return stored->no == team.team_no; });
    Require(static_cast<bool>(row), "no such team");
    row->name = team.title;
    row->chara_id_list = SlotsOf(team.chara_card);
    row->memory_id_list = SlotsOf(team.memory_card);
  }
}
REGISTER(Operation, Serve<SetTeam>())

// Experience of one clear; the subscriber's share comes on top.
Shared<Response::BattleResult::List> ClearOnce(Call& call, const Stage& stage, bool isVip) {
  auto result = MakeShared<Response::BattleResult::List>();
  result->star = kQuickClearStars;
  const int rp = stage.cost_ap * kRpPerAp;
  result->reward_rp_vip = isVip ? rp * kVipRpPercent / 100 : 0;
  result->reward_rp = rp + result->reward_rp_vip;
  for (const auto& reward : stage.reward) {
    result->reward.Add(MakeShared<Response::BattleResult::List::Reward>({reward->item_id, 1, 0}));
    Grant(call, reward->item_id, 1);
  }
  return result;
}

void QuickBattle(CallOf<Api::QuestQuickBattle>& call) {
  const int partId = call.body.part_id;
  const int count = call.body.count;
  const auto stage = BattleStageOf(call, partId);
  const auto mode = ModeOf(call, partId);
  QuestProgress::Part& part = call.Get<QuestProgress>().Play(partId);
  Require(part.star >= kQuickClearStars, "the part is not cleared well enough");
  Require(count >= 1 && count <= kMaxQuickClears, "a count out of range");
  if (mode->limit_count > 0) Require(PlaysLeft(*mode, part) >= count, "no plays left");
  Require(CountOf(call, kApItemId) >= stage->cost_ap * count, "not enough AP");
  Spend(call, kApItemId, stage->cost_ap * count);
  const bool isVip = call.Get<Profile>().user.is_vip != 0;
  for (int clear = 0; clear < count; ++clear) {
    const auto result = ClearOnce(call, *stage, isVip);
    GainRp(call, result->reward_rp);
    call.reply.battle_result->list.Add(result);
  }
  // Plays beyond the limit use the bought ones.
  for (int clear = 0; clear < count; ++clear) {
    if (mode->limit_count > 0 && part.play_count >= mode->limit_count && part.add_play_count > 0)
      --part.add_play_count;
    else
      ++part.play_count;
  }
  NoteApShortage(call, stage->cost_ap);
  call.reply.battle_result->id = partId;
  call.KeepAsIs(call.reply.battle_result);
}
REGISTER(Operation, Serve<QuickBattle>())

/// One advert brings back the plays of a part that has none left, as many as the setting says or
/// else the limit, while today's allowance lasts.
void WatchPlaysAdvert(Call& call, const QuestMode& mode, QuestProgress::Part& part, int quantity) {
  Require(quantity == 1, "one advert at a time");
  Require(PlaysLeft(mode, part) == 0, "the part has plays left");
  Adverts& adverts = Adverts::Today(call);
  Require(adverts.battle_count > 0, "no play adverts left today");
  --adverts.battle_count;
  const int plays = ServerSettingValue(call, ServerSettingType::PlayCountByAd);
  part.add_play_count += plays > 0 ? plays : mode.limit_count;
}

void ResetBattleCount(CallOf<Api::QuestResetBattleCount>& call) {
  const int partId = call.body.part_id;
  const int quantity = call.body.quantity;
  const auto mode = ModeOf(call, partId);
  Require(mode && mode->limit_count > 0, "the part has no play limit");
  Require(quantity >= 1, "a count out of range");
  QuestProgress::Part& part = call.Get<QuestProgress>().Play(partId);
  const auto costType = static_cast<ResetCostType>(call.body.reset_cost_type);
  if (costType == ResetCostType::BattleRecovery) {
    Spend(call, ItemType::BattleRecovery, quantity);
    part.add_play_count += kPlaysPerRecoveryItem * quantity;
  } else if (costType == ResetCostType::Ad) {
    WatchPlaysAdvert(call, *mode, part, quantity);
  } else {
    Require(costType == ResetCostType::Hc, "no such price");
    const int price = ServerSettingValue(call, ServerSettingType::BattleResetHc);
    Require(price > 0, "no price for a reset");
    const int64_t cost = int64_t{price} * quantity;
    Require(cost <= std::numeric_limits<int>::max(), "a count out of range");
    Spend(call, ItemType::NoctaCard, static_cast<int>(cost));
    part.add_play_count += mode->limit_count * quantity;
  }
  auto& result = *call.reply.part_result->part;
  result = {part.id, part.is_play, part.is_clear, part.play_count, part.star, part.add_play_count};
  call.KeepAsIs(call.reply.part_result);
}
REGISTER(Operation, Serve<ResetBattleCount>())

// A veteran has won the battles of the parts behind them with all their stars, so that they can
// clear those battles quickly.
void SeedBattleStars(Call& call) {
  constexpr int kAllStars = 3;
  if (!call.sample.isVeteran) return;
  for (const auto& part : call.Get<QuestProgress>().parts) {
    if (part->is_clear == 0 || !FindBattleStage(call, part->id)) continue;
    part->is_play = 1;
    part->star = kAllStars;
  }
}
REGISTER(Seed, SeedBattleStars)

// Every team starts with a name the player can change.
void SeedTeamNames(Call& call) {
  for (const auto& team : call.Get<Teams>().list)
    if (team->name.empty()) team->name = fmt::format("Team {}", team->no);
}
REGISTER(Seed, SeedTeamNames, 1)

}  // namespace
}  // namespace devserver
