/*
 * Declares two requests, one that fetches the widget record and one that reports banners by id.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/notice.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct WidgetGetList : Request<WidgetGetList> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Widget> widget;
    RECORDS(widget)
  };
  OPERATION("widget/getList")
};

// Takes a list of id rows, so one request can cover several banners; only the status comes back.
struct WidgetViewBanner : Request<WidgetViewBanner> {
  using WidgetBannner = Response::IdRow;
  struct PostData : PostBase {
    std::vector<WidgetBannner> widget_bannner;  // The server spells it so.
    FIELDS(PostData, widget_bannner)
  };
  OPERATION("widget/viewBanner")
};

}  // namespace TAVRO::Network::Api
