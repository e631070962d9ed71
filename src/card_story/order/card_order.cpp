/*
 * Packs a card list into display rows. SetOrder filters the cards, sorts them and fills one Group
 * at a time, opening the next when AddGroup finds no free slot. The unfiltered recommended list
 * gets rows of mixed layouts, picked by NextKind; the favourites tab and any other sort or filter
 * get rows of small tiles. The sort and filter are read from static members, so a change there
 * shows in a list only after its next SetOrder.
 */
#include "card_story/order/card_order.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "engine/base/random.h"

namespace TAVRO::SceneCardStory {

namespace {

using enum CardOrder::CardSize;

const CardOrder::GroupDef* DefOf(CardOrder::GroupKind kind) {
  for (const auto& def : CardOrder::groupDefs)
    if (def.kind == kind) return &def;
  return nullptr;
}

/// A row whose big tile is on the right is started only when it will be full.
constexpr int kCardsForRightBig = CardOrder::CardMaxInGroup;

bool HasTag(const CardOrder::CardData& card, const std::string& tag) {
  if (tag.empty() || !card.masterCardStory) return true;
  // Matches any part of a tag, case included: "sea" finds "seaside", but "Sea" does not.
  return card.masterCardStory->tag.Any(
      [&](const auto& row) { return row->TagString().find(tag) != std::string::npos; });
}

bool PassesFilter(const CardOrder::CardData& card, CardOrder::FilterType filterType) {
  switch (filterType) {
    case CardOrder::FilterType::Have:
      return card.IsHave();
    case CardOrder::FilterType::NoHave:
      return !card.IsHave();
    case CardOrder::FilterType::All:
      return true;
  }
  return true;
}

}  // namespace

// Slot 0 is the big tile in both big layouts, which hold seven cards each. The None slots at both
// ends of AllSmall are never filled, so it holds five, in slots 1 to 5.
const std::array<CardOrder::GroupDef, 3> CardOrder::groupDefs = {{
    {GroupKind::RightBig, {Big, Small, Small, Small, Small, Small, Small}},
    {GroupKind::AllSmall, {None, Small, Small, Small, Small, Small, None}},
    {GroupKind::LeftBig, {Big, Small, Small, Small, Small, Small, Small}},
}};

bool CardOrder::GroupDef::IsIncludeBig() const {
  return std::ranges::find(cardSizes, Big) != cardSizes.end();
}

CardOrder::CardOrder(PickIndex given)
    : pick(given ? std::move(given) : [](int count) { return engine::Random::Range(0, count); }) {}

std::vector<CardOrder::Card> CardOrder::Filter(const std::vector<Card>& cards,
                                               const std::string& tag, FilterType filterType) {
  std::vector<Card> kept;
  for (const Card& card : cards) {
    // Later steps use the cards without a null test, so null ones must be dropped here, along with
    // cards that have no story data.
    if (!card || !card->responseCard || card->responseCard->story.IsNull()) continue;
    if (PassesFilter(*card, filterType) && HasTag(*card, tag)) kept.push_back(card);
  }
  return kept;
}

// With GetNo values 0, 3, 0, 1, GetAsc gives 0, 0, 1, 3 and GetDesc gives 3, 1, 0, 0; Recommend
// returns the list as it came.
std::vector<CardOrder::Card> CardOrder::Sort(const std::vector<Card>& cards, SortType sortType) {
  std::vector<Card> sorted = cards;
  // Stable, so that the cards not owned, which all count 0, keep the cache's order.
  if (sortType == SortType::GetAsc)
    std::ranges::stable_sort(sorted, {}, [](const Card& card) { return card->GetNo(); });
  if (sortType == SortType::GetDesc)
    std::ranges::stable_sort(sorted, std::greater{},
                             [](const Card& card) { return card->GetNo(); });
  return sorted;
}

// A false return leaves the group untouched and tells the caller to open the next row with the
// same card.
bool CardOrder::AddGroup(Group& group, const Card& card) {
  const int slot = GetEmptyIndex(group);
  if (slot < 0) return false;
  group.cards.at(static_cast<size_t>(slot)) = card;
  group.bAdded = true;
  return true;
}

int CardOrder::GetEmptyIndex(const Group& group) {
  const GroupDef* def = DefOf(group.groupKind);
  if (!def) return -1;
  for (int slot = 0; slot < CardMaxInGroup; ++slot) {
    const auto at = static_cast<size_t>(slot);
    // A null card marks a free slot, so a null card that was added would be overwritten by the
    // next one.
    if (def->cardSizes[at] != None && !group.cards[at]) return slot;
  }
  return -1;
}

std::string CardOrder::GetSortText(SortType sortType) {
  switch (sortType) {
    case SortType::Recommend:
      return Localize::LocalizeManager::Get("CARDSTORY_SORT_RECOMMEND");
    case SortType::GetAsc:
      return Localize::LocalizeManager::Get("CARDSTORY_SORT_GETASC");
    case SortType::GetDesc:
      return Localize::LocalizeManager::Get("CARDSTORY_SORT_GETDESC");
  }
  return "";
}

void CardOrder::SetOrder(const std::vector<Card>& cards, int tab, const std::string& tag) {
  const std::vector<Card> list = Sort(Filter(cards, tag, CurrentFilterType), CurrentSortType);
  groups.clear();
  if (tab != kFavoriteTab && CurrentSortType == SortType::Recommend &&
      CurrentFilterType == FilterType::All)
    SetMixedRows(list);
  else
    SetSmallRows(list);
}

// At least one candidate is always left, since AllSmall and LeftBig are both added and only one
// kind is removed. After a LeftBig row, 9 cards left offer RightBig and AllSmall, while 4 left
// offer AllSmall alone.
CardOrder::GroupKind CardOrder::NextKind(GroupKind closed, int cardsLeft) {
  std::vector<GroupKind> candidates;
  if (cardsLeft >= kCardsForRightBig) candidates.push_back(GroupKind::RightBig);
  candidates.push_back(GroupKind::AllSmall);
  candidates.push_back(GroupKind::LeftBig);
  std::erase(candidates, closed);
  // A pick function given by the caller may return an index out of range; the clamp keeps the
  // lookup valid.
  const int picked = std::clamp(pick(static_cast<int>(candidates.size())), 0,
                                static_cast<int>(candidates.size()) - 1);
  return candidates[static_cast<size_t>(picked)];
}

// The first row has its big tile on the left; each later row takes another kind than the row
// before it.
void CardOrder::SetMixedRows(std::vector<Card> list) {
  Group group{.groupKind = GroupKind::LeftBig};
  for (size_t next = 0; next < list.size(); ++next) {
    if (AddGroup(group, list[next])) continue;
    if (group.bAdded) groups.push_back(group);
    // Counts the card that did not fit: of 20 cards, the first row takes 7 and the card at index 7
    // leaves 13.
    const int left = static_cast<int>(list.size() - next);
    group = Group{.groupKind = NextKind(group.groupKind, left)};
    // Without this second add, the card that found the old row full would be lost.
    AddGroup(group, list[next]);
  }
  if (group.bAdded) groups.push_back(group);
}

// Twelve cards make rows of 5, 5 and 2.
void CardOrder::SetSmallRows(const std::vector<Card>& list) {
  Group group{.groupKind = GroupKind::AllSmall};
  for (const Card& card : list) {
    if (AddGroup(group, card)) continue;
    if (group.bAdded) groups.push_back(group);
    group = Group{.groupKind = GroupKind::AllSmall};
    AddGroup(group, card);
  }
  // Adds the last, partly filled row; an empty list sets no bAdded and so makes no row.
  if (group.bAdded) groups.push_back(group);
}

}  // namespace TAVRO::SceneCardStory
