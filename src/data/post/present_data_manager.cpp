/*
 * Keeps the post box and decides which presents can still be received and what they would give.
 * IsReceive is the common gate for the list of open presents and for the collection check. A
 * receipt only marks the row, which drops out of both but can still be found by id.
 */
#include "data/post/present_data_manager.h"

#include "data/items/item_data_manager.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

Rows<PresentData>& Presents() { return Global<Rows<PresentData>>(); }

// Two steps are needed: the item must be of the fragment type, and the fragment table must tie it
// to this card.
bool IsFragmentOf(int itemId, int cardId) {
  const auto item = CurrentMaster().GetItem(itemId);
  if (!item || !Holds(item->item_type, Network::ItemType::CardFragment)) return false;
  const auto fragment = FindFirst(CurrentMaster().master_fragment.list,
                                  &Response::MasterFragment::List::item_id, itemId);
  return fragment && fragment->card_id == cardId;
}

bool Grants(const PresentData::Row& present, const Response::MasterCollection::List& collection) {
  if (FindFirst(present.reward_collection, &Response::CollectionRow::collection_id,
                collection.collection_id))
    return true;
  // An entry without a card can only be granted directly. Without this exit, a present with card
  // id 0 would match an entry with card id 0.
  if (collection.card_id < 1) return false;
  return present.card_id == collection.card_id ||
         FindFirst(present.reward_item, [&](const auto& item) {
           return IsFragmentOf(item.item_id, collection.card_id);
         });
}

}  // namespace

bool PresentData::IsFindRewardData() const {
  if (!Data) return false;
  // The first kind of reward present decides alone, in the order card, item, collection, and only
  // the first row of a list is examined.
  if (Data->card_id != 0)
    return Holds(Data->card_type, Network::CardType::Character) ||
           Holds(Data->card_type, Network::CardType::Memory);
  if (!Data->reward_item.empty())
    return ItemDataManager::Get(Data->reward_item.front()->item_id) != nullptr;
  return !Data->reward_collection.empty() && Data->reward_collection.front()->collection_id >= 1;
}

bool PresentData::IsReceive() const {
  // The reward test comes first because it is false for a present without data, which the later
  // Data access relies on. At the exact limit time the present is already lost.
  return IsFindRewardData() && IsGet() != 1 &&
         (IsInDefinitely() || Data->LimitTime() > Response::ServerNow());
}

void PresentDataManager::Set(const Response::Present& record) {
  // A record with a null list leaves the stored presents as they are.
  if (!record.list.IsNull()) Presents() = WrapRows<PresentData>(record.list);
}

void PresentDataManager::Clear() { Presents().clear(); }

Rows<PresentData> PresentDataManager::GetsByUnGetPresent() {
  return FilterRows(Presents(), &PresentData::IsReceive);
}

Shared<PresentData> PresentDataManager::GetByID(int id) {
  return FindFirst(Presents(), &PresentData::ID, id);
}

bool PresentDataManager::IsHavePresent(int collectionId) {
  const auto collection = CurrentMaster().GetCollection(collectionId);
  return collection && FindFirst(Presents(), [&](const PresentData& present) {
           // IsReceive must be asked first, since it rules out a null Data before Grants gets the
           // reference.
           return present.IsReceive() && Grants(*present.Data, *collection);
         });
}

void PresentDataManager::ReceivedPresents(const std::vector<int>& presents) {
  for (const auto& present : Presents()) {
    if (Contains(presents, present->ID())) present->SetReceivedStatus();
  }
}

}  // namespace TAVRO::Data
