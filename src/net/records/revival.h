/*
 * Holds two records about past events that run again: one lists the events, the other describes a
 * single run, and both name the event by event_id. Dates stay as text in the fields, and the date
 * properties convert them on each read or write. Neither record declares a Cache of its own, so
 * the base's empty one applies.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// Past events that the player can run again.
struct RevivalEvent : ResponseBase {
  struct List {
    int event_id = 0;
    int is_revival = 0;
    std::string close_datetime;
    std::string revival_datetime;
    int is_new = 0;
    int is_view = 0;
    int is_free = 0;
    // Test this for empty text before using FreeCloseDatetime(), which would give the current time
    // for it.
    std::string free_close_datetime;
    FIELDS(List, event_id, is_revival, close_datetime, revival_datetime, is_new, is_view, is_free,
           free_close_datetime)

    DATE_PROPERTY(CloseDatetime, close_datetime)
    DATE_PROPERTY(RevivalDatetime, revival_datetime)
    DATE_PROPERTY(FreeCloseDatetime, free_close_datetime)
  };

  Array<Shared<List>> list;
  FIELDS(RevivalEvent, list)
};

/// One re-run: its period, its progress and what starting it costs.
struct RevivalDetail : ResponseBase {
  using Cost = ItemCost;

  int event_id = 0;
  std::string start_datetime;
  std::string close_datetime;
  int revival_count = 0;
  int quest_progress_count = 0;
  int quest_progress_max = 0;
  int reward_progress_page = 0;
  int reward_progress_count = 0;
  int reward_progress_max = 0;
  Array<Shared<Cost>> cost;
  int revival_days = 0;
  FIELDS(RevivalDetail, event_id, start_datetime, close_datetime, revival_count,
         quest_progress_count, quest_progress_max, reward_progress_page, reward_progress_count,
         reward_progress_max, cost, revival_days)

  DATE_PROPERTY(StartDatetime, start_datetime)
  DATE_PROPERTY(CloseDatetime, close_datetime)
};

}  // namespace TAVRO::Network::Response
