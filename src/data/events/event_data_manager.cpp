/*
 * Holds the released events in one shared keyed list and finds them by id, code, quest or gacha.
 * Set merges a server record into that list: it first makes the entries forget their master rows,
 * then stores the new rows, and at the end hands the whole list to the event notices. Between
 * records, the setters and AddHuntPoint change the stored entries in place.
 */
#include "data/events/event_data_manager.h"

#include "data/notices/event_notice_manager.h"
#include "data/store_support.h"
#include "net/master/master_quest_data_manager.h"

namespace TAVRO::Data {

namespace {

KeyedList<EventData>& Events() { return Global<KeyedList<EventData>>(); }

// Null both for an unknown event and for one without a hunt, so a caller needs a single test
// before it writes points.
Shared<EventData::Row::Hunt> HuntOf(int eventId) {
  const auto event = Events().Find(eventId);
  return event ? event->Hunt() : nullptr;
}

}  // namespace

RESET_ON_RESTART(EventData, EventDataManager::Reset)

void EventDataManager::Set(const Response::ReleaseEvent& record) {
  // A null list leaves the events, their master rows and the notices as they are.
  if (record.list.IsNull()) return;
  Refresh();
  for (const auto& row : NonNullRows(record.list)) {
    // Null brackets and those numbered 0 are dropped as the row comes in: numbers 0, 1 and 2 leave
    // 1 and 2.
    Events().Upsert(row->id, row)->RankingList().RemoveAll([](const auto& bracket) {
      return !bracket || bracket->no == 0;
    });
  }
  Notice::EventNoticeManager::UpdateEventData(Events().All());
}

void EventDataManager::Refresh() {
  for (const auto& event : Events()) event->Refresh();
}

void EventDataManager::Reset() { Events().Clear(); }

Rows<EventData> EventDataManager::GetNowOpenEvents(bool release_only) {
  return FilterRows(Events(), [&](const EventData& event) {
    // With release_only false the status is not looked at, and every stored event is returned.
    return !release_only || event.EventStatus() == Network::EventStatus::Release;
  });
}

Shared<EventData> EventDataManager::GetByEventID(int eventId) { return Events().Find(eventId); }

Shared<EventData> EventDataManager::GetByEventCode(const std::string& eventCode) {
  return FindFirst(Events(), &EventData::EventCode, eventCode);
}

Shared<EventData> EventDataManager::GetByQuestCode(const std::string& questCode) {
  const int questId = MasterQuestDataManager::GetQuestID(questCode);
  return FindFirst(Events(),
                   [&](const EventData& event) { return event.Data->quest_id == questId; });
}

Shared<EventData> EventDataManager::GetByGachaID(int gachaId) {
  return FindFirst(Events(), [&](const EventData& event) {
    // An event may have no gacha, hence the test before its id is read.
    return event.Data->gacha && event.Data->gacha->gacha_id == gachaId;
  });
}

void EventDataManager::SetEventRuleView(int eventID, int isView) {
  if (const auto event = GetByEventID(eventID)) event->Data->is_url_view = isView;
}

void EventDataManager::SetHantPointInfo(int eventID, int haveCount) {
  // Overwrites the points, whereas AddHuntPoint adds to them.
  if (const auto hunt = HuntOf(eventID)) hunt->point = haveCount;
}

void EventDataManager::SetHantItemIsGet(int eventID, int page_no, int rewardID, int isGet) {
  using Page = EventData::RewardPage;
  const auto event = GetByEventID(eventID);
  if (!event) return;
  const auto rewards = FieldOf(event->GetHantRewards(page_no), &Page::page_reward);
  if (const auto reward = FindFirst(rewards, &Page::PageReward::hunt_event_reward_id, rewardID))
    reward->is_get = isGet;
}

void EventDataManager::AddHuntPoint(const Response::BattleResult& result) {
  for (const auto& battle : NonNullRows(result.list)) {
    for (const auto& reward : NonNullRows(battle->reward)) {
      // The master list ties an item to its event. If item 7 is listed for event 4, a reward of
      // three of item 7 adds 3 to that event's points; a reward that is not listed, or whose event
      // has no hunt, is skipped.
      const auto item = FindFirst(CurrentMaster().master_event_item.list,
                                  &Response::MasterEventItem::List::item_id, reward->id);
      if (const auto hunt = item ? HuntOf(item->event_id) : nullptr) hunt->point += reward->count;
    }
  }
}

}  // namespace TAVRO::Data
