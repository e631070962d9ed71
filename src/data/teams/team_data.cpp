/*
 * Turns a team's card ids into cards and works out the power of each slot. The card lists are
 * built on first use, from the player's own cards or from the stage's enemy entries, and are then
 * cached, as are the compacted list and the powers derived from them. After the team or the enemy
 * lists change, Reset has to be called, or the cached results stay in use.
 */
#include "data/teams/team_data.h"

#include <numeric>

#include "data/cards/card_data_manager.h"
#include "data/cards/sins.h"
#include "data/teams/team_data_manager.h"

namespace TAVRO::Data {

namespace {

template <class Card, class Slots, class ViewOf>
Rows<Card> SlotViews(const Slots& slots, ViewOf viewOf) {
  Rows<Card> views;
  // An empty slot becomes null instead of being skipped, so that an index in the result is still
  // the slot's number.
  for (const auto& slot : slots) views.push_back(slot ? viewOf(*slot) : nullptr);
  return views;
}

template <class Card, class Slots>
Rows<Card> OwnedViews(const Slots& slots, Shared<Card> (*find)(int)) {
  return SlotViews<Card>(slots, [&](const auto& slot) { return find(slot.id); });
}

/// A card of the stage's enemy has the entry's card and skill level, and the parameters of the
/// entry's level.
template <class Card, class Row, class Slots, class MasterOf>
Rows<Card> EnemyViews(const Slots& slots, MasterOf masterOf) {
  if (!slots) return {};
  return SlotViews<Card>(slots->list, [&](const auto& slot) -> Shared<Card> {
    if (slot.card_id == 0) return nullptr;
    auto row = MakeShared<Row>();
    row->card_id = slot.card_id;
    row->skill_level = slot.skill_level;
    auto card = MakeShared<Card>(row);
    // The master row is reached through the card, so the card has to be built first. An id without
    // master data ends up as an empty slot, and no level parameters are asked of it.
    if (!std::invoke(masterOf, *card)) return nullptr;
    for (int sin : kAllSins) Sins::SetParam(*row, sin, card->GetLevelParam(sin, slot.level));
    return card;
  });
}

template <class Card>
int SumOfSin(const Rows<Card>& cards, int sin, bool scaled) {
  int sum = 0;
  for (const auto& card : cards) {
    // Scaled takes the card's value in battle, otherwise the plain value in its row; empty slots
    // add nothing.
    if (card) sum += scaled ? card->ParamInBattle(sin) : Sins::Param(card->row(), sin);
  }
  return sum;
}

}  // namespace

void TeamData::Set(EnemyCharas charas, EnemyMemories memories) {
  charaIdList = std::move(charas);
  memoryIdList = std::move(memories);
}

Rows<CharaCardData>& TeamData::chara() {
  // Empty means not built yet, so without a team each call tries again. A list holding only nulls
  // counts as built.
  if (!_chara.empty()) return _chara;
  if (!isPlayer) {
    _chara = EnemyViews<CharaCardData, Response::CharaCard::List>(charaIdList,
                                                                  &CharaCardData::master_charaCard);
  } else if (team) {
    _chara = OwnedViews(team->chara_id_list, CardDataManager::GetCharaCardByCardID);
  }
  return _chara;
}

Rows<MemoryCardData>& TeamData::memory() {
  if (!_memory.empty()) return _memory;
  if (!isPlayer) {
    _memory = EnemyViews<MemoryCardData, Response::MemoryCard::List>(
        memoryIdList, &MemoryCardData::master_memoryCard);
  } else if (team) {
    _memory = OwnedViews(team->memory_id_list, CardDataManager::GetMemoryCardByCardID);
  }
  return _memory;
}

const Rows<CharaCardData>& TeamData::sortedChara() {
  if (!_sortedChara.empty()) return _sortedChara;
  // Maps a position in the compacted list back to its slot. With cards in slots 0, 2 and 3, the
  // first entries become 0, 2, 3 and the others stay -1.
  sortNo.fill(-1);
  for (int slot = 0; slot < std::ssize(chara()); ++slot) {
    if (!_chara[slot]) continue;
    sortNo.at(_sortedChara.size()) = slot;
    _sortedChara.push_back(_chara[slot]);
  }
  // Pads the list with nulls so that positions without a card can be indexed too.
  _sortedChara.resize(kSlotCount);
  return _sortedChara;
}

const TeamData::PerSlot& TeamData::param() {
  if (!isCalculation) ParamCalculation();
  return _param;
}

void TeamData::ParamCalculation() {
  // Returns with isCalculation still false, so that param() tries again once there are characters.
  if (chara().empty()) return;
  // At least 1, or a team whose slots are all empty would divide by zero.
  const int characters = std::max<int>(1, NonNullRows(_chara).size());
  int memoryShare = 0;
  // Each sin is divided separately and loses its own remainder: with 3 characters, sums of 10 and
  // 11 add 3 + 3 = 6, not 21 / 3 = 7.
  for (int sin : kAllSins) memoryShare += SumOfSin(memory(), sin, true) / characters;

  _param = {};
  for (size_t slot = 0; slot < _chara.size(); ++slot) {
    if (_chara[slot]) _param.at(slot) = memoryShare + _chara[slot]->totalParam_useTeamDataSin();
  }
  isCalculation = true;
}

int TeamData::GetSortedParam(int no) {
  // The condition does two jobs: sortedChara() fills sortNo before it is read, and the null check
  // keeps out positions whose entry is -1.
  return sortedChara().at(no) ? param().at(sortNo.at(no)) : 0;
}

// Adds up the powers as last calculated and does not start a calculation itself, so call param()
// first after a Reset.
int TeamData::TotalPowers() const { return std::accumulate(_param.begin(), _param.end(), 0); }

int TeamData::GetSinParam(int sin, bool useTeamDataSin) {
  return SumOfSin(chara(), sin, useTeamDataSin) + SumOfSin(memory(), sin, useTeamDataSin);
}

bool TeamData::isBoost() {
  for (const auto& card : NonNullRows(chara())) {
    for (int sin : kAllSins) {
      // Both tests must pass for the same sin, and one such card is enough for the whole team.
      if (TeamDataManager::IsMatchSin(sin) && TeamDataManager::IsBoost(*card, sin)) return true;
    }
  }
  return false;
}

void TeamData::Reset() {
  _chara.clear();
  _memory.clear();
  _sortedChara.clear();
  // The old powers remain in _param, and clearing this flag is what makes param() replace them.
  // The team and the enemy id lists are kept as the source for rebuilding.
  isCalculation = false;
}

}  // namespace TAVRO::Data
