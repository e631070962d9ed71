/*
 * Sorts sales by type and checks their lineups against the last cached shop list. Without that
 * list no lineup is found, which the two purchase checks answer differently.
 */
#include "net/master/master_sale.h"

#include "data/items/item_data_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"

namespace TAVRO::Network::Response {

static Shared<Shop::List::Lineup> ListedLineup(int lineupId) {
  const auto shops = ResponseCache::Get<Api::ShopGetList>();
  return shops ? shops->GetLineup(lineupId, false) : nullptr;
}

bool MasterSale::List::IsGuerilla() const {
  return Holds(sale_type, SaleType::GuerillaLose) || Holds(sale_type, SaleType::GuerillaLvup) ||
         Holds(sale_type, SaleType::GuerillaAp);
}

bool MasterSale::List::IsAllPurchased() const {
  // Searches for a lineup that can still be bought. Unlisted lineups do not count, so a sale with
  // none listed is reported as all purchased.
  return !HasRow(lineup, [](const Lineup& row) {
    const auto listed = ListedLineup(row.lineup_id);
    return listed && !listed->IsLimitedBuyCount();
  });
}

bool MasterSale::List::IsEnablePurchaseSale() const {
  return HasRow(lineup, [](const Lineup& row) {
    const auto master = ResponseCache::Tables().GetLineupMaster(row.lineup_id);
    const auto listed = ListedLineup(row.lineup_id);
    if (!master || !listed) return false;
    // A product passes without a look at the player's items; other lineups need enough of the cost
    // item.
    return listed->IsProduct() ||
           Data::ItemDataManager::IsEnough(master->cost_item_id, master->cost_count);
  });
}

}  // namespace TAVRO::Network::Response
