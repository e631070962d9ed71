/*
 * Keeps one record per character of dress-up items with their got, seen and set marks, and answers
 * lookups and badge counts from it. The setters find a character's record and change the marks in
 * the held rows, so later reads see the change without another SetData. Beside the records, the
 * shared store keeps the item ids of the last master data. CheckMaster compares the current
 * catalogue with those ids and raises the update flag, which a non-empty SetData lowers again.
 */
#include "data/dressup/dressup_collection_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using Network::CollectionType;
using Response::DressupItem;

struct DressupStore {
  KeyedList<DressupCollectionData> dressupList;
  bool isUpdateCollection = false;
  // Kept sorted, because CheckMaster runs a binary search on it. Empty means there is nothing to
  // compare with yet.
  std::vector<int> masterCollectionIds;
};

DressupStore& Dressup() { return Global<DressupStore>(); }

// A type number outside this set, known to the enum or not, simply matches nothing.
bool IsDressupType(int type) {
  using enum CollectionType;
  return Contains(std::array{Voice, Costume, Image, Bgm, MovieStill, Still}, CollectionType{type});
}

// A template because voices have a row type of their own. An item that is not got is never
// counted, whatever its seen mark says.
template <class Items>
int CountUnseen(const Items& items) {
  return Response::CountRows(
      items, [](const auto& item) { return item.is_get == 1 && item.is_view == 0; });
}

}  // namespace

RESET_ON_RESTART(DressupCollection, DressupCollectionManager::Reset)

int DressupCollectionData::CurrentId(const Items& items) {
  // Only a mark of exactly 1 counts as set; without one the result is -1.
  return FieldOf(FindFirst(items, &DressupItem::is_set, 1), &DressupItem::id, -1);
}

void DressupCollectionData::MoveMark(const Items& items, int id) {
  // Both conditions are tested before anything is written, so an unknown id leaves the old mark in
  // place. With item 3 set, asking for a missing item 9 keeps 3.
  if (FindFirst(items, &DressupItem::is_set, 1) && ById(items, id)) ReplaceMark(items, id);
}

void DressupCollectionData::ReplaceMark(const Items& items, int id) {
  // The old mark must go before the new one is made. If item 5 is set and chosen again, it is
  // cleared and then set; in the reverse order it would end up cleared.
  if (const auto current = FindFirst(items, &DressupItem::is_set, 1)) current->is_set = 0;
  if (const auto chosen = ById(items, id)) chosen->is_set = 1;
}

DressupCollectionData::Items DressupCollectionData::ItemsOf(CollectionType type) const {
  switch (type) {
    case CollectionType::Costume:
      return CostumeList();
    case CollectionType::Image:
      return ImageList();
    case CollectionType::Bgm:
      return BgmList();
    case CollectionType::MovieStill:
    // Both still types share one list, so an id of either type is looked up in the same place.
    case CollectionType::Still:
      return MovieStillList();
    default:
      return nullptr;
  }
}

void DressupCollectionData::UpdateViewCollection(int collection_id,
                                                 CollectionType collection_type) {
  // Voices need their own branch, since their rows are not DressupItem and ItemsOf gives null for
  // them.
  if (collection_type == CollectionType::Voice) {
    if (const auto voice = Voice(collection_id)) voice->is_view = 1;
  } else if (const auto item = ById(ItemsOf(collection_type), collection_id)) {
    item->is_view = 1;
  }
}

int DressupCollectionData::NewViewCollectionCount() const {
  return CountUnseen(CostumeList()) + CountUnseen(BgmList()) + CountUnseen(ImageList()) +
         CountUnseen(VoiceList());
}

void DressupCollectionManager::SetData(const Response::Collection& set) {
  // An empty reply changes nothing: the records stay, and so does a raised update flag.
  if (set.list.empty()) return;
  Dressup().dressupList.UpsertAll(set.list, &Response::Collection::List::id);
  Dressup().isUpdateCollection = false;
}

void DressupCollectionManager::Reset() { Dressup() = {}; }

