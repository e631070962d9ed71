/*
 * Declares the calls that fetch one ranking of an event and report its popup as viewed.
 */
#pragma once

#include "net/records/ranking.h"
#include "net/records/target_access.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct RankingGetList : Request<RankingGetList> {
  struct PostData : PostBase {
    int event_id = 0;
    // An event can have more than one ranking, so event_id and this number select the list
    // together, and ranking_filter_type then narrows it.
    int ranking_no = 0;
    int ranking_filter_type = 0;  // RankingFilterType
    FIELDS(PostData, event_id, ranking_no, ranking_filter_type)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Ranking> ranking;
    Shared<Response::TargetAccess> target_access;
    RECORDS(ranking, target_access)
  };
  OPERATION("ranking/getList")
};

struct RankingViewPopup : Request<RankingViewPopup> {
  struct PostData : PostBase {
    int event_id = 0;
    FIELDS(PostData, event_id)
  };
  OPERATION("ranking/viewPopup")
};

}  // namespace TAVRO::Network::Api
