#pragma once

#include "data/shop/sale_view.h"
#include "net/records/sale.h"

namespace TAVRO::Data {

using SaleData = SaleView<Response::Sale::List, -1>;

/// The time-limited sales. Each record replaces them.
class SaleDataManager {
 public:
  static void Set(const Response::Sale& sale);
  static void Reset();
  static Shared<SaleData> Get(int saleId);

  /// The offer belongs to an ordinary sale that is still running.
  static bool ExistsTimeLimitSales(int lineupId);
  /// Tells analytics of a purchase made in an event's sale.
  static void NoticeEventLimitedSale(int lineupId);
};

}  // namespace TAVRO::Data
