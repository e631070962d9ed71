#include "data/cards/card_data_manager.h"

#include <cmath>
#include <optional>

#include "data/cards/card_order.h"
#include "data/cards/sins.h"
#include "data/notices/card_notice_manager.h"
#include "data/store_support.h"
#include "net/api/card.h"

namespace TAVRO::Data {

namespace {

constexpr int kLevelsPerRarity = 10;

struct CardStore {
  KeyedList<CharaCardData> chara;
  KeyedList<MemoryCardData> memory;
  KeyedList<CardFragmentData> fragment;
  /// Empty from first use, absent after a reset: the character list builds it when absent or
  /// empty, the fragment list only when absent.
  std::optional<CharacterNameOrder> charaNameSort = CharacterNameOrder{};
};

CardStore& Cards() { return Global<CardStore>(); }

const CharacterNameOrder* NamesFor(CardEnums::CardSortType type, bool rebuildEmpty) {
  if (type != CardEnums::CardSortType::chara || CurrentMaster().master_character.list.IsNull())
    return nullptr;
  auto& names = Cards().charaNameSort;
  if (!names || (rebuildEmpty && names->empty())) names = BuildCharacterNameOrder();
  return &*names;
}

bool PassesFilter(const std::vector<int>& filter, int value) {
  return filter.empty() || Contains(filter, value);
}

template <class Card>
Rows<Card> ListCards(KeyedList<Card>& cards, const CardOrder& order,
                     const std::vector<int>& rarities, const std::vector<int>& sins) {
  cards.Reorder(order.Sorted(cards.All()));
  return FilterRows(cards, [&](const Card& card) {
    return PassesFilter(rarities, card.master().rarity) &&
           (sins.empty() || Contains(sins, card.GoodSin()));
  });
}

template <class Card, class Row>
Shared<Card> UnownedCard(int cardId, int level, bool isKnown) {
  auto row = MakeShared<Row>();
  row->card_id = cardId;
  row->level = level;
  row->skill_level = 1;
  auto card = MakeShared<Card>(row);
  if (isKnown) {
    for (int sin : kAllSins) Sins::SetParam(*row, sin, card->GetLevelParam(sin, level));
  }
  return card;
}

}  // namespace

RESET_ON_RESTART(CardData, CardDataManager::AllReset)

void CardDataManager::SetCard(const Response::CharaCard& charaCards) {
  for (const auto& row : NonNullRows(charaCards.list)) {
    auto card = MakeShared<CharaCardData>(row);
    if (card->master_charaCard()) Cards().chara.Put(row->card_id, card);
  }
}

void CardDataManager::SetMemory(const Response::MemoryCard& memoryCard) {
  for (const auto& row : NonNullRows(memoryCard.list)) {
    auto card = MakeShared<MemoryCardData>(row);
    if (card->master_memoryCard()) Cards().memory.Put(row->card_id, card);
  }
}

void CardDataManager::SetFragment(const Response::Fragment& fragments) {
  for (const auto& row : NonNullRows(fragments.list)) {
    auto pieces = MakeShared<CardFragmentData>(row);
    if (pieces->master_fragment()) Cards().fragment.Put(row->item_id, pieces);
  }
  Notice::CardNoticeManager::Set(fragment());
}

engine::Step CardDataManager::CallCardGet(Network::QueueType queueType) {
  for (int page = 1, lastPage = 1; page <= lastPage; ++page) {
    auto request = engine::New<Network::Api::CardGet>();
    request->post_data.page_no = page;
    co_await request->Send(queueType);
    // A failed page goes on to the next; the request engine has reported the failure.
    const auto& count = request->response_data->card_page;
    if (count && count->IsSent()) lastPage = count->max_page_no;
  }
}

const Rows<CharaCardData>& CardDataManager::chara() { return Cards().chara.All(); }
const Rows<MemoryCardData>& CardDataManager::memory() { return Cards().memory.All(); }
const Rows<CardFragmentData>& CardDataManager::fragment() { return Cards().fragment.All(); }

Shared<CharaCardData> CardDataManager::GetCharaCardByCardID(int cardID) {
  return Cards().chara.Find(cardID);
}

Shared<MemoryCardData> CardDataManager::GetMemoryCardByCardID(int cardID) {
  return Cards().memory.Find(cardID);
}

bool CardDataManager::IsHave(int cardId) {
  return GetCharaCardByCardID(cardId) || GetMemoryCardByCardID(cardId);
}

Shared<CharaCardData> CardDataManager::GetCharaCardByID(int ID) {
  return FindFirst(chara(), [&](const auto& card) { return card.row().id == ID; });
}

Shared<MemoryCardData> CardDataManager::GetMemoryCardByID(int ID) {
  return FindFirst(memory(), [&](const auto& card) { return card.row().id == ID; });
}

Shared<CharaCardData> CardDataManager::GetCharaCardByCardID_NoUser(int cardID, int cardLv) {
  return UnownedCard<CharaCardData, Response::CharaCard::List>(
      cardID, cardLv, CurrentMaster().GetCharaCard(cardID) != nullptr);
}

Shared<MemoryCardData> CardDataManager::GetMemoryCardByCardID_NoUser(int cardID, int cardLv) {
  return UnownedCard<MemoryCardData, Response::MemoryCard::List>(
      cardID, cardLv, CurrentMaster().GetMemoryCard(cardID) != nullptr);
}

Shared<CardFragmentData> CardDataManager::GetCardFragmentByItemId(int itemId) {
  if (auto held = Cards().fragment.Find(itemId)) return held;
  auto row = MakeShared<Response::Fragment::List>();
  row->item_id = itemId;
  return MakeShared<CardFragmentData>(row);
}

Shared<CardFragmentData> CardDataManager::GetCardFragmentByCardId(int cardId) {
  return FindFirst(fragment(), [&](const auto& pieces) {
    return pieces.master_fragment() && pieces.master_fragment()->card_id == cardId;
  });
}

Shared<CardFragmentData> CardDataManager::GetCardFragmentByCardIdIncludeNoHave(int cardId) {
  const auto master =
      FindFirst(masterFragment().list, &Response::MasterFragment::List::card_id, cardId);
  return master ? GetCardFragmentByItemId(master->item_id) : nullptr;
}

Rows<CharaCardData> CardDataManager::GetCharaCardList(CardSortType sortID, bool isAsc,
                                                      const std::vector<int>& filterRare,
                                                      const std::vector<int>& filterAttr,
                                                      bool useTeamDataSin) {
  const CardOrder order{.type = sortID,
                        .isAsc = isAsc,
                        .useTeamDataSin = useTeamDataSin,
                        .names = NamesFor(sortID, true)};
  return ListCards(Cards().chara, order, filterRare, filterAttr);
}

Rows<MemoryCardData> CardDataManager::GetMemoryCardList(CardSortType sortID, bool isAsc,
                                                        const std::vector<int>& filterRare,
                                                        const std::vector<int>& filterAttr,
                                                        bool useTeamDataSin) {
  return ListCards(Cards().memory, {sortID, isAsc, useTeamDataSin}, filterRare, filterAttr);
}

Rows<CardFragmentData> CardDataManager::GetCardFragmentList(CardSortType sortID, bool isAsc,
                                                            const std::vector<int>& filterRare,
                                                            const std::vector<int>& filterAttr,
                                                            int cardType, bool isFullTop) {
  const CardOrder order{
      .type = sortID, .isAsc = isAsc, .isFullTop = isFullTop, .names = NamesFor(sortID, false)};
  Cards().fragment.Reorder(order.Sorted(fragment()));
  return FilterRows(fragment(), [&](const CardFragmentData& pieces) {
    return PassesFilter(filterRare, pieces.rarity()) &&
           PassesFilter(filterAttr, pieces.GoodSin()) &&
           (cardType == 0 || pieces.master_fragment()->card_type == cardType);
  });
}

int CardDataManager::LevelBaseParam(int minParam, int maxParam, int cheakLevel, int rarity) {
  // A master row without a rarity has a cap of 0: past it the step would divide by 0, and turning
  // that infinity into an int is undefined.
  if (rarity < 1) return minParam;
  const auto floor = [](float value) { return static_cast<int>(std::floor(value)); };
  const int cap = rarity * kLevelsPerRarity;
  const float growth = maxParam - minParam;
  const float percentByCap = CurrentMaster().master_card_lv.normal_parameter_cap;
  const float growthByCap = percentByCap / 100 * growth;
  if (cheakLevel <= cap) return minParam + (cheakLevel - 1) * floor(growthByCap / (cap - 1));
  const float growthPastCap = (100 - percentByCap) / 100 * growth;
  return minParam + floor(growthByCap) + (cheakLevel - cap) * floor(growthPastCap / cap);
}

const Response::MasterCharaCard& CardDataManager::masterCharaCard() {
  return CurrentMaster().master_chara_card;
}
const Response::MasterMemoryCard& CardDataManager::masterMemoryCard() {
  return CurrentMaster().master_memory_card;
}
const Response::MasterActiveSkill& CardDataManager::masterActiveSkill() {
  return CurrentMaster().master_active_skill;
}
const Response::MasterActiveSkillText& CardDataManager::masterActiveSkillText() {
  return CurrentMaster().master_active_skill_text;
}
const Response::MasterPassiveSkill& CardDataManager::masterPassiveSkill() {
  return CurrentMaster().master_passive_skill;
}
const Response::MasterFragment& CardDataManager::masterFragment() {
  return CurrentMaster().master_fragment;
}

void CardDataManager::AllReset() {
  Cards() = {};
  Cards().charaNameSort.reset();
}

void CardDataManager::Reset() {
  for (const auto& card : chara()) card->Reset();
  for (const auto& card : memory()) card->Reset();
  for (const auto& pieces : fragment()) pieces->Reset();
}

}  // namespace TAVRO::Data
