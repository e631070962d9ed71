#pragma once

#include "core/prelude.h"

namespace TAVRO::Shop {

/// Buys the VIP course from the store. The store service sends the receipt to the server and
/// confirms it there; this refreshes what the store and the shop know afterwards.
class ShopSubscriptionBuyController {
 public:
  /// A lineup id below 0 (no course on offer) ends at once. `onFinish` runs however it ends.
  static void Buy(int lineupId, Action<> onFinish);

 private:
  static Step BuyProc(int lineupId, Action<> onFinish);
};

}  // namespace TAVRO::Shop
