#pragma once

#include "data/rows.h"
#include "net/master/master_sale.h"
#include "net/response_cache.h"

namespace TAVRO::Data {

/// A row that names a sale of the master data. The next record empties it, so that a screen which
/// still holds it sees that the sale is gone.
template <class Row, int kTypeWithoutMaster>
class SaleView : public RowView<Row> {
 public:
  using RowView<Row>::RowView;

  int SaleId() const { return FieldOf(this->Data, &Row::sale_id, -1); }
  int SaleType() const {
    return FieldOf(MasterData(), &Response::MasterSale::List::sale_type, kTypeWithoutMaster);
  }

  Shared<Response::MasterSale::List> MasterData() const {
    return masterData.Get([&] { return Network::ResponseCache::Tables().GetMasterSale(SaleId()); });
  }

  void Refresh() { *this = SaleView(); }

  static void Replace(Rows<SaleView>& sales, const Array<Shared<Row>>& rows) {
    for (const auto& sale : sales) sale->Refresh();
    sales = WrapRows<SaleView>(rows);
  }

 private:
  CachedRow<Response::MasterSale::List> masterData;
};

}  // namespace TAVRO::Data
