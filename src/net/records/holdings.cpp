// What the player holds, and what they can still obtain.
#include <algorithm>
#include <limits>

#include "data/items/item_data_manager.h"
#include "net/api/card.h"
#include "net/records/card_growth.h"
#include "net/records/card_story.h"
#include "net/records/item.h"
#include "net/records/login_bonus.h"
#include "net/records/target_access.h"
#include "net/response_cache.h"

namespace TAVRO::Network::Response {

int Item::List::TotalCount() const {
  // Added in 64 bits because the sum can pass the int range: 2,000,000,000 paid and 500,000,000
  // free make 2,500,000,000, which is returned as 2,147,483,647.
  const int64_t total = int64_t{paid_count} + free_count;
  return std::in_range<int>(total) ? static_cast<int>(total) : std::numeric_limits<int>::max();
}

bool CardExceed::Exceed::IsEnoughItem() const {
  // Looks for a cost that cannot be met, so an empty cost list counts as enough.
  return !HasRow(cost, [](const Cost& row) {
    return Data::ItemDataManager::TotalCountByItemId(row.item_id) < row.need_count;
  });
}

bool CardExceed::Exceed::IsEnoughMoney() const {
  return Data::ItemDataManager::TotalCountByItemType(ItemType::Virtual) >= money;
}

template <class Request>
static void SendStoryFavorite(int cardId) {
  const auto request = New<Request>();
  request->post_data.card_id = cardId;
  request->Send(false);
}

void CardStory::List::SetIsLike(bool like) {
  // Stops a repeated call with the same state, which would otherwise move good_count again and
  // send another request.
  if (like == IsLike()) return;
  is_like = like ? 1 : 0;
  good_count += like ? 1 : -1;
  if (like) {
    SendStoryFavorite<Api::CardOnStoryFavorite>(card_id);
  } else {
    SendStoryFavorite<Api::CardOffStoryFavorite>(card_id);
  }
}

bool CardStory::List::IsComplete() const {
  constexpr int kFullSet = 4;
  // The size test keeps an empty or partly filled list from passing merely because no row in it
  // has is_get at 0.
  return story.size() >= kFullSet && !HasRow(story, &Story::is_get, 0);
}

bool LoginBonus::List::IsGetToday() const {
  const auto today = CurrentReward();
  return today && today->is_get == 0;
}

bool TargetAccess::Target::IsHunt(int eventId) const {
  return HasRow(access, [&](const Access& way) {
    return Holds(way.access_type, TaAccessType::Hunt) && way.id == eventId;
  });
}

Shared<TargetAccess::Target> TargetAccess::GetTypeAndId(TaTargetType type, int id) const {
  return FindRow(target, [&](const Target& row) {
    // A target without access rows is passed over, since it names no way to obtain the thing.
    return Holds(row.target_type, type) && row.id == id && !row.access.empty();
  });
}

bool TargetAccess::Exist(int collectionId) const {
  const MasterTables& master = ResponseCache::Tables();
  const auto collection = master.GetCollection(collectionId);
  if (!collection) return false;

  const int cardId = collection->GetCardId();
  // With no card to get, or with the card already held, the collection is judged by itself.
  // Otherwise the card decides: if card 12 is not held yet, either card 12 must be a target or an
  // item listed as a fragment of card 12 must be.
  if (cardId < 1 || collection->IsHaveCard()) {
    const bool comesWithCard = collection->card_id > 0 && collection->card_type != 0;
    return comesWithCard || GetTypeAndId(TaTargetType::Collection, collectionId);
  }
  if (GetTypeAndId(TaTargetType::Card, cardId)) return true;
  return HasRow(master.master_fragment.list, [&](const MasterFragment::List& fragment) {
    return fragment.card_id == cardId && GetTypeAndId(TaTargetType::Item, fragment.item_id);
  });
}

}  // namespace TAVRO::Network::Response
