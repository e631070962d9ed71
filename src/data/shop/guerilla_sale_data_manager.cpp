/*
 * Holds the surprise sales in one global list that Set replaces as a whole through SaleView, and
 * picks from it by sale type.
 */
#include "data/shop/guerilla_sale_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

Rows<GuerillaSaleData>& GuerillaSales() { return Global<Rows<GuerillaSaleData>>(); }

}  // namespace

RESET_ON_RESTART(GuerillaSaleData, GuerillaSaleDataManager::Reset)

void GuerillaSaleDataManager::Set(const Response::GuerillaSale& sale) {
  GuerillaSaleData::Replace(GuerillaSales(), sale.list);
}

void GuerillaSaleDataManager::Reset() { GuerillaSales().clear(); }

// Hands out the store's own list, not a copy, so the next Set or Reset changes what the caller's
// reference shows.
const Rows<GuerillaSaleData>& GuerillaSaleDataManager::All() { return GuerillaSales(); }

Rows<GuerillaSaleData> GuerillaSaleDataManager::Get(Network::SaleType saleType) {
  return FilterRows(GuerillaSales(),
                    [&](const auto& sale) { return Holds(sale.SaleType(), saleType); });
}

}  // namespace TAVRO::Data
