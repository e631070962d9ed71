#pragma once

#include "data/shop/sale_view.h"
#include "net/enums/shop.h"
#include "net/records/sale.h"

namespace TAVRO::Data {

using GuerillaSaleData = SaleView<Response::GuerillaSale::List, 0>;

/// The surprise sales offered after a battle or a draw. Each record replaces them.
class GuerillaSaleDataManager {
 public:
  static void Set(const Response::GuerillaSale& sale);
  static void Reset();
  static Rows<GuerillaSaleData> Get(Network::SaleType saleType);
  /// Every sale of the last record, in its order.
  static const Rows<GuerillaSaleData>& All();
};

}  // namespace TAVRO::Data
