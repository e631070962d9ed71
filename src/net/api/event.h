/*
 * Declares the requests for re-running past events: listing them, reading one in detail, sending
 * selected or viewed ids, and starting one. Ids from the list feed the later calls, and both the
 * detail and the start request return revival_detail.
 */
#pragma once

#include "net/records/card.h"
#include "net/records/common_rows.h"
#include "net/records/event.h"
#include "net/records/item.h"
#include "net/records/revival.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct EventGetRevivalList : ListRequest<EventGetRevivalList> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::RevivalEvent> revival_event;
    RECORDS(revival_event)
  };
  OPERATION("event/getRevivalList")
};

// Reads one past event. The reply pairs its detail with release_event, which the start request
// does not return.
struct EventGetRevivalDetail : Request<EventGetRevivalDetail> {
  struct PostData : PostBase {
    int event_id = 0;
    FIELDS(PostData, event_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::RevivalDetail> revival_detail;
    Shared<Response::ReleaseEvent> release_event;
    RECORDS(revival_detail, release_event)
  };
  OPERATION("event/getRevivalDetail")
};

// Sends the selected events as rows of ids, so one call can cover several.
struct EventSelectRevival : Request<EventSelectRevival> {
  using EventList = Response::IdRow;
  struct PostData : PostBase {
    std::vector<EventList> event_list;
    FIELDS(PostData, event_list)
  };
  OPERATION("event/selectRevival")
};

// Sends the viewed events. It borrows the body of EventSelectRevival, so a field added there is
// posted here too; only the operation name differs.
struct EventViewRevival : Request<EventViewRevival> {
  using EventList = EventSelectRevival::EventList;
  using PostData = EventSelectRevival::PostData;
  OPERATION("event/viewRevival")
};

/// Spends an item to re-run a past event.
struct EventStartRevivalEvent : Request<EventStartRevivalEvent> {
  struct PostData : PostBase {
    int event_id = 0;
    int item_id = 0;
    FIELDS(PostData, event_id, item_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::RevivalDetail> revival_detail;
    Shared<Response::EventIcon> event_icon;
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    RECORDS(revival_detail, event_icon, item, fragment)
  };
  OPERATION("event/startRevivalEvent")
};

}  // namespace TAVRO::Network::Api
