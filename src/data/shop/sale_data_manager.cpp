/*
 * Holds the time-limited sales and tells whether an offer belongs to one of them. The sale's row
 * knows whether it has closed, while its master row gives the type and the offers, so that check
 * needs both. The analytics notice also needs the cached shop list, which links the offer to its
 * event.
 */
#include "data/shop/sale_data_manager.h"

#include "data/store_support.h"
#include "net/api/shop.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Data {

namespace {

Rows<SaleData>& Sales() { return Global<Rows<SaleData>>(); }

}  // namespace

RESET_ON_RESTART(SaleData, SaleDataManager::Reset)

void SaleDataManager::Set(const Response::Sale& sale) { SaleData::Replace(Sales(), sale.list); }

void SaleDataManager::Reset() { Sales().clear(); }

Shared<SaleData> SaleDataManager::Get(int saleId) {
  return FindFirst(Sales(), &SaleData::SaleId, saleId);
}

bool SaleDataManager::ExistsTimeLimitSales(int lineupId) {
  return std::ranges::any_of(Sales(), [&](const auto& sale) {
    // The type test comes first because a sale without a master row has type -1: failing here
    // keeps the lineup access below from dereferencing null.
    return Holds(sale->SaleType(), Network::SaleType::Normal) && !sale->Data->IsCloseTimeOver() &&
           FindFirst(sale->MasterData()->lineup, &Response::MasterSale::List::Lineup::lineup_id,
                     lineupId);
  });
}

void SaleDataManager::NoticeEventLimitedSale(int lineupId) {
  const auto shops = ResponseCache::Get<Api::ShopGetList>();
  if (!shops || !ExistsTimeLimitSales(lineupId)) return;
  const auto lineup = shops->GetLineup(lineupId, false);
  // An offer whose event_id is 0 belongs to no event for this purpose and sends nothing.
  if (lineup && lineup->event_id > 0)
    Util::Ad::Event::Manager::Event_LimitedTimeSale(lineup->event_id);
}

}  // namespace TAVRO::Data
