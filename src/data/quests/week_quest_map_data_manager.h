#pragma once

#include "data/rows.h"
#include "net/records/week_quest.h"
#include "net/request/api_response_base.h"

namespace TAVRO::Data {

/// The weekly quest's map, and how long it stays current.
class WeekQuestMapDataManager {
 public:
  static void Set(const Response::WeekQuestMap& data);
  /// Takes the two times from the envelope of a weekly-quest reply.
  static void Set(const Network::Api::ApiResponseBase::ServerTime& serverTime);
  static void Reset();

  /// Null until a record arrives.
  static Shared<Response::WeekQuestMap> Data();
  static DateTime NextUpdateTime();
  static DateTime DataReceiveTime();
};

}  // namespace TAVRO::Data
