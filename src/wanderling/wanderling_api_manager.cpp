/*
 * Sends the re-run requests one way: each goes through SendAndWait, which queues it as Sync and
 * brackets it with the optional overlay. Replies aren't handed back; callers read them from the
 * response cache after the wait. RevivalStart alone also reports success and carries the new
 * closing date into the cached list.
 */
#include "wanderling/wanderling_api_manager.h"

#include "net/api/event.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneWanderling {
namespace {

using Common::Loading::LoadingManager;
using Network::Api::EventGetRevivalList;

/// Sends and waits, with the loading overlay around it when asked.
template <class Request>
StepOf<bool> SendAndWait(Ref<Request> request, bool isLoadingView) {
  // Has to be set before Send, as it governs how this request reports a failure.
  request->IsDisplayModalIfFailed = true;
  if (isLoadingView) LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await request->Send(Network::QueueType::Sync);
  // Runs whatever the result, so a failed request doesn't leave the overlay up.
  if (isLoadingView) LoadingManager::SetSimpleLoading(false, false, true, false);
  co_return request->IsSuccess();
}

// Builds one entry per id in the given order; duplicates are kept, and an empty vector gives an
// empty event_list.
template <class Request>
Ref<Request> ListRequest(const std::vector<int>& eventIds) {
  const auto request = New<Request>();
  for (const int id : eventIds) request->post_data.event_list.push_back({id});
  return request;
}

}  // namespace

Step WanderlingApiManager::RevivalList(bool isLoadingView) {
  co_await SendAndWait(New<EventGetRevivalList>(), isLoadingView);
}

Step WanderlingApiManager::RevivaDetail(int eventId, Action<> endAct, bool isLoadingView) {
  const auto request = New<Network::Api::EventGetRevivalDetail>();
  request->post_data.event_id = eventId;
  co_await SendAndWait(request, isLoadingView);
  // Called after SendAndWait has taken the overlay down; an empty action is skipped.
  if (endAct) endAct();
}

StepOf<bool> WanderlingApiManager::RevivalStart(int eventId, int itemId, bool isLoadingView) {
  const auto request = New<Network::Api::EventStartRevivalEvent>();
  request->post_data.event_id = eventId;
  request->post_data.item_id = itemId;
  const bool started = co_await SendAndWait(request, isLoadingView);
  const auto list = Network::ResponseCache::Get<EventGetRevivalList>();
  const auto detail = request->response_data->revival_detail;
  // Only a start the server accepted: a refused reply still holds an empty detail, whose blank
  // closing date would wipe the event's.
  if (started && list && list->revival_event && detail) {
    // The rows are shared, so holders of this row see the new date without another list request.
    // The loop doesn't stop at the first match, so a repeated event id is updated in each of its
    // rows.
    for (const auto& row : list->revival_event->list) {
      if (row && row->event_id == eventId) row->close_datetime = detail->close_datetime;
    }
  }
  co_return started;
}

Step WanderlingApiManager::viewRevival(std::vector<int> eventIds) {
  co_await SendAndWait(ListRequest<Network::Api::EventViewRevival>(eventIds), false);
}

Step WanderlingApiManager::EventSelectRevival(std::vector<int> eventIds) {
  co_await SendAndWait(ListRequest<Network::Api::EventSelectRevival>(eventIds), false);
}

}  // namespace TAVRO::SceneWanderling
