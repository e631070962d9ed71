/*
 * Sorts card lists by building one key for each entry and sorting the keys instead of the cards.
 * Each kind of entry has its own key function, and SortedByKey() runs it, turns the key round for
 * a descending sort and copies the entries out in the new order. The input list is left as it is.
 * For the sort by character, the caller first builds a table of name positions and hands it over
 * in CardOrder::names.
 */
#include "data/cards/card_order.h"

#include <fmt/format.h>

#include "content/localize/localize_manager.h"
#include "data/store_support.h"
#include "engine/text/collation.h"

namespace TAVRO::Data {

namespace {

using SortType = CardEnums::CardSortType;

// Ids below this enter the name order whatever their type; from 8 on, only characters of type 1 or
// 2 do.
constexpr int kFirstSideCharacterId = 8;

/// Compared field by field. It is worked out once for each card, not for each comparison.
struct CardSortKey {
  // The order of these fields is the sort priority, since the defaulted comparison goes through
  // them from top to bottom. False comes before true, so complete sets lead.
  bool isIncomplete = false;
  int cardKind = 0;
  bool isNamed = false;
  int chosen = 0;
  int rarity = 0;
  int level = 0;
  int sortNo = 0;

  auto operator<=>(const CardSortKey&) const = default;

  // The complement turns the order round without the overflow that negating the smallest int would
  // cause: 5 and 3 become -6 and -4, so 5 now comes first. The two flags are left out on purpose,
  // which keeps complete sets and unnamed characters in front in both directions.
  void Reverse() {
    for (int* field : {&cardKind, &chosen, &rarity, &level, &sortNo}) *field = ~*field;
  }
};

void KeyByName(CardSortKey& key, const CharacterNameOrder& names, int charaId) {
  const auto name = names.find(charaId);
  key.isNamed = charaId != 0 && name != names.end();
  if (key.isNamed) key.chosen = name->second;
}

CardSortKey OwnedCardKey(const CardOrder& order, const CardData& card) {
  const Response::OwnedCard& row = card.row();
  CardSortKey key{
      .rarity = card.master().rarity, .level = row.level, .sortNo = card.master().sort_no};
  switch (order.type) {
    case SortType::level:
      key.chosen = row.level;
      break;
    case SortType::get:
      key.chosen = row.get_no;
      break;
    case SortType::unlockProgress:
      key.chosen = row.unlock_progress;
      break;
    case SortType::param:
      key.chosen = order.useTeamDataSin ? card.totalParam_useTeamDataSin() : card.totalParam();
      break;
    // For the other types chosen stays 0 on every card, so rarity, level and sort number decide.
    default:
      break;
  }
  return key;
}

CardSortKey CharaCardKey(const CardOrder& order, const CharaCardData& card) {
  CardSortKey key = OwnedCardKey(order, card);
  key.rarity += card.master_charaCard()->RarityPlusValue();
  // Must follow OwnedCardKey(), because a name's position replaces the chosen value set there.
  if (order.names) KeyByName(key, *order.names, card.master_charaCard()->chara_id);
  return key;
}

CardSortKey FragmentKey(const CardOrder& order, const CardFragmentData& pieces) {
  // Read without a test, so entries passed in need a master row.
  const auto& master = *pieces.master_fragment();
  CardSortKey key{.isIncomplete = order.isFullTop && !pieces.IsCanCreateCard(),
                  .rarity = pieces.rarity(),
                  .sortNo = master.sort_no};
  // Character cards get 1 and memory cards 0, so an ascending sort by character lists memory cards
  // first and a descending one lists them last.
  if (order.names) key.cardKind = master.card_type == ToInt(Network::CardType::Character);
  if (const auto card = pieces.master_charaCard()) {
    key.rarity += card->RarityPlusValue();
    if (order.names) KeyByName(key, *order.names, card->chara_id);
  }
  if (order.type == SortType::get) key.chosen = pieces.fragment->get_no;
  if (order.type == SortType::param) key.chosen = pieces.totalParam();
  if (order.type == SortType::unlockProgress && master.need_num > 0) {
    // Whole sets only: 45 pieces at 20 a set give 2. A need_num of 0 skips the division and leaves
    // 0.
    key.chosen = pieces.fragment->have_num / master.need_num;
  }
  return key;
}

template <class Card, class KeyOf>
Rows<Card> SortedByKey(const CardOrder& order, const Rows<Card>& cards, KeyOf keyOf) {
  std::vector<std::pair<CardSortKey, size_t>> keys;
  keys.reserve(cards.size());
  for (const auto& card : cards) {
    // The index breaks ties and is not reversed, so equal cards keep their input order in both
    // directions.
    keys.emplace_back(keyOf(order, *card), keys.size());
    if (!order.isAsc) keys.back().first.Reverse();
  }
  std::ranges::sort(keys);

  Rows<Card> sorted;
  sorted.reserve(cards.size());
  for (const auto& [key, index] : keys) sorted.push_back(cards[index]);
  return sorted;
}

}  // namespace

CharacterNameOrder BuildCharacterNameOrder(const std::function<std::string(int)>& nameOf) {
  std::vector<std::pair<std::string, int>> named;
  for (const auto& character : NonNullRows(CurrentMaster().master_character.list)) {
    const int id = character->character_id;
    if (id >= kFirstSideCharacterId && character->type != 1 && character->type != 2) continue;
    std::string name = nameOf(id);
    if (!name.empty()) named.emplace_back(std::move(name), id);
  }
  std::ranges::sort(named, [](const auto& a, const auto& b) {
    const int order = engine::CompareCulture(a.first, b.first);
    return order != 0 ? order < 0 : a.second < b.second;
  });

  CharacterNameOrder positions;
  // The size is read before the insertion, so positions run 0, 1, 2 and so on. A repeated id keeps
  // its first position and uses up no number.
  for (const auto& [name, id] : named) positions.emplace(id, positions.size());
  return positions;
}

CharacterNameOrder BuildCharacterNameOrder() {
  return BuildCharacterNameOrder(
      [](int id) { return Localize::LocalizeManager::Get(fmt::format("CONTACTS_CHARA{}", id)); });
}

Rows<CharaCardData> CardOrder::Sorted(const Rows<CharaCardData>& cards) const {
  return SortedByKey(*this, cards, CharaCardKey);
}

Rows<MemoryCardData> CardOrder::Sorted(const Rows<MemoryCardData>& cards) const {
  return SortedByKey(*this, cards, OwnedCardKey);
}

Rows<CardFragmentData> CardOrder::Sorted(const Rows<CardFragmentData>& fragments) const {
  return SortedByKey(*this, fragments, FragmentKey);
}

}  // namespace TAVRO::Data
