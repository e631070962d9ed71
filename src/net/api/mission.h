/*
 * Declares the calls that list missions, report a viewed tab and collect mission rewards. Each
 * call is a struct that hands its own type to its request base, names its endpoint through
 * OPERATION and nests the body it posts and the records it gets back. A call without a nested
 * PostData or ResponseData adds nothing of its own on that side.
 */
#pragma once

#include "net/records/account.h"
#include "net/records/card.h"
#include "net/records/collection.h"
#include "net/records/item.h"
#include "net/records/mission.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct InfoGetMissionTabList : ListRequest<InfoGetMissionTabList> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::MissionTab> mission_tab;
    RECORDS(mission_tab)
  };
  OPERATION("info/getMissionTabList")
};

struct InfoGetMissionList : ListRequest<InfoGetMissionList> {
  struct PostData : PostBase {
    int mission_id = 0;
    FIELDS(PostData, mission_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Mission> mission;
    RECORDS(mission)
  };
  OPERATION("info/getMissionList")
};

// Keyed by tab, not by mission, so one report covers a whole tab.
struct InfoViewMission : Request<InfoViewMission> {
  struct PostData : PostBase {
    int mission_tab_id = 0;
    FIELDS(PostData, mission_tab_id)
  };
  OPERATION("info/viewMission")
};

struct InfoReceiveMission : Request<InfoReceiveMission> {
  struct Mission {
    int mission_order_id = 0;
    FIELDS(Mission, mission_order_id)
  };
  struct PostData : PostBase {
    // One call can claim several missions: orders 7 and 9 go out as two elements, each with its
    // own mission_order_id.
    std::vector<Mission> mission;
    FIELDS(PostData, mission)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    // Needs the Response:: qualifier, since plain Mission in this scope is the posted entry above.
    Shared<Response::Mission> mission;
    Shared<Response::MissionResult> mission_result;
    Shared<Response::User> user;
    Shared<Response::Collection> collection;
    RECORDS(item, fragment, chara_card, memory_card, mission, mission_result, user, collection)
  };
  OPERATION("info/receiveMission")
};

// Posts no ids, so the caller can't choose which missions are collected and learns it from
// mission_time_limit_result.
struct InfoReceiveMissionTimeLimit : Request<InfoReceiveMissionTimeLimit> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::MissionTimeLimitResult> mission_time_limit_result;
    RECORDS(item, mission_time_limit_result)
  };
  OPERATION("info/receiveMissionTimeLimit")
};

}  // namespace TAVRO::Network::Api
