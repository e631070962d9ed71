// The re-run app: what a re-run costs and how far the player got, starting one with a ticket, paid
// currency or the one free start, and the marks of re-runs the player has been shown.
#include "devserver/api/operation.h"
#include "devserver/operations/revival_state.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/wallet.h"
#include "net/api/event.h"

namespace devserver {
namespace {

/// The paid currency's item, by which a re-run's price in it is named.
constexpr int kPaidCurrencyItemId = 1;

/// How many parts of the event's map the player has cleared, of how many.
std::pair<int, int> QuestProgressOf(Call& call, int eventId) {
  int cleared = 0, parts = 0;
  const auto quest = call.master().master_quest.list.Find(
      [&](const auto& row) { return row && row->event_id == eventId; });
  if (!quest) return {0, 0};
  const auto& played = call.Get<QuestProgress>().parts;
  for (const auto& chapter : quest->chapter)
    for (const auto& mode : chapter->mode)
      for (const auto& part : mode->part) {
        ++parts;
        cleared += played.Any([&](auto& row) { return row->id == part->id && row->is_clear == 1; });
      }
  return {cleared, parts};
}

/// The re-run's hunt rewards the player has taken, of how many, on the page it is at.
void FillRewardProgress(Call& call, int eventId, Response::RevivalDetail& detail) {
  Response::ReleaseEvent release;
  const RevivalEventRow* row = FindRevivalEvent(call, eventId);
  if (!row || !FindRevivalHunt(call, eventId)) return;
  const auto& hunt = *ReleaseRevival(call, release, *row).hunt;
  detail.reward_progress_page = std::max(1, hunt.reward_page);
  detail.reward_progress_count = detail.reward_progress_max = 0;
  for (const auto& page : hunt.reward)
    for (const auto& reward : page->page_reward) {
      ++detail.reward_progress_max;
      detail.reward_progress_count += reward->is_get;
    }
}

void FillDetail(Call& call, const RevivalCost& cost, Response::RevivalDetail& detail) {
  const RevivalState& state = StateOf(call, cost.event_id);
  detail.event_id = cost.event_id;
  detail.start_datetime = state.start_datetime;
  detail.close_datetime = state.close_datetime;
  detail.revival_count = state.revival_count;
  detail.quest_progress_max = cost.quest_progress_max;
  detail.reward_progress_max = cost.reward_progress_max;
  detail.reward_progress_page = 1;
  // A re-run played on a map of its own tells how far the player got there.
  if (const auto [cleared, parts] = QuestProgressOf(call, cost.event_id); parts > 0) {
    detail.quest_progress_count = cleared;
    detail.quest_progress_max = parts;
  }
  FillRewardProgress(call, cost.event_id, detail);
  detail.revival_days = cost.revival_days;
  detail.cost = {};
  if (cost.ticket_item_id != 0 && cost.ticket_count > 0) {
    detail.cost.Add(MakeShared<Response::RevivalDetail::Cost>(
        {.item_id = cost.ticket_item_id, .need_count = cost.ticket_count}));
  }
  if (cost.paid_count > 0) {
    detail.cost.Add(MakeShared<Response::RevivalDetail::Cost>(
        {.item_id = kPaidCurrencyItemId, .need_count = cost.paid_count}));
  }
}

void GetRevivalDetail(CallOf<Api::EventGetRevivalDetail>& call) {
  const RevivalCost* cost = FindCost(call, call.body.event_id);
  Require(cost != nullptr, "no such re-run");
  FillDetail(call, *cost, *call.reply.revival_detail);
  call.KeepAsIs(call.reply.revival_detail);
  // Only this event's release, which the app reads as the first row.
  auto& release = call.reply.release_event;
  FillRecord(call, typeid(Response::ReleaseEvent), release.get());
  const int id = call.body.event_id;
  release->list =
      release->list.FindAll([id](const auto& event) { return event && event->id == id; });
  // One that never ran again is released to no one yet, but its panel shows its rules.
  if (release->list.empty()) {
    if (const RevivalEventRow* row = FindRevivalEvent(call, id))
      ReleaseRevival(call, *release, *row);
  }
  call.KeepAsIs(release);
}
REGISTER(Operation, Serve<GetRevivalDetail>())

/// Spends what the player chose, the free start while it is offered, or refuses.
void Pay(Call& call, const RevivalCost& cost, int itemId, RevivalState& state) {
  if (itemId == 0) {
    Require(IsFreeOffered(call, cost.free_close_datetime, state), "no free start is offered");
    state.free_used = 1;
  } else if (itemId == cost.ticket_item_id && cost.ticket_count > 0) {
    Spend(call, itemId, cost.ticket_count);
  } else if (itemId == kPaidCurrencyItemId && cost.paid_count > 0) {
    Spend(call, ItemType::NoctaCard, cost.paid_count);
  } else {
    throw Refusal("not a way to pay for this re-run");
  }
}

void StartRevivalEvent(CallOf<Api::EventStartRevivalEvent>& call) {
  const RevivalCost* cost = FindCost(call, call.body.event_id);
  Require(cost != nullptr, "no such re-run");
  RevivalState& state = StateOf(call, cost->event_id);
  Require(ReadTime(state.close_datetime) <= call.now, "the re-run is running already");
  Pay(call, *cost, call.body.item_id, state);
  state.start_datetime = call.now.ToString();
  state.close_datetime = call.now.AddDays(cost->revival_days).ToString();
  ++state.revival_count;
  FillDetail(call, *cost, *call.reply.revival_detail);
  call.KeepAsIs(call.reply.revival_detail);
}
REGISTER(Operation, Serve<StartRevivalEvent>())

void SelectRevival(CallOf<Api::EventSelectRevival>& call) {
  for (const auto& event : call.body.event_list) StateOf(call, event.id).is_new = 1;
}
REGISTER(Operation, Serve<SelectRevival>())

void ViewRevival(CallOf<Api::EventViewRevival>& call) {
  for (const auto& event : call.body.event_list) StateOf(call, event.id).is_view = 1;
}
REGISTER(Operation, Serve<ViewRevival>())

}  // namespace
}  // namespace devserver
