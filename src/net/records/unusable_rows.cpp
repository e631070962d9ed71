// The rows of a reply that the game cannot use: a card, item or level that the master data do not
// have, which every screen that shows the row would stop at, looking its master row up; and a
// draw's lot given fewer than none times. Each is taken out and named in the logs, and the rest of
// the reply is taken in, so that the player plays on without it rather than behind a refused reply.
#include "engine/reflect/json.h"
#include "net/enums/card.h"
#include "net/network_manager.h"
#include "net/records/card.h"
#include "net/records/card_result.h"
#include "net/records/gacha.h"
#include "net/records/item.h"
#include "net/records/present.h"
#include "net/records/row_search.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Network::Response {
namespace {

/// The highest skill level a card reaches, as its level-up screens count it.
constexpr int kMostSkillLevel = 10;

bool IsCountHeld(int count) { return count >= 0; }

/// Takes the rows that `isUsable` refuses out of `rows`, keeping the others in order.
template <class Row, class Check>
void LeaveOut(Array<Shared<Row>>& rows, std::string_view what, Check isUsable) {
  rows.RemoveAll([&](const Shared<Row>& row) {
    if (!row || isUsable(*row)) return false;
    const std::string line = fmt::format("[Reply] left out {} {}", what, ToJson(*row));
    Util::Ad::Event::Manager::CrashlyticsLog(line);
    NetworkManager::AddNetworkLog(line);
    return true;
  });
}

/// Before the master data have come, every row is taken on trust.
template <class Table, class Find>
bool IsInTable(const Table& table, Find find) {
  return table.list.empty() || static_cast<bool>(find());
}

bool IsKnownItem(int itemId) {
  const MasterTables& master = ResponseCache::Tables();
  return IsInTable(master.master_item, [&] { return master.GetItem(itemId); });
}

/// Levels from 1 up to the card's cap, and a cap within the level table.
bool AreLevelsInTables(const OwnedCard& card) {
  const auto& levels = ResponseCache::Tables().master_card_lv.list;
  const bool isCapInTable = IsInTable(ResponseCache::Tables().master_card_lv, [&] {
    return HasRow(levels, [&](const LevelStep& step) { return step.lv == card.max_level; });
  });
  return card.level >= 1 && card.level <= card.max_level && isCapInTable && card.skill_level >= 1 &&
         card.skill_level <= kMostSkillLevel;
}

template <class List>
void LeaveOutUnusableCards(Array<Shared<List>>& list, CardType type) {
  LeaveOut(list, "a card", [type](const OwnedCard& card) {
    return IsKnownCard(card.card_id, ToInt(type)) && AreLevelsInTables(card);
  });
}

/// A present's card, as it lies in the post box or as it was received.
template <class Row>
bool IsPresentUsable(const Row& present) {
  if constexpr (requires { present.card_id; }) {
    if (present.card_id != 0 && !IsKnownCard(present.card_id, present.card_type)) return false;
  }
  return !present.card_result || present.card_result->IsUsable();
}

bool IsGivenWell(int cardId, int cardType, const Shared<CardResult>& result, int count) {
  return (cardId == 0 || IsKnownCard(cardId, cardType)) && (!result || result->IsUsable()) &&
         IsCountHeld(count);
}

}  // namespace

bool IsKnownCard(int cardId, int cardType) {
  const MasterTables& master = ResponseCache::Tables();
  const bool isCharaKnown =
      IsInTable(master.master_chara_card, [&] { return master.GetCharaCard(cardId); });
  const bool isMemoryKnown =
      IsInTable(master.master_memory_card, [&] { return master.GetMemoryCard(cardId); });
  switch (static_cast<CardType>(cardType)) {
    case CardType::Character:
      return isCharaKnown;
    case CardType::Memory:
      return isMemoryKnown;
    default:
      return isCharaKnown || isMemoryKnown;
  }
}

bool CardResult::IsUsable() const {
  // A lot of an item carries an empty result: no card.
  return card_id == 0 || IsKnownCard(card_id, card_type);
}

void CharaCard::LeaveOutUnusableRows() { LeaveOutUnusableCards(list, CardType::Character); }

void MemoryCard::LeaveOutUnusableRows() { LeaveOutUnusableCards(list, CardType::Memory); }

void Item::LeaveOutUnusableRows() {
  LeaveOut(list, "an item", [](const List& row) { return IsKnownItem(row.id); });
}

void Present::LeaveOutUnusableRows() { LeaveOut(list, "a present", IsPresentUsable<List>); }

void PresentResult::LeaveOutUnusableRows() { LeaveOut(list, "a present", IsPresentUsable<List>); }

void GachaResult::LeaveOutUnusableRows() {
  LeaveOut(lot, "a lot", [](const Lot& won) {
    return IsGivenWell(won.card_id, won.card_type, won.card_result, won.get_count);
  });
  LeaveOut(count_reward, "a draw count reward", [](const CountReward& reward) {
    return IsGivenWell(0, 0, reward.card_result, reward.get_count);
  });
}

}  // namespace TAVRO::Network::Response
