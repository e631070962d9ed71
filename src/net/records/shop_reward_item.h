#pragma once

#include "net/enums/shop.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// An item that a shop lineup gives.
struct ShopRewardItem {
  static constexpr int kRainbowCylyumItemId = 37;

  int item_id = 0;
  int count = 0;
  FIELDS(ShopRewardItem, item_id, count)

  /// `Invalid` for an item the master lacks.
  ItemType GetItemType() const;
  bool IsMatchItemType(ItemType itemType) const;
  bool IsRainbowCylyum() const { return item_id == kRainbowCylyumItemId; }
};

}  // namespace TAVRO::Network::Response
