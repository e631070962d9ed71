// What the player has bought in the shop: with money, by store transaction, and with items.
#pragma once

#include <algorithm>

#include "devserver/api/call.h"
#include "net/master/master_shop.h"

namespace devserver {

struct Purchases {
  static constexpr std::string_view kDocument = "purchases";
  struct Bought {
    std::string transactionId;
    int lineupId = 0;
    std::string time;
    FIELDS(Bought, transactionId, lineupId, time)
  };
  struct Subscription {
    std::string productId;
    std::string purchaseToken;
    std::string expires;
    FIELDS(Subscription, productId, purchaseToken, expires)
  };
  /// A lineup bought with items, and how often.
  struct Traded {
    int lineupId = 0;
    int count = 0;
    FIELDS(Traded, lineupId, count)
  };

  Array<Shared<Bought>> bought;
  Array<Shared<Subscription>> subscriptions;
  Array<Shared<Traded>> traded;
  std::string currency;
  FIELDS(Purchases, bought, subscriptions, traded, currency)

  /// Whether a subscription runs at `now`.
  bool IsSubscribed(DateTime now) const {
    return subscriptions.Find([&](const auto& row) { return ReadTime(row->expires) > now; }) !=
           nullptr;
  }
  /// How often the lineup was bought, whichever way.
  int CountOf(int lineupId) const {
    int count = static_cast<int>(std::ranges::count_if(
        bought, [&](const Shared<Bought>& row) { return row->lineupId == lineupId; }));
    for (const auto& row : traded)
      if (row->lineupId == lineupId) count += row->count;
    return count;
  }
};

/// The master row of `lineupId` in whichever shop lists it; none when no shop does.
inline const Response::MasterShop::List::Lineup* FindLineup(Call& call, int lineupId) {
  for (const auto& shop : call.master().master_shop.list) {
    for (const auto& lineup : shop->lineup)
      if (lineup->lineup_id == lineupId) return lineup.get();
  }
  return nullptr;
}

}  // namespace devserver