std::vector<int> DressupCollectionManager::CharacterIDs() {
  std::vector<int> ids;
  for (const auto& entry : Dressup().dressupList) ids.push_back(entry->CharacterID());
  return ids;
}

Shared<DressupCollectionData> DressupCollectionManager::GetDataFromCharaID(int charaId) {
  return Dressup().dressupList.Find(charaId);
}

int DressupCollectionManager::GetNewViewCollections() {
  int count = 0;
  for (const auto& entry : Dressup().dressupList) count += entry->NewViewCollectionCount();
  return count;
}

bool DressupCollectionManager::IsHaveCollection(int collectionId) {
  // The master row is needed first, because its type decides which list of each record is
  // searched. An id without a master row counts as not got.
  const auto master = CurrentMaster().GetCollection(collectionId);
  if (!master) return false;
  const CollectionType type{master->collection_type};
  // The first record that lists the id gives the answer, even if it says the item is not got;
  // later records are not read.
  for (const auto& entry : Dressup().dressupList) {
    if (type == CollectionType::Voice) {
      if (const auto voice = entry->Voice(collectionId)) return voice->is_get != 0;
    } else if (const auto item = FindFirst(entry->ItemsOf(type), &DressupItem::id, collectionId)) {
      return item->is_get != 0;
    }
  }
  return false;
}

void DressupCollectionManager::SetCostumeData(int charaId, int costumeId) {
  // A character without a record is skipped silently, here and in the three setters below.
  if (const auto entry = GetDataFromCharaID(charaId)) entry->UpdateCostumeSetInfo(costumeId);
}

void DressupCollectionManager::SetImageData(int charaId, int imageId) {
  if (const auto entry = GetDataFromCharaID(charaId)) entry->UpdateImageSetInfo(imageId);
}

void DressupCollectionManager::SetBgmData(int charaId, int bgmId) {
  if (const auto entry = GetDataFromCharaID(charaId)) entry->UpdateBgmSetInfo(bgmId);
}

void DressupCollectionManager::SetMovieStillData(int charaId, int stillId) {
  if (const auto entry = GetDataFromCharaID(charaId)) entry->UpdateMovieStillSetInfo(stillId);
}

void DressupCollectionManager::SetViewCollection(int chara_id, int collection_id,
                                                 CollectionType collection_type) {
  const bool isShared =
      collection_type == CollectionType::Image || collection_type == CollectionType::Bgm;
  for (const auto& entry : Dressup().dressupList) {
    // For shared types chara_id plays no part. For the others only the matching character's record
    // is touched.
    if (isShared || entry->CharacterID() == chara_id)
      entry->UpdateViewCollection(collection_id, collection_type);
  }
}

void DressupCollectionManager::CheckMaster() {
  const auto& catalogue = CurrentMaster().master_collection.list;
  // Returning before the ids are stored keeps the previous ones, so a missing catalogue neither
  // raises the flag nor spoils the next comparison.
  if (catalogue.IsNull()) return;
  std::vector<int> ids;
  for (const auto& row : catalogue) {
    if (row && IsDressupType(row->collection_type)) ids.push_back(row->collection_id);
  }
  // Sorting makes the comparison independent of catalogue order and leaves the stored ids ready
  // for the next binary search.
  std::ranges::sort(ids);
  DressupStore& store = Dressup();
  // This refers to the stored ids themselves, so the comparison has to be finished before they are
  // replaced at the end.
  const std::vector<int>& previous = store.masterCollectionIds;
  // A new id, or a count that differs; ids that only change places are the same collections.
  const auto isNew = [&](int id) { return !std::ranges::binary_search(previous, id); };
  // With {1, 2, 3} stored, {1, 2, 4} raises the flag through the new id 4 and {1, 2} through its
  // size. The first load has nothing stored and only records its ids. The flag is never lowered
  // here, so a later unchanged load does not hide an earlier change.
  if (!previous.empty() && (ids.size() != previous.size() || std::ranges::any_of(ids, isNew)))
    store.isUpdateCollection = true;
  store.masterCollectionIds = std::move(ids);
}

bool DressupCollectionManager::IsUpdateCollection() { return Dressup().isUpdateCollection; }

}  // namespace TAVRO::Data
