#pragma once

#include "net/enums/shop.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

struct MasterSale : ResponseBase {
  struct List {
    struct Lineup {
      int lineup_id = 0;
      FIELDS(Lineup, lineup_id)
    };

    int sale_id = 0;
    std::string sale_code;
    int sale_type = 0;
    int icon_type = 0;  ///< SaleActionType
    int lineup_id = 0;
    int is_buy = 0;
    std::string url;
    Array<Shared<Lineup>> lineup;
    FIELDS(List, sale_id, sale_code, sale_type, icon_type, lineup_id, is_buy, url, lineup)

    /// Whether losing, levelling up or running out of AP sets it off.
    bool IsGuerilla() const;
    bool ToShop() const { return Holds(icon_type, SaleActionType::Shop); }
    bool ToModal() const { return Holds(icon_type, SaleActionType::Modal); }
    bool IsValidSaleAction() const { return !Holds(icon_type, SaleActionType::None); }
    bool IsShop() const { return lineup_id > 0; }
    bool IsBuy() const { return is_buy == 1; }
    /// Whether the last shop list has none of its lineups below the buy limit.
    bool IsAllPurchased() const;
    /// Whether the last shop list has one of its lineups that the player can pay for.
    bool IsEnablePurchaseSale() const;
  };

  Array<Shared<List>> list;
  FIELDS(MasterSale, list)
};

}  // namespace TAVRO::Network::Response
