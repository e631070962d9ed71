#pragma once

#include "data/rows.h"
#include "net/enums/shop.h"
#include "net/master/master_item.h"
#include "net/records/item.h"

namespace TAVRO::Data {

/// What the player holds of one item. It keeps its identity when a new row arrives.
class ItemData : public RowView<Response::Item::List> {
 public:
  using RowView::RowView;

  Shared<Response::MasterItem::List> MasterData() const;
  int ItemId() const { return FieldOf(Data, &Row::id, -1); }
  /// -1 without a master row.
  int ItemType() const;
  void Refresh() { masterData.Forget(); }

 private:
  CachedRow<Response::MasterItem::List> masterData;
};

/// Currencies, AP and everything else the player can count. Totals stop at the largest int.
class ItemDataManager {
 public:
  static constexpr int kVirtualItemId = 3;
  static constexpr int kApItemId = 5;

  static void Set(const Response::Item& item);
  static void Reset();
  /// Makes every entry forget its master row.
  static void Refresh();

  /// An item the player has never held gets an entry with no count. Null for an unknown id.
  static Shared<ItemData> Get(int itemId);
  /// An entry with no count, outside the store.
  static Shared<ItemData> Get_NoUser(int itemId);
  static Shared<ItemData> GetAp() { return Get(kApItemId); }
  static Shared<ItemData> GetVirtual() { return Get(kVirtualItemId); }
  static Rows<ItemData> GetsByItemType(int itemType);

  static int TotalCountByItemType(int itemType);
  static int TotalCountByItemType(Network::ItemType itemType);
  static int NoctaCardTotalCount() { return TotalCountByItemType(Network::ItemType::NoctaCard); }
  /// A soft-currency item counts together with all the others.
  static int TotalCountByItemId(int itemId);
  /// For these two, an item of either currency counts together with all the others of its type.
  static bool IsEnough(int itemId, int needCount);
  /// Negative when there is more than enough; 0 for an unknown id.
  static int GetShortageCount(int itemId, int needCount);

  /// Local echoes of a spend: free units go before paid ones, and no count falls below 0.
  static void SubItem(int itemId, int num);
  static void SubCoin(int num);
};

}  // namespace TAVRO::Data
