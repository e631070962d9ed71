// Trades: a lineup bought with items the player holds. The cost is spent and the rewards given in
// one go, or not at all.
#include "devserver/api/operation.h"
#include "devserver/player/collections.h"
#include "devserver/player/purchases.h"
#include "devserver/player/wallet.h"
#include "net/api/shop.h"

namespace devserver {
namespace {

void Trade(CallOf<Api::ShopTrade>& call) {
  const auto* lineup = FindLineup(call, call.body.lineup_id);
  Require(lineup != nullptr, "no such lineup");
  Require(lineup->cost_type == ToInt(ShopCostType::Item), "not bought with items");
  const auto cost = call.master().master_item.list.Find(
      [&](auto& item) { return item->item_id == lineup->cost_item_id; });
  Require(static_cast<bool>(cost), "no such cost item");
  auto& purchases = call.Get<Purchases>();
  Require(
      !lineup->IsLimitCountProduct() || purchases.CountOf(lineup->lineup_id) < lineup->limit_count,
      "traded as often as it may be");
  // The currencies count as one, whichever of their items pays.
  const ItemType costType{cost->item_type};
  if (costType == ItemType::NoctaCard || costType == ItemType::Virtual) {
    Spend(call, costType, lineup->cost_count);
  } else {
    Spend(call, lineup->cost_item_id, lineup->cost_count);
  }
  for (const auto& reward : lineup->reward_item) Grant(call, reward->item_id, reward->count);
  for (const auto& reward : lineup->reward_collection) GrantCollection(call, reward->collection_id);
  ++RowFor(purchases.traded, &Purchases::Traded::lineupId, lineup->lineup_id).count;
}
REGISTER(Operation, Serve<Trade>())

}  // namespace
}  // namespace devserver
