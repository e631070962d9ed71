/*
 * Joins the shop and sale rows of a reply with master data from the response cache to tell what
 * kind of goods a reward is, whether a lineup is a set or used up, and whether a sale is shown.
 * Lookups go by id, and a missing master row leads to Invalid or false rather than an error.
 */
#include "net/records/shop.h"

#include "net/records/sale.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"

namespace TAVRO::Network::Response {

ItemType ShopRewardItem::GetItemType() const {
  const auto item = ResponseCache::GetMasterItem(item_id);
  return item ? static_cast<ItemType>(item->item_type) : ItemType::Invalid;
}

// Asks the master item itself rather than GetItemType(), so an unknown item matches nothing, not
// even Invalid.
bool ShopRewardItem::IsMatchItemType(ItemType itemType) const {
  const auto item = ResponseCache::GetMasterItem(item_id);
  return item && Holds(item->item_type, itemType);
}

/// All items of one currency are the same goods; any other item is goods of its own.
static bool IsSameGoods(const ShopRewardItem& a, const ShopRewardItem& b) {
  // Two different items of type Virtual are the same goods, but one of NoctaCard and one of
  // Virtual are not.
  const ItemType type = a.GetItemType();
  const bool isCurrency = type == ItemType::NoctaCard || type == ItemType::Virtual;
  return isCurrency ? b.GetItemType() == type : a.item_id == b.item_id;
}

bool Shop::List::Lineup::IsSet() const {
  const auto items = EachRow(reward_item);
  for (const RewardItem& item : items) {
    if (!IsSameGoods(items.front(), item)) return true;
  }
  const auto master = ResponseCache::Tables().GetLineupMaster(id);
  // Items that got this far are all the same goods and count as 1, and each collection adds 1: an
  // item and a collection make 2, a set, while one collection alone does not.
  return master && master->reward_collection.size() + (reward_item.empty() ? 0 : 1) > 1;
}

bool Shop::List::Lineup::IsValidProduct() const {
  return IsProduct() && Util::Purchasing::PurchaseManager::HasProduct(product_id);
}

bool Shop::List::Lineup::IsLimitedBuyCount() const {
  const auto master = ResponseCache::Tables().GetLineupMaster(id);
  // Reaching the limit is enough: 3 bought of 3 gives true.
  return master && master->IsLimitCountProduct() && buy_count >= master->limit_count;
}

int Shop::List::Lineup::GetRewardCount() const {
  int total = 0;
  for (const RewardItem& item : EachRow(reward_item)) total += item.count;
  return total;
}

int Shop::List::Lineup::GetRewardCount(ItemType itemType) const {
  int total = 0;
  for (const RewardItem& item : EachRow(reward_item)) {
    if (item.IsMatchItemType(itemType)) total += item.count;
  }
  return total;
}

Array<Shared<Shop::List::Lineup>> Shop::GetProductIdLineups() const {
  // No shops at all gives null, while shops without products give an empty array, so callers must
  // allow for both.
  if (list.empty()) return nullptr;
  auto products = Array<Shared<List::Lineup>>::Empty();
  for (const List& shop : EachRow(list)) {
    products.AddRange(
        SelectRows(shop.lineup, [](const List::Lineup& row) { return row.IsProduct(); }));
  }
  return products;
}

bool Sale::List::IsDisplayCampaign() const {
  const auto master = ResponseCache::Tables().GetMasterSale(sale_id);
  return master && master->IsValidSaleAction() && !IsCloseTimeOver() && !master->IsAllPurchased();
}

}  // namespace TAVRO::Network::Response
