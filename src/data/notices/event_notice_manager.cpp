/*
 * Watches events from frame to frame and raises notices for two things: an event entering its last
 * day, and a past event opening for replay. UpdateEventData supplies the watched events, while
 * RevivalCheck reads the cached reply of the revival list. Both checks wait until the quest
 * tutorial is finished and pause during a dance battle.
 */
#include "data/notices/event_notice_manager.h"

#include "core/notice/notice_wid_manager.h"
#include "data/notices/watch.h"
#include "data/notices/watch_conditions.h"
#include "data/store_support.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/api/event.h"

namespace TAVRO::Notice {

namespace {

using EventNoticeData = Watch<Data::EventData>;

Data::KeyedList<EventNoticeData>& EventWatches() {
  return Global<Data::KeyedList<EventNoticeData>>();
}

bool IsOnLastDay(const Data::EventData& event) {
  // The limit is strict: 23 h 59 min before the end counts, exactly 24 h does not.
  return event.EventStatus() == Network::EventStatus::Release &&
         event.Data->End() - App::GameTimer::Now() < TimeSpan::FromDays(1);
}

bool AnnouncesLastDay(const Data::EventData& event) {
  using enum Network::EventType;
  // An event without a master row is announced like the listed types.
  return !event.MasterData() ||
         Data::Contains(std::array{Normal, CharacterBirthDay, BirthDay, BoxGacha},
                        Network::EventType{event.MasterData()->type});
}

}  // namespace

COMPONENT(EventNoticeManager)
RESET_ON_RESTART(EventNotice, EventNoticeManager::Reset)

void EventNoticeManager::UpdateEventData(const Data::Rows<Data::EventData>& datas) {
  CreateInstance();
  EventWatches().UpsertAll(datas, &Data::EventData::EventId);
}

void EventNoticeManager::Reset() { EventWatches().Clear(); }

void EventNoticeManager::PublishNotice(int event_id) {
  NoticeWidManager::AddNotice(Network::ToastType::EventLast, event_id, 0);
}

void EventNoticeManager::RevivalCheck() {
  const auto reply = Network::ResponseCache::Get<Network::Api::EventGetRevivalList>();
  if (!reply) return;
  const auto opened = Data::FilterRows(
      Data::FieldOf(reply->revival_event, &Network::Response::RevivalEvent::list),
      [](const auto& event) {
        return event.is_view == 0 && event.RevivalDatetime() <= App::GameTimer::Now();
      });
  if (opened.empty()) return;

  auto request = New<Network::Api::EventViewRevival>();
  for (const auto& event : opened) {
    // Marks the cached row at once, without waiting for the reply; otherwise the next frame would
    // find the same event and notify again. All events opened together share one notice and one
    // request.
    event->is_view = 1;
    request->post_data.event_list.push_back({event->event_id});
  }
  NoticeWidManager::AddNotice(Network::ToastType::RevivalEvent, 0, 0);
  request->Send(false);
}

void EventNoticeManager::Update() {
  if (IsDanceBattleRunning() || !Tutorial::TutorialManager::IsFinishedQuestTutorial()) return;
  RevivalCheck();
  for (const auto& watch : EventWatches()) {
    if (watch->isPublishedNotice || !IsOnLastDay(*watch->Data)) continue;
    // Set for types that are not announced too, so each event is judged once. The mark is on the
    // watch, which UpsertAll keeps when event data arrives again.
    watch->isPublishedNotice = true;
    if (AnnouncesLastDay(*watch->Data)) PublishNotice(watch->Data->EventId());
  }
}

}  // namespace TAVRO::Notice
