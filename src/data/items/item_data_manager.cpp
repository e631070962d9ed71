/*
 * Keeps the player's item rows by id, adds up and compares their counts, and deducts spent amounts
 * locally. Set reports a fall in an item's total to analytics before it stores the new row. Two
 * item types are treated as currencies, whose spendable balance is the sum over all items of the
 * type.
 */
#include "data/items/item_data_manager.h"

#include <limits>

#include "data/store_support.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Data {

namespace {

constexpr int kPaidCurrencyType = ToInt(Network::ItemType::NoctaCard);
constexpr int kSoftCurrencyType = ToInt(Network::ItemType::Virtual);

KeyedList<ItemData>& Items() { return Global<KeyedList<ItemData>>(); }

// With 30 and 50 held in two soft currency items, either one reports 80. An item of another type
// reports its own row alone.
int SpendableCount(const ItemData& item) {
  const int type = item.ItemType();
  const bool isCurrency = type == kPaidCurrencyType || type == kSoftCurrencyType;
  return isCurrency ? ItemDataManager::TotalCountByItemType(type) : item.Data->TotalCount();
}

/// Returns what is still owed.
int Spend(Response::Item::List& row, int owed) {
  // Free units go before paid ones: with 30 free, 50 paid and 40 owed, it takes 30 and then 10,
  // leaves 40 paid and returns 0. A negative count or debt takes nothing.
  for (int* count : {&row.free_count, &row.paid_count}) {
    const int taken = std::max(0, std::min(*count, owed));
    *count -= taken;
    owed -= taken;
  }
  return owed;
}

}  // namespace

RESET_ON_RESTART(ItemData, ItemDataManager::Reset)

Shared<Response::MasterItem::List> ItemData::MasterData() const {
  return masterData.Get([&] { return CurrentMaster().GetItem(ItemId()); });
}

int ItemData::ItemType() const {
  return FieldOf(MasterData(), &Response::MasterItem::List::item_type, -1);
}

void ItemDataManager::Set(const Response::Item& item) {
  if (item.list.IsNull()) return;
  Refresh();
  for (const auto& row : NonNullRows(item.list)) {
    const auto held = Items().Find(row->id);
    // Has to run before the upsert replaces the old row: 10 held against 7 received is reported as
    // 3 used. A rise or a new item is not reported.
    if (held && held->Data->TotalCount() > row->TotalCount()) {
      Util::Ad::Event::Manager::UseItem(row->id, held->Data->TotalCount() - row->TotalCount());
    }
    Items().Upsert(row->id, row);
  }
}

void ItemDataManager::Reset() { Items().Clear(); }

void ItemDataManager::Refresh() {
  for (const auto& item : Items()) item->Refresh();
}

Shared<ItemData> ItemDataManager::Get(int itemId) {
  // An item that the master knows but the player lacks gets an entry here, so a lookup can make
  // the list grow. An id unknown to both gives null.
  if (!Items().Find(itemId) && CurrentMaster().GetItem(itemId))
    Items().Put(itemId, Get_NoUser(itemId));
  return Items().Find(itemId);
}

// Makes a fresh entry on each call and does not store it; Get does that itself.
Shared<ItemData> ItemDataManager::Get_NoUser(int itemId) {
  auto row = MakeShared<Response::Item::List>();
  row->id = itemId;
  return MakeShared<ItemData>(row);
}

Rows<ItemData> ItemDataManager::GetsByItemType(int itemType) {
  return FilterRows(Items(), [&](const ItemData& item) { return item.ItemType() == itemType; });
}

int ItemDataManager::TotalCountByItemType(int itemType) {
  // ItemType is -1 without a master row, so this also keeps such items from being summed as a
  // type.
  if (itemType < 1) return 0;
  int64_t total = 0;
  // Walked in place: the headers ask for it every frame.
  for (const auto& item : Items())
    if (item->ItemType() == itemType) total += item->Data->TotalCount();
  // Summed in 64 bits and then capped: two rows of 2,000,000,000 give 2,147,483,647 instead of
  // overflowing.
  return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

int ItemDataManager::TotalCountByItemType(Network::ItemType itemType) {
  return TotalCountByItemType(ToInt(itemType));
}

int ItemDataManager::TotalCountByItemId(int itemId) {
  // Find is used rather than Get, so asking for a count adds no entry.
  const auto item = Items().Find(itemId);
  if (!item) return 0;
  return item->ItemType() == kSoftCurrencyType ? TotalCountByItemType(kSoftCurrencyType)
                                               : item->Data->TotalCount();
}

bool ItemDataManager::IsEnough(int itemId, int needCount) {
  const auto item = Get(itemId);
  return item && SpendableCount(*item) >= needCount;
}

int ItemDataManager::GetShortageCount(int itemId, int needCount) {
  const auto item = Get(itemId);
  // Negative when more is held than needed: a need of 5 with 8 held gives -3. An unknown item
  // gives 0, although IsEnough is false for it.
  return item ? needCount - SpendableCount(*item) : 0;
}

void ItemDataManager::SubItem(int itemId, int num) {
  const auto item = Get(itemId);
  if (!item) return;
  // Soft currency is taken from all items of its type, not just from the one named. In both
  // branches an amount beyond what is held is dropped.
  if (item->ItemType() == kSoftCurrencyType) {
    SubCoin(num);
  } else {
    Spend(*item->Data, num);
  }
}

void ItemDataManager::SubCoin(int num) {
  // The rest of the debt passes from item to item: spending 40 from items of 30 and 50 leaves 0
  // and 40.
  for (const auto& item : GetsByItemType(kSoftCurrencyType)) num = Spend(*item->Data, num);
}

}  // namespace TAVRO::Data
