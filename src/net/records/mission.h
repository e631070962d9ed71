/*
 * Holds the missions, their tabs, the free AP windows and the results of collecting rewards. A
 * Mission row is a mission with its tasks in order, and tabs are matched by mission_tab_id.
 * TimeWindow is shared by Mission and MissionTab under the name TimeLimit, so a change to it
 * reaches both replies. Times are kept as strings, with date properties declared beside them.
 */
#pragma once

#include "net/records/card_result.h"
#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// A time of day during which free AP can be collected.
struct TimeWindow {
  std::string start_time;
  std::string end_time;
  FIELDS(TimeWindow, start_time, end_time)

  DATE_PROPERTY(StartTime, start_time)
  DATE_PROPERTY(EndTime, end_time)
};

struct Mission : ResponseBase {
  using TimeLimit = TimeWindow;

  struct List {
    /// One task of a mission.
    struct Order {
      std::string start;
      std::string close;
      int order_id = 0;
      // An int, while the mission's own progress_value is 64 bits wide; do not assume the two can
      // be swapped.
      int progress_value = 0;
      int mission_status = 0;
      int lock_status = 0;  ///< MissionLockStatus
      int is_access_able = 0;
      FIELDS(Order, start, close, order_id, progress_value, mission_status, lock_status,
             is_access_able)

      DATE_PROPERTY(Start, start)
      DATE_PROPERTY(Close, close)
    };

    int mission_id = 0;
    std::string release;
    std::string close;
    // A separate time from close, so the end of the mission and the end of its rewards can differ.
    std::string reward_close;
    int status = 0;
    int is_access_able = 0;
    // Keep the 64 bits when copying or comparing: a progress of 3,000,000,000 fits here but not in
    // an int.
    int64_t progress_value = 0;
    int is_join = 0;
    Array<Shared<Order>> order;
    FIELDS(List, mission_id, release, close, reward_close, status, is_access_able, progress_value,
           is_join, order)

    DATE_PROPERTY(Release, release)
    DATE_PROPERTY(Close, close)
    DATE_PROPERTY(RewardClose, reward_close)
  };

  struct Tab {
    int mission_tab_id = 0;
    int is_new = 0;
    FIELDS(Tab, mission_tab_id, is_new)
  };

  int time_limit_ap = 0;
  Array<Shared<TimeLimit>> time_limit;
  int time_limit_able = 0;
  std::string time_limit_last_time;
  Array<Shared<List>> list;
  Array<Shared<Tab>> tab;
  FIELDS(Mission, time_limit_ap, time_limit, time_limit_able, time_limit_last_time, list, tab)

  DATE_PROPERTY(TimeLimitLastTime, time_limit_last_time)
};

struct MissionTab : ResponseBase {
  using TimeLimit = TimeWindow;

  struct List {
    int mission_tab_id = 0;
    std::string update_datetime;
    int is_new = 0;
    // IsNowUpdating is left out of this list because it is screen state, not part of the reply. It
    // starts as false in a newly made row.
    FIELDS(List, mission_tab_id, update_datetime, is_new)

    DATE_PROPERTY(UpdateDatetime, update_datetime)

    /// Set by the mission screens while the tab's missions must be fetched again.
    bool IsNowUpdating = false;
  };

  Array<Shared<TimeLimit>> time_limit;
  Array<Shared<List>> list;
  FIELDS(MissionTab, time_limit, list)
};

struct MissionResult : ResponseBase {
  struct List {
    int item_id = 0;
    int get_count = 0;
    Shared<CardResult> card_result;
    int collection_id = 0;
    int is_last = 0;
    FIELDS(List, item_id, get_count, card_result, collection_id, is_last)
  };

  int reward_rp = 0;
  Array<Shared<List>> list;
  // Starts at 0, so a result that was never filled in does not read as a success.
  int is_ok = 0;
  FIELDS(MissionResult, reward_rp, list, is_ok)
};

/// When free AP can next be collected.
struct MissionTimeLimitResult : ResponseBase {
  std::string next_datetime;
  int is_ok = 0;
  FIELDS(MissionTimeLimitResult, next_datetime, is_ok)

  DATE_PROPERTY(NextDatetime, next_datetime)
};

}  // namespace TAVRO::Network::Response
