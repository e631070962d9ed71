#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// Sales that run for a time.
struct Sale : ResponseBase {
  struct List {
    int sale_id = 0;
    std::string background_image;
    std::string close;
    int is_popup = 0;
    FIELDS(List, sale_id, background_image, close, is_popup)

    DATE_PROPERTY(Close, close)

    std::string SaleModalImagePath() const;
    bool IsPopup() const { return is_popup == 1; }
    /// A sale without a closing time is over. One with it is still open at that instant.
    bool IsCloseTimeOver() const { return close.empty() || ServerNow() > Close(); }
    /// Whether it is open, leads somewhere and has something left to buy.
    bool IsDisplayCampaign() const;
  };

  Array<Shared<List>> list;
  FIELDS(Sale, list)

  void Cache() const;
};

/// Sales that the player has just set off.
struct GuerillaSale : ResponseBase {
  struct List {
    int sale_id = 0;
    FIELDS(List, sale_id)
  };

  Array<Shared<List>> list;
  FIELDS(GuerillaSale, list)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
