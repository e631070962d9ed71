/*
 * Keeps the player's teams in one global store and works out how strongly the coming battle scales
 * a card. SetTeam fills the store from the server's record, while GetRecommended builds a team
 * from the player's cards and keeps it beside the list. The rate methods end in RateOf, which
 * reads the battle-type master by sin rank; MagnificationAppealBySin picks the main, sub or other
 * rate by comparing a sin with battle(). The battle context therefore has to be filled before
 * rates are asked for, or they follow whatever sins it held before.
 */
#include "data/teams/team_data_manager.h"

#include <fmt/format.h>

#include "data/cards/card_data_manager.h"
#include "data/cards/sins.h"
#include "data/store_support.h"
#include "data/teams/select_data.h"

namespace TAVRO::Data {

namespace {

using BattleTypeRow = Response::MasterBattleType::List;

struct TeamStore {
  KeyedList<TeamData> teams;
  Shared<TeamData> recommended;
  int maxTeamNum = 0;
  BattleContext battle;
};

TeamStore& Teams() { return Global<TeamStore>(); }

// Makes a separate slot object for each id, in order, so teams built from one id list do not share
// slots.
template <class Slot>
void FillSlots(Array<Shared<Slot>>& slots, const std::vector<int>& cardIds) {
  for (int cardId : cardIds) {
    slots.Add(MakeShared<Slot>());
    slots.back()->id = cardId;
  }
}

Shared<TeamData> MakeTeam(int no, std::string name, const std::vector<int>& charas,
                          const std::vector<int>& memories) {
  auto row = MakeShared<Response::Team::List>();
  row->no = no;
  row->name = std::move(name);
  FillSlots(row->chara_id_list, charas);
  FillSlots(row->memory_id_list, memories);
  return MakeShared<TeamData>(row);
}

// Turns a master percentage into a factor: 150 gives 1.5. A rank without a row gives 1, so it
// neither raises nor lowers a card.
float RateOf(int sinRank, int BattleTypeRow::*percent) {
  const auto row = CurrentMaster().GetBattleType(sinRank);
  return row ? static_cast<float>((*row).*percent) * 0.01f : 1.0f;
}

/// A chain's cards lie last place first: slot k takes the k-th from the end, 0 past the start.
std::vector<int> SlotsOf(const std::vector<int>& chain) {
  // {30, 10} becomes {10, 30, 0}: the result has kSlotCount entries however short the chain is.
  std::vector<int> slots;
  for (int k = 0; k < TeamData::kSlotCount; ++k) {
    const auto at = std::ssize(chain) - 1 - k;
    slots.push_back(at >= 0 ? chain[at] : 0);
  }
  return slots;
}

/// Looked up on each call: rows kept from an earlier call would be those of the old master data
/// after a reload, and isNewLogic and BoostSin would go on judging by the old table's sin ranks.
Rows<BattleTypeRow> BattleTypeList() {
  const int type = Teams().battle.battleType;
  // Type 0 matches no row, so without a battle type the list is empty and isNewLogic is false.
  return FilterRows(CurrentMaster().master_battle_type.list,
                    [&](const auto& row) { return type != 0 && row.id == type; });
}

}  // namespace

RESET_ON_RESTART(TeamData, TeamDataManager::Clear)

void TeamDataManager::SetTeam(const Response::Team& team_list) {
  if (team_list.list.IsNull()) return;
  TeamStore& store = Teams();
  const std::vector<int> emptySlots(TeamData::kSlotCount, -1);
  // Gaps are filled before the record's rows go in. With an empty store, max_no 3 and one row for
  // team 2, teams 1 to 3 are first added empty and then the row replaces team 2. A team already
  // held is not emptied here.
  for (int no = 1; no <= team_list.max_no; ++no) {
    if (!store.teams.Find(no))
      store.teams.Put(no, MakeTeam(no, fmt::format("Unit{}", no), emptySlots, emptySlots));
  }
  for (const auto& team : WrapRows<TeamData>(team_list.list)) {
    // Number 0 stays out of the list, so loops over teamList do not meet the recommended team.
    if (team->team->no == RecommendedTeamNo) {
      store.recommended = team;
    } else {
      store.teams.Put(team->team->no, team);
    }
  }
  store.maxTeamNum = team_list.max_no;
}

const Rows<TeamData>& TeamDataManager::teamList() { return Teams().teams.All(); }
int TeamDataManager::maxTeamNum() { return Teams().maxTeamNum; }
Shared<TeamData>& TeamDataManager::saveRecommendedTeam() { return Teams().recommended; }
BattleContext& TeamDataManager::battle() { return Teams().battle; }

Shared<TeamData> TeamDataManager::GetRecommended(int centerCharaId) {
  constexpr auto kByRarity = CardDataManager::CardSortType::rare;
  selectData charas;
  charas.Init(TeamData::kSlotCount, 1);
  for (const auto& card : CardDataManager::GetCharaCardList(kByRarity, true, {}, {}, false)) {
    charas.Set(card->row().card_id, card->totalParam_useTeamDataSin(),
               card->master_charaCard()->chara_id, centerCharaId);
  }
  selectData memories;
  memories.Init(TeamData::kSlotCount, 1);
  for (const auto& card : CardDataManager::GetMemoryCardList(kByRarity, true, {}, {}, false)) {
    memories.Set(card->row().card_id, card->totalParam_useTeamDataSin(), 0, 0);
  }
  // Storing and returning are one step, so the result replaces a recommended team that the server
  // sent.
  return saveRecommendedTeam() =
             MakeTeam(RecommendedTeamNo, "", SlotsOf(charas.GetNoList(centerCharaId != 0)),
                      SlotsOf(memories.GetNoList(false)));
}

void TeamDataManager::Clear() { Teams().teams.Clear(); }

void TeamDataManager::Reset() {
  for (const auto& team : teamList()) team->Reset();
}

float TeamDataManager::MagnificationAppealBySin(int sin, int type) {
  // The main sin is tested first, so a sin that is also listed as a sub sin gets the main rate.
  if (sin == battle().mainSin) return mainValue(type);
  return Contains(battle().subSin, sin) ? subValue(type) : otherValue(type);
}

bool TeamDataManager::IsMatchSin(int sin) {
  return sin == battle().mainSin || Contains(battle().subSin, sin);
}

bool TeamDataManager::isNewLogic() {
  return std::ranges::any_of(BattleTypeList(),
                             [](const auto& row) { return row->sin_rank_id > 0; });
}

bool TeamDataManager::IsBoost(const CardData& card, int sin) {
  // The list test keeps values that are no sin away from the rank lookup. A rate of exactly 1 is
  // no boost, which covers ranks without master data too.
  return Contains(kAllSins, sin) &&
         MagnificationAppealBySin(sin, Sins::Rank(card.master(), sin)) > 1;
}

int TeamDataManager::BoostSin(const Shared<CardData>& card) {
  if (!card) return 0;
  const auto types = BattleTypeList();
  // For a ranked battle type, a sin in which the card has rank 0 is passed over below; otherwise
  // rank 0 is looked up like any other.
  const bool needsRank = !types.empty() && types.front()->sin_rank_id != 0;
  int best = 0;
  // Starting at 1 with a strict comparison keeps a neutral rate from winning. For rates 1, 1.5 and
  // 1.5 the second sin is returned, as a tie keeps the earlier one.
  float bestRate = 1;
  for (int sin : kAllSins) {
    const int rank = Sins::Rank(card->master(), sin);
    if (rank == 0 && needsRank) continue;
    if (const float rate = MagnificationAppealBySin(sin, rank); rate > bestRate) {
      best = sin;
      bestRate = rate;
    }
  }
  return best;
}

float TeamDataManager::mainValue(int typeId) { return RateOf(typeId, &BattleTypeRow::main_rate); }
float TeamDataManager::subValue(int typeId) { return RateOf(typeId, &BattleTypeRow::sub_rate); }
float TeamDataManager::otherValue(int typeId) { return RateOf(typeId, &BattleTypeRow::other_rate); }

float TeamDataManager::main_sub_AverageValue(int typeId) {
  return (mainValue(typeId) + subValue(typeId)) / 2;
}

}  // namespace TAVRO::Data
