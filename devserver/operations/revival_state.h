// What each player has of the past events' re-runs: the period of the latest, how often they ran,
// the free start used, and whether the player was shown and told of each.
#pragma once

#include "devserver/api/call.h"
#include "devserver/operations/box_gacha_events.h"
#include "devserver/operations/event_rules.h"
#include "devserver/operations/hunt_rewards.h"
#include "devserver/operations/released_events.h"
#include "engine/reflect/json.h"
#include "net/enums/event.h"

namespace devserver {

/// A row of sample/home/server/revival_events.tsv.
struct RevivalEventRow : ReleasedEventRow {
  int status = 0;  ///< EventStatus RevivalRelease or RevivalClose; 0 for one never run again
  int is_new = 0;  ///< 1 once the player has been shown that its re-run came
  FIELDS(RevivalEventRow, status, is_new)
};

struct RevivalState {
  int event_id = 0;
  std::string start_datetime;
  std::string close_datetime;
  int revival_count = 0;
  int free_used = 0;
  int is_new = 0;
  int is_view = 0;
  FIELDS(RevivalState, event_id, start_datetime, close_datetime, revival_count, free_used, is_new,
         is_view)
};

struct RevivalStates {
  static constexpr std::string_view kDocument = "revival_states";
  Array<Shared<RevivalState>> list;
  FIELDS(RevivalStates, list)
};

inline const std::vector<RevivalEventRow>& RevivalEventRows(Call& call) {
  return call.Table<RevivalEventRow>("revival_events");
}

inline const RevivalEventRow* FindRevivalEvent(Call& call, int eventId) {
  for (const RevivalEventRow& row : RevivalEventRows(call)) {
    if (row.id == eventId) return &row;
  }
  return nullptr;
}

/// The player's state of a re-run; at first, the sample's period and marks, as the sample player
/// was told of every re-run when it opened.
inline RevivalState& StateOf(Call& call, int eventId) {
  auto& states = call.Get<RevivalStates>().list;
  if (const auto found = states.Find([&](auto& state) { return state->event_id == eventId; }))
    return *found;
  const RevivalEventRow* row = FindRevivalEvent(call, eventId);
  Require(row != nullptr, "no such re-run");
  states.Add(MakeShared<RevivalState>({.event_id = eventId,
                                       .start_datetime = row->start,
                                       .close_datetime = row->end,
                                       .is_new = row->is_new,
                                       .is_view = 1}));
  return *states.back();
}

/// A row of sample/wanderling/server/revival_costs.tsv.
struct RevivalCost {
  int event_id = 0;
  int revival_days = 0;
  int ticket_item_id = 0;
  int ticket_count = 0;
  int paid_count = 0;
  std::string free_close_datetime;
  int quest_progress_max = 0;
  int reward_progress_max = 0;
  int scenario_id = 0;  ///< the story a start plays first; 0 for none
  FIELDS(RevivalCost, event_id, revival_days, ticket_item_id, ticket_count, paid_count,
         free_close_datetime, quest_progress_max, reward_progress_max, scenario_id)
};

/// A row of sample/wanderling/server/revival_pages.tsv: one page of a re-run's rules.
struct RevivalPage {
  int event_id = 0;
  int page = 0;
  std::string message;
  int revival_hide = 0;
  FIELDS(RevivalPage, event_id, page, message, revival_hide)
};

/// The event has had a re-run period, running or over.
inline bool HasRevivalPeriod(const RevivalEventRow& row, const RevivalState& state) {
  return row.status != 0 || state.revival_count > 0;
}

inline const RevivalCost* FindCost(Call& call, int eventId) {
  for (const RevivalCost& cost : call.Table<RevivalCost>("revival_costs")) {
    if (cost.event_id == eventId) return &cost;
  }
  return nullptr;
}

/// Until when the re-run's first start is free; empty for never.
inline std::string FreeCloseOf(Call& call, int eventId) {
  const RevivalCost* cost = FindCost(call, eventId);
  return cost ? cost->free_close_datetime : "";
}

/// The one free start is offered until `freeClose`, unless it was used.
inline bool IsFreeOffered(Call& call, const std::string& freeClose, const RevivalState& state) {
  return state.free_used == 0 && !freeClose.empty() && call.now < ReadTime(freeClose);
}

/// A row of sample/wanderling/server/revival_hunts.json: what a re-run is played with, its map,
/// its reward pages and its own gacha.
inline const Response::ReleaseEvent::List* FindRevivalHunt(Call& call, int eventId) {
  for (const auto& hunt : call.Table<Response::ReleaseEvent::List>("revival_hunts")) {
    if (hunt.id == eventId) return &hunt;
  }
  return nullptr;
}

/// The event's release record as a re-run: its period, its hunt, whose rewards can be claimed
/// while the re-run lasts, its rule pages and whether the player read them, its opening story and
/// its boxes.
inline Response::ReleaseEvent::List& ReleaseRevival(Call& call, Response::ReleaseEvent& record,
                                                    const RevivalEventRow& row) {
  const RevivalState& state = StateOf(call, row.id);
  if (const auto* hunt = FindRevivalHunt(call, row.id)) {
    // A copy of its own, written first: the table's rows are shared by every player, and hold no
    // period.
    auto& played = RowFor(record.list, &Response::ReleaseEvent::List::id, row.id);
    engine::FromJsonOverwrite(engine::ToJson(*hunt), played);
    played.hunt->reward_end = state.close_datetime;
    MarkTakenHuntRewards(call, played);
  }
  auto& event = Release(call, record, row);
  const bool running = call.now < ReadTime(state.close_datetime);
  event.status = ToInt(running ? EventStatus::RevivalRelease : EventStatus::RevivalClose);
  event.start = state.start_datetime;
  event.end = state.close_datetime;
  event.is_url_view = HasViewedEventRules(call, row.id) ? 1 : 0;
  event.text = {};
  for (const RevivalPage& page : call.Table<RevivalPage>("revival_pages")) {
    if (page.event_id != row.id) continue;
    event.text.Add(MakeShared<Response::ReleaseEvent::List::Text>(
        {.page = page.page, .message = page.message, .revival_hide = page.revival_hide}));
  }
  if (const RevivalCost* cost = FindCost(call, row.id))
    event.scenario->scenario_id = cost->scenario_id;
  // A box-gacha event tells how far the player got through its boxes.
  if (const auto boxes = EventBoxGacha(call, row.id)) event.box_gacha = boxes;
  return event;
}

}  // namespace devserver
